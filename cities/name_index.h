// The city table's names in order, for finding a CITY by name: every
// CityNumber sorted by name, and a hash of the exact names giving each
// name's city. Built by the same constexpr code at compile time for the
// built-in table and at run time for any other.
#ifndef AIRDIST_CITIES_NAME_INDEX_H_
#define AIRDIST_CITIES_NAME_INDEX_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "cities/city_table.h"

namespace airdist {

struct NameIndex {
  // Open addressing: a power of two, more than twice the rows.
  static constexpr size_t kExactSlots = 1024;

  // Every CityNumber, sorted by name; rows of one name in CityNumber order.
  std::array<int16_t, static_cast<size_t>(kCityCount)> by_name{};
  // Each slot 0 (empty) or the first CityNumber, in name order, of the name
  // that is its key; exact_city holds, for that slot, the city the name
  // gives: the lowest of its rows when all have the same coordinates, else
  // 0 (the name is ambiguous).
  std::array<int16_t, kExactSlots> exact{};
  std::array<int16_t, kExactSlots> exact_city{};

  // The slot of `name` (upper case): its own, or the empty one where it
  // would go.
  constexpr size_t ExactSlot(const CityTable& table,
                             std::string_view name) const;
  // The same for a name whose NameHash is `hash`.
  constexpr size_t ExactSlot(const CityTable& table, std::string_view name,
                             size_t hash) const;

  constexpr bool operator==(const NameIndex&) const = default;
};

// FNV-1a: a few multiplications for a name of a few bytes, in steps, so
// that a caller may hash a name as it makes it.
inline constexpr uint64_t kNameHashStart = 14695981039346656037ULL;
constexpr uint64_t NameHashStep(uint64_t hash, char c) {
  return (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
}
constexpr size_t NameHashEnd(uint64_t hash) {
  return static_cast<size_t>(hash ^ (hash >> 32));
}
constexpr size_t NameHash(std::string_view name) {
  uint64_t hash = kNameHashStart;
  for (const char c : name) hash = NameHashStep(hash, c);
  return NameHashEnd(hash);
}

constexpr size_t NameIndex::ExactSlot(const CityTable& table,
                                      std::string_view name) const {
  return ExactSlot(table, name, NameHash(name));
}

constexpr size_t NameIndex::ExactSlot(const CityTable& table,
                                      std::string_view name,
                                      size_t hash) const {
  size_t slot = hash & (kExactSlots - 1);
  while (exact[slot] != 0 &&
         table.names[static_cast<size_t>(exact[slot])] != name) {
    slot = (slot + 1) & (kExactSlots - 1);
  }
  return slot;
}

// The index of a filled table.
constexpr NameIndex BuildNameIndex(const CityTable& table) {
  NameIndex index;
  auto& by_name = index.by_name;
  for (size_t i = 0; i < by_name.size(); ++i) {
    by_name[i] = static_cast<int16_t>(i + 1);
  }
  // The table is in name order but for a few rows: an insertion sort moves
  // just those, and keeps the rows of a name in CityNumber order.
  for (size_t i = 1; i < by_name.size(); ++i) {
    const int16_t row = by_name[i];
    const std::string_view name = table.names[static_cast<size_t>(row)];
    size_t j = i;
    for (; j > 0 && name < table.names[static_cast<size_t>(by_name[j - 1])];
         --j) {
      by_name[j] = by_name[j - 1];
    }
    by_name[j] = row;
  }
  // A name's rows are neighbours in name order: one pass finds each
  // name's city, the lowest of its rows when all are twins, else 0.
  for (size_t i = 0; i < by_name.size();) {
    const auto first = static_cast<size_t>(by_name[i]);
    const std::string_view name = table.names[first];
    int16_t city = by_name[i];
    size_t end = i + 1;
    for (; end < by_name.size() &&
           table.names[static_cast<size_t>(by_name[end])] == name;
         ++end) {
      const auto row = static_cast<size_t>(by_name[end]);
      const bool twin = table.latitudes[row] == table.latitudes[first] &&
                        table.longitudes[row] == table.longitudes[first];
      city =
          twin && city != 0 ? (by_name[end] < city ? by_name[end] : city) : 0;
    }
    const size_t slot = index.ExactSlot(table, name);
    index.exact[slot] = by_name[i];
    index.exact_city[slot] = city;
    i = end;
  }
  return index;
}

// BuildNameIndex of the built-in table, made at compile time.
const NameIndex& BuiltInNameIndex();

}  // namespace airdist

#endif  // AIRDIST_CITIES_NAME_INDEX_H_
