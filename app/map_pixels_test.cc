// The svg map's legs and labels in the pixels of a real renderer,
// rsvg-convert: every leg shows its red along its whole length, however
// short (New York's two airports), so no halo, dot or label hides one;
// and a label's ink lies in the box the writer measured for it by the
// font's advances, which it fills but for the side bearings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "map/label_font.h"
#include "testing/app/svg_render.h"
#include "testing/map/drawn_map.h"

namespace airdist {
namespace {

struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string input;  // for --batch
};

// Twenty pairs that crowd the north-east of the United States and Europe.
const char* const kTwentyPairs =
    "NEW YORK JFK,LONDON\nTORONTO,CHICAGO\nWASHINGTON,NEW YORK LGA\n"
    "DALLAS,HOUSTON\nATHENS,TEHERAN\nPERTH,JOHANNESBURG\nTOKYO,SYDNEY\n"
    "LOS ANGELES,HONOLULU\nPARIS,ROME\nMOSCOW,PEKING\nCASABLANCA,BOMBAY\n"
    "RIO DE JANEIRO,CARACAS\nMEXICO CITY,MIAMI\nSAN FRANCISCO,SEATTLE\n"
    "BOSTON,MONTREAL\nSINGAPORE,CALCUTTA\nNOME,ANCHORAGE\nLONDON,MADRID\n"
    "DENVER,ATLANTA\nNEW YORK JFK,TOKYO\n";

class LegRender : public SvgRender, public testing::WithParamInterface<Case> {};

// Sampled every pixel along each leg's projected path, the route's red is
// within two pixels: no leg is hidden by a halo, a dot or a label, nor too
// short to be drawn.
TEST_P(LegRender, EveryLegIsRedAlongItsWholeLength) {
  std::vector<std::string> svg_args = GetParam().args, geo_args = svg_args;
  svg_args.push_back("--format=svg");
  geo_args.push_back("--format=geojson");
  const std::string svg = Airdist(svg_args, GetParam().input);
  const nlohmann::json geojson =
      nlohmann::json::parse(Airdist(geo_args, GetParam().input));
  const DrawnMap map = ReadDrawnMap(svg);
  const PngImage image = Render(svg);
  ASSERT_GT(image.width, 0);
  int legs = 0;
  for (const auto& feature : geojson["features"]) {
    const auto& g = feature["geometry"];
    if (g["type"] == "Point") continue;
    ++legs;
    std::vector<nlohmann::json> lines;
    if (g["type"] == "LineString") {
      lines.push_back(g["coordinates"]);
    } else {
      for (const auto& line : g["coordinates"]) lines.push_back(line);
    }
    int samples = 0, missing = 0;
    for (const auto& line : lines) {
      for (size_t i = 0; i + 1 < line.size(); ++i) {
        const DrawnMap::Dot a = map.Pixel(line[i][0], line[i][1]);
        const DrawnMap::Dot b = map.Pixel(line[i + 1][0], line[i + 1][1]);
        // A step over the map's edge is drawn at both sides, not across.
        if (std::abs(b.x - a.x) > map.width / 2.0) continue;
        const int steps =
            1 + static_cast<int>(std::hypot(b.x - a.x, b.y - a.y));
        for (int k = 0; k <= steps; ++k) {
          const double x = a.x + (b.x - a.x) * k / steps;
          const double y = a.y + (b.y - a.y) * k / steps;
          bool red = false;
          for (int dy = -2; dy <= 2 && !red; ++dy) {
            for (int dx = -2; dx <= 2 && !red; ++dx) {
              const int px = static_cast<int>(std::lround(x)) + dx;
              const int py = static_cast<int>(std::lround(y)) + dy;
              if (px < 0 || py < 0 || px >= map.width || py >= map.height) {
                continue;
              }
              red = IsRouteRed(image.At(px, py));
            }
          }
          ++samples;
          if (!red) ++missing;
        }
      }
    }
    EXPECT_GT(samples, 0) << "leg " << legs;
    EXPECT_EQ(missing, 0) << "leg " << legs << " of " << GetParam().name << ": "
                          << missing << " of " << samples
                          << " pixels without red";
  }
  EXPECT_GT(legs, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Routes, LegRender,
    testing::Values(
        Case{"NewYorksAirports", {"202", "203"}, ""},
        Case{"LondonParis", {"LONDON", "PARIS"}, ""},
        Case{"Europe",
             {"london", "paris", "brussells", "amsterdam", "luxembourg",
              "frankfurt", "zurich", "bern"},
             ""},
        Case{"TwentyPairs", {"--batch"}, kTwentyPairs},
        Case{"ShortAndLong", {"--batch"}, "202,203\nLONDON,SYDNEY\n"},
        Case{"TheReadmes", {"LONDON", "NEW YORK JFK", "TOKYO", "SYDNEY"}, ""}),
    [](const testing::TestParamInfo<Case>& row) {
      return std::string(row.param.name);
    });

// A few labels alone, in the face and at the size the program names,
// drawn by the renderer: the ink lies inside the box the advances give,
// and fills it but for the side bearings.
TEST_F(SvgRender, LabelInkFillsTheBoxOfTheAdvances) {
  const std::string program = Airdist({"--format=svg", "LONDON", "PARIS"});
  const size_t family = program.find(" font-family=\"");
  ASSERT_NE(family, std::string::npos);
  const std::string face =
      program.substr(family, program.find('"', family + 14) + 1 - family);
  for (const std::string name :
       {"LONDON", "LUXEMBOURG", "NEW YORK JFK", "WASHINGTON", "MW",
        "51.4775,-0.4614", "S\u00c3O PAULO"}) {
    const std::string svg =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" "
        "height=\"60\"" +
        face +
        "><rect width=\"400\" height=\"60\" "
        "fill=\"#ffffff\"/><text x=\"20\" y=\"40\" font-size=\"13\" "
        "fill=\"#000000\">" +
        name + "</text></svg>";
    const PngImage image = Render(svg);
    ASSERT_EQ(image.width, 400);
    int left = 400, right = -1, top = 60, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (image.At(x, y).r > 200) continue;  // no ink to speak of
        left = std::min(left, x);
        right = std::max(right, x + 1);
        top = std::min(top, y);
        bottom = std::max(bottom, y + 1);
      }
    }
    const double width = TextWidth(name, 13);
    EXPECT_GE(left, 20 - 0.5) << name;
    EXPECT_LE(right, 20 + width + 0.5) << name;
    EXPECT_LE(left, 20 + 2) << name;
    EXPECT_GE(right, 20 + width - 3) << name;
    EXPECT_GE(top, 40 - TextAscent(name, 13) - 0.5) << name;
    EXPECT_LE(bottom, 40 + TextDescent(13) + 0.5) << name;
  }
}

}  // namespace
}  // namespace airdist
