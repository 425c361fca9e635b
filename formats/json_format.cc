#include "formats/json_format.h"

#include <charconv>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "formats/json_city.h"
#include "formats/json_figure.h"
#include "formats/json_members.h"
#include "formats/json_text.h"
#include "formats/leg_fields.h"
#include "formats/number_text.h"

namespace airdist {
namespace {

using Json = nlohmann::ordered_json;

template <typename Values>
void AddFigures(long double arc_degrees, const Values& in_units, int decimals,
                const UnitChoice& units, Json& object) {
  object[std::string(KeyOf(Member::kArcDegrees))] =
      FigureNumber(FixedDecimals(arc_degrees, 4));
  for (size_t i = 0; i < units.size(); ++i) {
    object[std::string(kUnitFieldNames[units.Index(i)])] =
        FigureNumber(FixedDecimals(in_units[units.Index(i)], decimals));
  }
}

void WriteLine(ByteSink& sink, const Json& object) {
  // A message may quote any byte of a batch line: never a throw for it.
  sink.Write(JsonText(object) + "\n");
}

// `object` led by a batch's "line" and ended by its "error".
Json InLine(long line, const Json& object, const Json& error) {
  Json record;
  record["line"] = line;
  for (const auto& [key, value] : object.items()) record[key] = value;
  record["error"] = error;
  return record;
}

// `text` written at `out`; returns its end.
char* Put(std::string_view text, char* out) {
  return std::copy(text.begin(), text.end(), out);
}

// MembersObject's text written at `out`, each member's value by
// value(member, out) returning its end; returns the end of the line.
// Unrolled over the list, each member a constant, so that a leg's row costs
// no more than written out by hand.
template <typename Value>
[[gnu::always_inline]] inline char* WriteMembers(bool lines, bool points,
                                                 const UnitChoice& units,
                                                 bool track, Value value,
                                                 char* out) {
  *out++ = '{';
  bool first = true;
  const auto one = [&](auto index) {
    constexpr MemberName kMember = kLegMembers[decltype(index)::value];
    if (!IsShown(kMember.shown, lines, points, units.size(), track)) return;
    if (!first) *out++ = ',';
    first = false;
    *out++ = '"';
    if constexpr (UnitOf(kMember.member) < 3) {
      out = Put(KeyOf(kMember, units), out);
    } else {
      out = Put(kMember.key, out);
    }
    *out++ = '"';
    *out++ = ':';
    out = value(std::integral_constant<Member, kMember.member>{}, out);
  };
  ForEachIndex<std::size(kLegMembers)>(one);
  *out++ = '}';
  *out++ = '\n';
  return out;
}

}  // namespace

Json LegObject(const Leg& leg, int decimals, const UnitChoice& units) {
  return MembersObject(
      false, false, units, leg.track.named,
      [&](Member member) { return LegValue(leg, decimals, units, member); });
}

Json TotalObject(const RouteTotal& total, int decimals,
                 const UnitChoice& units) {
  Json object;
  AddFigures(total.arc_degrees, total.in_units, decimals, units, object);
  object["model"] = ModelName(total.model);
  if (total.track.named) object["track"] = LineName(total.track.kind);
  return object;
}

const Text& JsonLegWriter::CityText(const CityRecord& city, Text& scratch) {
  switch (city.kind) {
    case PlaceKind::kRow: {
      const auto n = static_cast<size_t>(city.number);
      if (n == 0 || n >= city_texts_.size()) break;  // a test's city
      if (city_texts_[n].empty()) city_texts_[n] = JsonText(CityObject(city));
      return city_texts_[n];
    }
    case PlaceKind::kPosition:
    case PlaceKind::kAirport:
      break;  // no row to keep its text by
  }
  scratch = JsonText(CityObject(city));
  return scratch;
}

void JsonLegWriter::WriteLeg(const Leg& leg) {
  if (leg.path.empty()) {
    // JsonText of the leg's record, written straight into a row: its
    // numbers are final text already and its only strings are the model's
    // name and the cities'.
    // Each side its own scratch: both may be positions.
    const Text& origin = CityText(leg.origin, origin_text_);
    const Text& destination = CityText(leg.destination, destination_text_);
    constexpr size_t kKeysAndFigures = 256 + 6 * kLongestNumberText;
    char* const row =
        row_.Room(kKeysAndFigures + origin.size() + destination.size());
    const LegFigures& f = leg.figures;
    const int d = decimals_;
    const auto figure = [](long double value, int places, bool course,
                           char* text) {
      char* const end = course ? WriteCourseDecimals(value, places, text)
                               : WriteFixedDecimals(value, places, text);
      return FigureJsonInPlace(text, end, places);
    };
    char* const end = WriteMembers(
        lines_, false, units_, track_,
        [&](auto member, char* p) {
          switch (member()) {
            case Member::kLine:
              return std::to_chars(p, p + 24, leg.line).ptr;
            case Member::kOrigin:
              return Put(origin, p);
            case Member::kDestination:
              return Put(destination, p);
            case Member::kArcDegrees:
              return figure(f.arc_degrees, 4, false, p);
            case Member::kFirstUnit:
              return figure(UnitFigure(f, units_.Index(0)), d, false, p);
            case Member::kSecondUnit:
              return figure(UnitFigure(f, units_.Index(1)), d, false, p);
            case Member::kThirdUnit:
              return figure(UnitFigure(f, units_.Index(2)), d, false, p);
            case Member::kInitialCourse:
              return figure(f.initial_course, d, true, p);
            case Member::kFinalCourse:
              return figure(f.final_course, d, true, p);
            case Member::kModel:
              *p++ = '"';
              p = Put(ModelName(leg.model), p);
              *p++ = '"';
              return p;
            case Member::kTrack:
              *p++ = '"';
              p = Put(LineName(leg.track.kind), p);
              *p++ = '"';
              return p;
            default:  // the error, none; no points here
              return Put("null", p);
          }
        },
        row);
    sink_.Write({row, static_cast<size_t>(end - row)});
    return;
  }
  // The points go in as text, one small object at a time: a tree of them
  // all would hold some hundred bytes a point, and a tree freed while
  // memory runs out allocates (nlohmann's destroy), which ends the program
  // in place of the report.
  Text text =
      JsonText(MembersObject(lines_, true, units_, track_, [&](Member member) {
        switch (member) {
          case Member::kLine:
            return Json(leg.line);
          case Member::kPoints:
            return Json::array();
          default:
            return LegValue(leg, decimals_, units_, member);
        }
      }));
  // The last "points" is the member: only the error (null here) follows.
  constexpr std::string_view kEmptyPoints = R"("points":[])";
  Text points;
  for (const PathPoint& point : leg.path) {
    if (!points.empty()) points += ',';
    points +=
        JsonText(PointObject(point, decimals_, leg.model, units_.AlongIndex()));
  }
  text.insert(text.rfind(kEmptyPoints) + kEmptyPoints.size() - 1, points);
  sink_.Write(text + "\n");
}

void JsonLegWriter::WriteTotal(const RouteTotal& total) {
  Json object;
  object["total"] = TotalObject(total, decimals_, units_);
  WriteLine(sink_, lines_ ? InLine(total.line, object, nullptr) : object);
}

void JsonLegWriter::WriteError(long line, std::string_view message) {
  if (!lines_) return;
  // Every member null but the line and the error.
  WriteLine(sink_,
            MembersObject(true, points_, units_, track_, [&](Member member) {
              switch (member) {
                case Member::kLine:
                  return Json(line);
                case Member::kError:
                  return Json(std::string(message));
                default:
                  return Json(nullptr);
              }
            }));
}

void JsonListWriter::WriteCity(const CityRecord& city) {
  WriteLine(sink_, CityObject(city));
}

}  // namespace airdist
