// The svg format read back by an XML parser (expat): well-formed, one
// path per leg, one dot per city, the geojson's own coordinates for the
// same command, and no step of a leg across the map.
#include <expat.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "map/svg_format.h"
#include "testing/console/string_streams.h"

namespace airdist {
namespace {

struct Element {
  std::string name;
  std::map<std::string, std::string> attributes;
  std::string text;
};

struct Parsed {
  bool well_formed = false;
  std::string error;
  std::vector<Element> elements;
  std::vector<size_t> open;  // the elements not yet closed
};

Parsed ParseXml(const std::string& xml) {
  Parsed parsed;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &parsed);
  XML_SetElementHandler(
      parser,
      [](void* data, const XML_Char* name, const XML_Char** attributes) {
        Element element{name, {}, {}};
        for (int i = 0; attributes[i] != nullptr; i += 2) {
          element.attributes[attributes[i]] = attributes[i + 1];
        }
        Parsed& p = *static_cast<Parsed*>(data);
        p.open.push_back(p.elements.size());
        p.elements.push_back(element);
      },
      [](void* data, const XML_Char*) {
        static_cast<Parsed*>(data)->open.pop_back();
      });
  XML_SetCharacterDataHandler(parser, [](void* data, const XML_Char* text,
                                         int length) {
    Parsed& p = *static_cast<Parsed*>(data);
    if (p.open.empty()) return;
    p.elements[p.open.back()].text.append(text, static_cast<size_t>(length));
  });
  parsed.well_formed =
      XML_Parse(parser, xml.data(), static_cast<int>(xml.size()), XML_TRUE) ==
      XML_STATUS_OK;
  if (!parsed.well_formed) {
    parsed.error = XML_ErrorString(XML_GetErrorCode(parser));
  }
  XML_ParserFree(parser);
  return parsed;
}

std::string RunArgs(std::vector<std::string> args,
                    const std::string& input = "") {
  StringInput in(input);
  StringOutput out, err;
  StringFiles files;
  CommandLineIo io{in, out, err, files};
  EXPECT_EQ(RunCommandLine(args, io), 0) << err.bytes();
  return out.bytes();
}

struct Vertex {
  double x, y;
  bool starts_part;
};

// The vertices of a path's d: "M x y L x y x y M ...".
std::vector<Vertex> Vertices(const std::string& d) {
  std::vector<Vertex> vertices;
  const char* p = d.c_str();
  bool start = false;
  while (*p != '\0') {
    if (*p == 'M') start = true;
    if (*p == 'M' || *p == 'L' || *p == ' ') {
      ++p;
      continue;
    }
    char* end = nullptr;
    const double x = std::strtod(p, &end);
    const double y = std::strtod(end, &end);
    vertices.push_back({x, y, start});
    start = false;
    p = end;
  }
  return vertices;
}

// x is the longitude, 360 degrees aside or not; y is minus the latitude.
bool Same(const Vertex& v, double longitude, double latitude) {
  const double turns = (v.x - longitude) / 360;
  return std::abs(turns - std::round(turns)) * 360 < 2e-4 &&
         std::abs(-v.y - latitude) < 2e-4;
}

std::vector<std::vector<double>> GeoJsonLine(const nlohmann::json& geometry) {
  std::vector<std::vector<double>> points;
  if (geometry["type"] == "LineString") {
    for (const auto& p : geometry["coordinates"]) points.push_back(p);
  } else {
    for (const auto& line : geometry["coordinates"]) {
      for (const auto& p : line) points.push_back(p);
    }
  }
  return points;
}

class SvgAgainstGeoJson
    : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(SvgAgainstGeoJson, SameLegsCitiesAndCoordinates) {
  std::vector<std::string> svg_args = GetParam(), geo_args = GetParam();
  const bool batch = svg_args.front() == "--batch";
  const std::string input = batch ? svg_args.back() : "";
  if (batch) svg_args.pop_back(), geo_args.pop_back();
  svg_args.push_back("--format=svg");
  geo_args.push_back("--format=geojson");
  const Parsed svg = ParseXml(RunArgs(svg_args, input));
  ASSERT_TRUE(svg.well_formed) << svg.error;
  const nlohmann::json geo = nlohmann::json::parse(RunArgs(geo_args, input));

  std::vector<const Element*> legs, dots;
  double west = 0;
  for (const Element& e : svg.elements) {
    if (e.name == "path" && e.attributes.count("class") &&
        e.attributes.at("class") == "leg") {
      legs.push_back(&e);
    }
    if (e.name == "circle") dots.push_back(&e);
    if (e.name == "svg" && e.attributes.count("class")) {
      west = std::strtod(e.attributes.at("viewBox").c_str(), nullptr);
    }
  }
  std::vector<nlohmann::json> geo_legs, geo_cities;
  for (const auto& feature : geo["features"]) {
    (feature["geometry"]["type"] == "Point" ? geo_cities : geo_legs)
        .push_back(feature["geometry"]);
  }
  ASSERT_EQ(legs.size(), geo_legs.size());
  ASSERT_EQ(dots.size(), geo_cities.size());
  for (size_t i = 0; i < dots.size(); ++i) {
    const Vertex dot{std::stod(dots[i]->attributes.at("cx")),
                     std::stod(dots[i]->attributes.at("cy")), true};
    EXPECT_TRUE(Same(dot, geo_cities[i]["coordinates"][0],
                     geo_cities[i]["coordinates"][1]))
        << "city " << i;
  }
  for (size_t leg = 0; leg < legs.size(); ++leg) {
    const std::vector<Vertex> drawn = Vertices(legs[leg]->attributes.at("d"));
    size_t next = 0;
    for (const std::vector<double>& p : GeoJsonLine(geo_legs[leg])) {
      if (std::abs(p[0]) == 180) continue;  // the geojson's own cut
      // The svg's own cuts, at the map's edge, come between.
      while (next < drawn.size() && !Same(drawn[next], p[0], p[1])) {
        const double off = std::remainder(drawn[next].x - west, 360);
        EXPECT_LT(std::abs(off), 1e-3) << "leg " << leg << " vertex " << next;
        ++next;
      }
      ASSERT_LT(next, drawn.size())
          << "leg " << leg << " lacks " << p[0] << "," << p[1];
      ++next;
    }
    for (size_t i = 1; i < drawn.size(); ++i) {
      if (!drawn[i].starts_part) {
        EXPECT_LT(std::abs(drawn[i].x - drawn[i - 1].x), 180)
            << "leg " << leg << " crosses the map at vertex " << i;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SvgAgainstGeoJson,
    testing::Values(
        std::vector<std::string>{"LONDON", "NEW YORK JFK", "TOKYO", "SYDNEY"},
        std::vector<std::string>{"NOME", "TOKYO", "--model=wgs84"},
        std::vector<std::string>{"HONOLULU", "SYDNEY", "--points=7"},
        // Round the world: a leg leaves the map at its edge.
        std::vector<std::string>{"LONDON", "TOKYO", "HONOLULU", "NEW YORK JFK",
                                 "LONDON"},
        std::vector<std::string>{"#167", "218", "lond", "--points=2"},
        std::vector<std::string>{"--batch",
                                 "NOME,TOKYO\nLONDON,PARIS\n"
                                 "HONOLULU,SYDNEY\nNOME,LONDON\n"}));

TEST(SvgFormat, CaptionHasEachLegAndTheTotalInThreeUnits) {
  const std::string svg = RunArgs({"--format=svg", "LONDON", "PARIS", "ROME"});
  const Parsed parsed = ParseXml(svg);
  std::string caption;
  for (const Element& e : parsed.elements) {
    if (e.name == "text" && !e.attributes.count("class")) {
      caption += e.text + "\n";
    }
  }
  // The distances as the csv format writes them, by the units' abbreviations.
  const std::string csv = RunArgs({"--format=csv", "LONDON", "PARIS", "ROME"});
  EXPECT_NE(caption.find("LONDON \u2013 PARIS: 211.1 mi \u00b7 183.4 nmi "
                         "\u00b7 339.7 km"),
            std::string::npos)
      << caption;
  EXPECT_NE(caption.find("Total: "), std::string::npos) << caption;
  EXPECT_NE(csv.find(",211.1,183.4,339.7,"), std::string::npos) << csv;
}

// A coordinate that prints as zero has no sign: the equator and the
// meridian, met exactly or by a hair on the south or west.
TEST(SvgFormat, NoNumberIsMinusZero) {
  const std::string svg = RunArgs(
      {"--format=svg", "0,10", "-0.00001,20", "10,-0.00001", "0,0", "0,10"});
  const Parsed parsed = ParseXml(svg);
  ASSERT_TRUE(parsed.well_formed) << parsed.error;
  int numbers = 0;
  for (const Element& e : parsed.elements) {
    for (const auto& [name, value] : e.attributes) {
      for (size_t i = value.find('-'); i != std::string::npos;
           i = value.find('-', i + 1)) {
        const size_t end = value.find_first_not_of("0123456789.", i + 1);
        const std::string number = value.substr(i, end - i);
        if (number.size() == 1) continue;  // a hyphen in a word
        ++numbers;
        EXPECT_NE(number.find_first_of("123456789"), std::string::npos)
            << e.name << " " << name << "=\"" << value.substr(0, 80) << "\"";
      }
    }
  }
  EXPECT_GT(numbers, 0);
}

TEST(SvgFormat, NamesAreEscaped) {
  RouteMap map;
  map.AddCity({"A&B <C>", 10, 20, 1});
  const Parsed parsed = ParseXml(map.Svg());
  ASSERT_TRUE(parsed.well_formed) << parsed.error;
  bool found = false;
  for (const Element& e : parsed.elements) found |= e.text == "A&B <C>";
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace airdist
