#include "formats/fast_rows.h"

#include <algorithm>
#include <cstddef>
#include <nlohmann/json.hpp>

#include "distance/model.h"
#include "formats/csv_field.h"
#include "formats/json_figure.h"
#include "formats/json_format.h"
#include "formats/json_text.h"
#include "formats/number_text.h"

namespace airdist {
namespace {

char* Put(std::string_view text, char* out) {
  return std::copy(text.begin(), text.end(), out);
}

// The room of a row besides its places' texts: its line's number, its
// keys, six figures of at most 21 bytes and json's 32 bytes of room past
// the last.
constexpr size_t kRowBesidesPlaces = 24 + 256 + 6 * 24 + 32;

// Writes rows into the sink's room where it has one, else into a buffer
// of its own that it then writes.
class RowRoom {
 public:
  explicit RowRoom(ByteSink& sink) : sink_(sink) {}
  char* Take(size_t size) {
    in_sink_ = sink_.Room(size);
    return in_sink_ != nullptr ? in_sink_ : own_.Room(size);
  }
  void Give(const char* row, const char* end) {
    const auto size = static_cast<size_t>(end - row);
    if (in_sink_ != nullptr) {
      sink_.Commit(size);
    } else {
      sink_.Write({row, size});
    }
  }

 private:
  ByteSink& sink_;
  char* in_sink_ = nullptr;
  RowBuffer own_;
};

// The rows at kPlaces decimals, known when compiled, so that every
// figure's digits are written by an unrolled loop.
template <int kPlaces>
class CsvFastRows : public FastRows {
 public:
  explicit CsvFastRows(ByteSink& sink) : room_(sink) {}

  void PlaceText(const CityRecord& place, Text& text) const override {
    text.clear();
    switch (place.kind) {
      case PlaceKind::kRow:
        text = std::to_string(place.number);
        break;
      case PlaceKind::kPosition:
      case PlaceKind::kAirport:
        break;  // no number
    }
    text += ',';
    AppendCsvField(place.name, text);
  }

  void WriteRow(long line, std::string_view origin,
                std::string_view destination, const DecidedLeg& leg) override {
    char* const row =
        room_.Take(kRowBesidesPlaces + origin.size() + destination.size());
    // A line's number counts from 1.
    char* p = WriteUnitsAt<0>(static_cast<uint64_t>(line), row);
    *p++ = ',';
    p = Put(origin, p);
    *p++ = ',';
    p = Put(destination, p);
    *p++ = ',';
    p = WriteUnitsAt<4>(leg.arc_units, p);
    for (const uint64_t units : leg.distance_units) {
      *p++ = ',';
      p = WriteUnitsAt<kPlaces>(units, p);
    }
    *p++ = ',';
    p = WriteUnitsAt<kPlaces>(leg.initial_course_units, p);
    *p++ = ',';
    p = WriteUnitsAt<kPlaces>(leg.final_course_units, p);
    p = Put(",sphere,\n", p);
    room_.Give(row, p);
  }

 private:
  RowRoom room_;
};

// A figure of `units` at kPlaces as json writes it (FigureJsonInPlace):
// the ranges that function writes in place are decided on the units, its
// zeros dropped here; any other goes through it.
template <int kPlaces>
char* JsonFigureAt(uint64_t units, char* out) {
  constexpr uint64_t kScale = kPowersOfTen[kPlaces];
  char* const end = WriteUnitsAt<kPlaces>(units, out);
  const uint64_t whole = units / kScale;
  bool in_place = false;
  if constexpr (kPlaces == 0) {
    in_place = whole < kPowersOfTen[15];
  } else if constexpr (kPlaces == 4) {
    in_place = whole < 360;
  } else if constexpr (kPlaces > 4) {
    // Below 10^-4 a double is written with an exponent.
    in_place = whole < 100000 && units >= kPowersOfTen[kPlaces - 4];
  } else {
    in_place = whole < 100000;
  }
  if (!in_place) return FigureJsonInPlace(out, end, kPlaces);
  if constexpr (kPlaces <= 1) return end;
  // JSON keeps one decimal of the zeros at the end.
  char* last = end;
  char* const kept = end - (kPlaces - 1);
  while (last > kept && last[-1] == '0') --last;
  return last;
}

template <int kPlaces>
class JsonFastRows : public FastRows {
 public:
  explicit JsonFastRows(ByteSink& sink) : room_(sink) {}

  void PlaceText(const CityRecord& place, Text& text) const override {
    text = JsonText(CityObject(place));
  }

  void WriteRow(long line, std::string_view origin,
                std::string_view destination, const DecidedLeg& leg) override {
    char* const row =
        room_.Take(kRowBesidesPlaces + origin.size() + destination.size());
    char* p = Put("{\"line\":", row);
    p = WriteUnitsAt<0>(static_cast<uint64_t>(line), p);
    p = Put(",\"origin\":", p);
    p = Put(origin, p);
    p = Put(",\"destination\":", p);
    p = Put(destination, p);
    p = Put(",\"arc_degrees\":", p);
    p = JsonFigureAt<4>(leg.arc_units, p);
    p = Put(",\"statute_miles\":", p);
    p = JsonFigureAt<kPlaces>(leg.distance_units[0], p);
    p = Put(",\"nautical_miles\":", p);
    p = JsonFigureAt<kPlaces>(leg.distance_units[1], p);
    p = Put(",\"kilometers\":", p);
    p = JsonFigureAt<kPlaces>(leg.distance_units[2], p);
    p = Put(",\"initial_course\":", p);
    p = JsonFigureAt<kPlaces>(leg.initial_course_units, p);
    p = Put(",\"final_course\":", p);
    p = JsonFigureAt<kPlaces>(leg.final_course_units, p);
    p = Put(",\"model\":\"sphere\",\"error\":null}\n", p);
    room_.Give(row, p);
  }

 private:
  RowRoom room_;
};

// The rows of `Rows` at `decimals`, 0 to 9.
template <template <int> class Rows>
std::unique_ptr<FastRows> AtPlaces(ByteSink& sink, int decimals) {
  switch (decimals) {
    case 0:
      return std::make_unique<Rows<0>>(sink);
    case 1:
      return std::make_unique<Rows<1>>(sink);
    case 2:
      return std::make_unique<Rows<2>>(sink);
    case 3:
      return std::make_unique<Rows<3>>(sink);
    case 4:
      return std::make_unique<Rows<4>>(sink);
    case 5:
      return std::make_unique<Rows<5>>(sink);
    case 6:
      return std::make_unique<Rows<6>>(sink);
    case 7:
      return std::make_unique<Rows<7>>(sink);
    case 8:
      return std::make_unique<Rows<8>>(sink);
    default:
      return std::make_unique<Rows<9>>(sink);
  }
}

}  // namespace

std::unique_ptr<FastRows> MakeCsvFastRows(ByteSink& sink, int decimals) {
  return AtPlaces<CsvFastRows>(sink, decimals);
}

std::unique_ptr<FastRows> MakeJsonFastRows(ByteSink& sink, int decimals) {
  return AtPlaces<JsonFastRows>(sink, decimals);
}

}  // namespace airdist
