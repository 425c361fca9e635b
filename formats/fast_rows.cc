#include "formats/fast_rows.h"

#include <algorithm>
#include <charconv>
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

class CsvFastRows : public FastRows {
 public:
  CsvFastRows(ByteSink& sink, int decimals)
      : room_(sink), decimals_(decimals) {}

  void PlaceText(const CityRecord& place, Text& text) const override {
    text.clear();
    switch (place.kind) {
      case PlaceKind::kRow:
        text = std::to_string(place.number);
        break;
      case PlaceKind::kPosition:
        break;  // no number
    }
    text += ',';
    AppendCsvField(place.name, text);
  }

  void WriteRow(long line, std::string_view origin,
                std::string_view destination, const DecidedLeg& leg) override {
    char* const row =
        room_.Take(kRowBesidesPlaces + origin.size() + destination.size());
    const int d = decimals_;
    char* p = std::to_chars(row, row + 24, line).ptr;
    *p++ = ',';
    p = Put(origin, p);
    *p++ = ',';
    p = Put(destination, p);
    *p++ = ',';
    p = WriteUnits(leg.arc_units, 4, p);
    for (const uint64_t units : leg.distance_units) {
      *p++ = ',';
      p = WriteUnits(units, d, p);
    }
    *p++ = ',';
    p = WriteUnits(leg.initial_course_units, d, p);
    *p++ = ',';
    p = WriteUnits(leg.final_course_units, d, p);
    p = Put(",sphere,\n", p);
    room_.Give(row, p);
  }

 private:
  RowRoom room_;
  int decimals_;
};

class JsonFastRows : public FastRows {
 public:
  JsonFastRows(ByteSink& sink, int decimals)
      : room_(sink), decimals_(decimals) {}

  void PlaceText(const CityRecord& place, Text& text) const override {
    text = JsonText(CityObject(place));
  }

  void WriteRow(long line, std::string_view origin,
                std::string_view destination, const DecidedLeg& leg) override {
    char* const row =
        room_.Take(kRowBesidesPlaces + origin.size() + destination.size());
    const int d = decimals_;
    // A figure as json writes it: its digits, then the zeros JSON drops.
    const auto figure = [](uint64_t units, int places, char* out) {
      return FigureJsonInPlace(out, WriteUnits(units, places, out), places);
    };
    char* p = Put("{\"line\":", row);
    p = std::to_chars(p, p + 24, line).ptr;
    p = Put(",\"origin\":", p);
    p = Put(origin, p);
    p = Put(",\"destination\":", p);
    p = Put(destination, p);
    p = Put(",\"arc_degrees\":", p);
    p = figure(leg.arc_units, 4, p);
    p = Put(",\"statute_miles\":", p);
    p = figure(leg.distance_units[0], d, p);
    p = Put(",\"nautical_miles\":", p);
    p = figure(leg.distance_units[1], d, p);
    p = Put(",\"kilometers\":", p);
    p = figure(leg.distance_units[2], d, p);
    p = Put(",\"initial_course\":", p);
    p = figure(leg.initial_course_units, d, p);
    p = Put(",\"final_course\":", p);
    p = figure(leg.final_course_units, d, p);
    p = Put(",\"model\":\"sphere\",\"error\":null}\n", p);
    room_.Give(row, p);
  }

 private:
  RowRoom room_;
  int decimals_;
};

}  // namespace

std::unique_ptr<FastRows> MakeCsvFastRows(ByteSink& sink, int decimals) {
  return std::make_unique<CsvFastRows>(sink, decimals);
}

std::unique_ptr<FastRows> MakeJsonFastRows(ByteSink& sink, int decimals) {
  return std::make_unique<JsonFastRows>(sink, decimals);
}

}  // namespace airdist
