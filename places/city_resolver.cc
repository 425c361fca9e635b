#include "places/city_resolver.h"

#include <algorithm>
#include <cstdint>

#include "places/city_aliases.h"
#include "places/nearest_names.h"
#include "places/position_text.h"
#include "support/text.h"

namespace airdist {
namespace {

// `name`, from the table, as a shell takes it: in single quotes when it
// holds anything but letters, digits, '.' and '-'.
std::string ForShell(std::string_view name) {
  const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-';
  });
  return plain ? std::string(name) : "'" + std::string(name) + "'";
}

// The CityNumber that `text` writes ("167", "#167"), 0 when it is not a
// whole number, -1 when it is one outside 1 to kCityCount.
int NumberWritten(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.empty()) return 0;
  long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return 0;
    value = std::min(value * 10 + (c - '0'), 100000L);
  }
  return value >= 1 && value <= kCityCount ? static_cast<int>(value) : -1;
}

char UpperLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

std::string ListOfCities(const CityTable& table,
                         const std::vector<int16_t>& rows, size_t limit) {
  std::string list;
  for (size_t i = 0; i < rows.size() && i < limit; ++i) {
    if (i > 0) list += ", ";
    const std::string_view name = table.names[static_cast<size_t>(rows[i])];
    list += std::to_string(rows[i]) + " ";
    list += name;
    // A name that two rows share tells them apart by neither: their
    // positions do.
    const auto shared = std::count_if(rows.begin(), rows.end(), [&](int16_t n) {
      return table.names[static_cast<size_t>(n)] == name;
    });
    if (shared > 1) list += " (" + PositionName(table.Record(rows[i])) + ")";
  }
  if (rows.size() > limit) {
    list += " and " + std::to_string(rows.size() - limit) + " more";
  }
  return list;
}

CityResolver::CityResolver(const CityTable& table)
    : table_(table),
      own_index_(
          &table == &LoadBuiltInCities().table
              ? nullptr
              : std::make_unique<const NameIndex>(BuildNameIndex(table))),
      index_(own_index_ ? *own_index_ : BuiltInNameIndex()) {}

int16_t CityResolver::Find(std::string_view text) const {
  text = TrimBlanks(text);
  if (text.empty()) return 0;
  if (const int number = NumberWritten(text); number != 0) {
    return static_cast<int16_t>(number > 0 ? number : 0);
  }
  char upper[32];
  if (text.size() > sizeof upper) return 0;  // longer than any name
  // Upper-cased and hashed in one pass.
  uint64_t hash = kNameHashStart;
  for (size_t i = 0; i < text.size(); ++i) {
    upper[i] = UpperLetter(text[i]);
    hash = NameHashStep(hash, upper[i]);
  }
  const std::string_view name(upper, text.size());
  if (const size_t slot = index_.ExactSlot(table_, name, NameHashEnd(hash));
      index_.exact[slot] != 0) {
    return index_.exact_city[slot];
  }
  const auto name_of = [this](int16_t n) {
    return std::string_view(table_.names[static_cast<size_t>(n)]);
  };
  auto row = std::lower_bound(
      index_.by_name.begin(), index_.by_name.end(), name,
      [&](int16_t n, std::string_view p) { return name_of(n) < p; });
  if (row == index_.by_name.end() || !name_of(*row).starts_with(name)) return 0;
  // One city when every row of the range is the first's twin; then the
  // lowest CityNumber, as Resolve takes the first in table order.
  const CityRecord first = table_.Record(*row);
  int16_t lowest = *row;
  for (; row != index_.by_name.end() && name_of(*row).starts_with(name);
       ++row) {
    if (name_of(*row) != first.name ||
        table_.latitudes[static_cast<size_t>(*row)] != first.latitude ||
        table_.longitudes[static_cast<size_t>(*row)] != first.longitude) {
      return 0;
    }
    lowest = std::min(lowest, *row);
  }
  return lowest;
}

std::vector<int16_t> CityResolver::Prefixed(std::string_view prefix) const {
  auto row = std::lower_bound(
      index_.by_name.begin(), index_.by_name.end(), prefix,
      [this](int16_t n, std::string_view p) {
        return std::string_view(table_.names[static_cast<size_t>(n)]) < p;
      });
  std::vector<int16_t> rows;
  for (; row != index_.by_name.end() &&
         std::string_view(table_.names[static_cast<size_t>(*row)])
                 .substr(0, prefix.size()) == prefix;
       ++row) {
    rows.push_back(*row);
  }
  std::sort(rows.begin(), rows.end());
  return rows;
}

std::vector<int16_t> CityResolver::Named(std::string_view name) const {
  std::vector<int16_t> rows = Prefixed(name);
  std::erase_if(rows, [&](int16_t n) {
    return table_.names[static_cast<size_t>(n)].size() != name.size();
  });
  return rows;
}

std::vector<int16_t> CityResolver::WithPrefix(std::string_view prefix) const {
  return Prefixed(UpperCase(TrimBlanks(prefix)));
}

std::vector<int16_t> CityResolver::Aliased(std::string_view text) const {
  const std::span<const CityAlias> aliases = CityAliases();
  auto alias = std::lower_bound(
      aliases.begin(), aliases.end(), text,
      [](const CityAlias& a, std::string_view t) { return a.alias < t; });
  std::vector<int16_t> rows;
  // An alias given whole is that alias alone, as a name is.
  const bool whole = alias != aliases.end() && alias->alias == text;
  for (; alias != aliases.end() && alias->alias.starts_with(text); ++alias) {
    for (const int16_t n : Named(alias->name)) rows.push_back(n);
    if (whole) break;
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

bool CityResolver::AllIdentical(const std::vector<int16_t>& rows) const {
  const CityRecord first = table_.Record(rows.front());
  return std::all_of(rows.begin(), rows.end(), [&](int16_t n) {
    const CityRecord row = table_.Record(n);
    return row.name == first.name && row.latitude == first.latitude &&
           row.longitude == first.longitude;
  });
}

Resolution CityResolver::FromMatches(std::string_view text,
                                     const std::vector<int16_t>& rows) const {
  if (AllIdentical(rows)) return {rows.front(), {}};
  return {0, Status::Failed(QuotedForMessage(text) + " matches " +
                            std::to_string(rows.size()) + " cities: " +
                            ListOfCities(table_, rows, kListedCandidates) +
                            "; give a number")};
}

Resolution CityResolver::Resolve(std::string_view text) const {
  text = TrimBlanks(text);
  if (text.empty()) return {0, Status::Failed("no city given (an empty name)")};
  const int number = NumberWritten(text);
  if (number > 0) return {static_cast<int16_t>(number), {}};
  if (number < 0) {
    return {0, Status::Failed("no city " + QuotedForMessage(text) +
                              "; the numbers are 1 to " +
                              std::to_string(kCityCount))};
  }
  const Text upper = UpperCase(text);
  if (const std::vector<int16_t> named = Named(upper); !named.empty()) {
    return FromMatches(text, named);
  }
  if (const std::vector<int16_t> prefixed = Prefixed(upper);
      !prefixed.empty()) {
    return FromMatches(text, prefixed);
  }
  // Only where no name of the table claims the text: what resolves by
  // the table's names keeps its meaning.
  if (const std::vector<int16_t> aliased = Aliased(upper); !aliased.empty()) {
    return FromMatches(text, aliased);
  }
  std::string error = "no city " + QuotedForMessage(text);
  const std::vector<int16_t> nearest = NearestNames(table_, upper);
  if (!nearest.empty()) {
    error += "; did you mean " +
             ListOfCities(table_, nearest, kListedSuggestions) + "?";
  }
  return {0, Status::Failed(std::move(error))};
}

std::vector<std::string> CityResolver::SplitNames(
    const std::vector<std::string>& words) const {
  std::vector<int16_t> alone;  // each word's city, or 0
  alone.reserve(words.size());
  for (const std::string& word : words) alone.push_back(Resolve(word).number);
  struct Run {
    std::string text;           // its words, joined by blanks
    std::vector<int16_t> rows;  // its cities when ambiguous
  };
  std::vector<Run> runs;
  std::vector<int16_t> example;         // a city for each run or resolved word
  std::vector<std::string> unresolved;  // the word where `example` has 0
  for (size_t begin = 0; begin < words.size();) {
    std::string joined = words[begin];
    bool failed = alone[begin] == 0;
    size_t end = begin;  // past the longest run; begin when there is none
    std::string run;
    // A text that begins no name cannot be made to by more words, so a
    // run is looked for in a few words only.
    for (size_t next = begin + 1;
         next < words.size() && !TrimBlanks(words[next - 1]).empty() &&
         !TrimBlanks(words[next]).empty();
         ++next) {
      failed = failed || alone[next] == 0;
      joined += " " + words[next];
      if (WithPrefix(joined).empty() &&
          Aliased(UpperCase(TrimBlanks(joined))).empty()) {
        break;
      }
      if (failed) {
        end = next + 1;
        run = joined;
      }
    }
    if (end == begin) {
      example.push_back(alone[begin]);
      unresolved.push_back(alone[begin] == 0 ? words[begin] : "");
      ++begin;
      continue;
    }
    Run found{run, {}};
    if (const Resolution resolved = Resolve(run); resolved.number != 0) {
      example.push_back(resolved.number);
    } else {
      const Text upper = UpperCase(TrimBlanks(run));
      found.rows = Named(upper);
      if (found.rows.empty()) found.rows = Prefixed(upper);
      example.push_back(found.rows.front());
    }
    unresolved.emplace_back();
    runs.push_back(std::move(found));
    begin = end;
  }
  std::string command = "airdist";
  for (size_t i = 0; i < example.size(); ++i) {
    if (i == kListedCandidates) {
      command += " ...";
      break;
    }
    command +=
        " " + (example[i] != 0
                   ? ForShell(table_.names[static_cast<size_t>(example[i])])
                   : QuotedForMessage(unresolved[i]));
  }
  std::vector<std::string> messages;
  for (const Run& found : runs) {
    if (messages.size() == kListedSuggestions) break;
    std::string message = QuotedForMessage(found.text) + " is one name";
    if (!found.rows.empty()) {
      message +=
          " (" + ListOfCities(table_, found.rows, kListedCandidates) + ")";
    }
    messages.push_back(message + ": quote it, as in " + command);
  }
  return messages;
}

}  // namespace airdist
