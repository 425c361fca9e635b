#include "cli/city_resolver.h"

#include <algorithm>
#include <cstdio>

#include "cli/nearest_names.h"
#include "support/text.h"

namespace airdist {
namespace {

constexpr size_t kLongestQuote = 60;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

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

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::string QuotedForMessage(std::string_view text) {
  std::string quoted = "'";
  size_t shown = 0;
  for (const char c : text) {
    if (shown++ == kLongestQuote) {
      quoted += "...";
      break;
    }
    const auto code = static_cast<unsigned char>(c);
    if (code >= 32 && code <= 126) {
      quoted += c;
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", code);
      quoted += escape;
    }
  }
  return quoted + "'";
}

std::string ListOfCities(const CityTable& table,
                         const std::vector<int16_t>& rows, size_t limit) {
  std::string list;
  for (size_t i = 0; i < rows.size() && i < limit; ++i) {
    if (i > 0) list += ", ";
    list += std::to_string(rows[i]) + " " +
            table.names[static_cast<size_t>(rows[i])];
  }
  if (rows.size() > limit) {
    list += " and " + std::to_string(rows.size() - limit) + " more";
  }
  return list;
}

CityResolver::CityResolver(const CityTable& table) : table_(table) {
  by_name_.reserve(static_cast<size_t>(kCityCount));
  for (int16_t n = 1; n <= kCityCount; ++n) by_name_.push_back(n);
  // The table is in name order but for a few rows: an insertion sort moves
  // just those, at start-up cost of a few comparisons a row.
  for (size_t i = 1; i < by_name_.size(); ++i) {
    const int16_t row = by_name_[i];
    const std::string_view name = table.names[static_cast<size_t>(row)];
    size_t j = i;
    for (;
         j > 0 && name < std::string_view(
                             table.names[static_cast<size_t>(by_name_[j - 1])]);
         --j) {
      by_name_[j] = by_name_[j - 1];
    }
    by_name_[j] = row;
  }
}

std::vector<int16_t> CityResolver::Prefixed(std::string_view prefix) const {
  auto row = std::lower_bound(
      by_name_.begin(), by_name_.end(), prefix,
      [this](int16_t n, std::string_view p) {
        return std::string_view(table_.names[static_cast<size_t>(n)]) < p;
      });
  std::vector<int16_t> rows;
  for (; row != by_name_.end() &&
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
  if (AllIdentical(rows)) return {rows.front(), ""};
  return {0, QuotedForMessage(text) + " matches " +
                 std::to_string(rows.size()) +
                 " cities: " + ListOfCities(table_, rows, kListedCandidates) +
                 "; give a number"};
}

Resolution CityResolver::Resolve(std::string_view text) const {
  text = TrimBlanks(text);
  if (text.empty()) return {0, "no city given (an empty name)"};
  const int number = NumberWritten(text);
  if (number > 0) return {static_cast<int16_t>(number), ""};
  if (number < 0) {
    return {0, "no city " + QuotedForMessage(text) + "; the numbers are 1 to " +
                   std::to_string(kCityCount)};
  }
  const Text upper = UpperCase(text);
  if (const std::vector<int16_t> named = Named(upper); !named.empty()) {
    return FromMatches(text, named);
  }
  if (const std::vector<int16_t> prefixed = Prefixed(upper);
      !prefixed.empty()) {
    return FromMatches(text, prefixed);
  }
  std::string error = "no city " + QuotedForMessage(text);
  const std::vector<int16_t> nearest = NearestNames(table_, upper);
  if (!nearest.empty()) {
    error += "; did you mean " +
             ListOfCities(table_, nearest, kListedSuggestions) + "?";
  }
  return {0, error};
}

}  // namespace airdist
