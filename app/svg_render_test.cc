// The svg format turned into pixels by a real renderer, rsvg-convert
// (Debian librsvg2-bin): the route's red lies on the projected path and
// nowhere else (so nothing runs across the map at the antimeridian), the
// land and the sea are where they belong, and nothing is drawn outside
// the picture, the labels included.
#include "testing/app/svg_render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "testing/app/png_image.h"

namespace airdist {
namespace {

// The map's window: degrees to pixels, as the svg's viewBox states it.
struct Window {
  double west = 0, top = 0, width = 0, height = 0;
  int pixels_wide = 0, pixels_high = 0;

  static Window Of(const std::string& svg) {
    Window w;
    const size_t at = svg.find("<svg class=\"map\"");
    EXPECT_NE(at, std::string::npos);
    EXPECT_EQ(std::sscanf(svg.c_str() + at,
                          "<svg class=\"map\" x=\"0\" y=\"0\" width=\"%d\" "
                          "height=\"%d\" viewBox=\"%lf %lf %lf %lf\"",
                          &w.pixels_wide, &w.pixels_high, &w.west, &w.top,
                          &w.width, &w.height),
              6);
    return w;
  }
  // The pixel of a longitude and latitude, the longitude taken round to
  // the window.
  void Pixel(double longitude, double latitude, double* x, double* y) const {
    while (longitude < west) longitude += 360;
    while (longitude >= west + 360) longitude -= 360;
    *x = (longitude - west) * pixels_wide / width;
    *y = (-latitude - top) * pixels_high / height;
  }
};

bool Near(const Rgba& p, int r, int g, int b) {
  return std::abs(p.r - r) < 12 && std::abs(p.g - g) < 12 &&
         std::abs(p.b - b) < 12;
}

// The geojson's line positions for the same command.
std::vector<std::vector<double>> PathPositions(const std::string& geojson) {
  std::vector<std::vector<double>> positions;
  const nlohmann::json collection = nlohmann::json::parse(geojson);
  for (const auto& f : collection["features"]) {
    const auto& g = f["geometry"];
    if (g["type"] == "LineString") {
      for (const auto& p : g["coordinates"]) positions.push_back(p);
    } else if (g["type"] == "MultiLineString") {
      for (const auto& line : g["coordinates"]) {
        for (const auto& p : line) positions.push_back(p);
      }
    }
  }
  return positions;
}

struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string input;  // for --batch
};

class RouteRender : public SvgRender,
                    public testing::WithParamInterface<Case> {};

TEST_P(RouteRender, RedLiesOnTheProjectedPathOnly) {
  std::vector<std::string> svg_args = GetParam().args, geo_args = svg_args;
  svg_args.push_back("--format=svg");
  geo_args.push_back("--format=geojson");
  svg_args.push_back("--points=400");
  geo_args.push_back("--points=400");
  const std::string svg = Airdist(svg_args, GetParam().input);
  const std::string geojson = Airdist(geo_args, GetParam().input);
  const std::vector<std::vector<double>> path = PathPositions(geojson);
  ASSERT_FALSE(path.empty()) << geojson.substr(0, 500);
  const Window window = Window::Of(svg);
  const PngImage image = Render(svg);
  ASSERT_GT(image.width, 0);

  std::vector<std::pair<double, double>> pixels;
  for (const std::vector<double>& p : path) {
    double x, y;
    window.Pixel(p[0], p[1], &x, &y);
    pixels.push_back({x, y});
  }
  // Each point of the path, away from the ends, has the route's red
  // beside it.
  int missing = 0;
  for (const auto& [x, y] : pixels) {
    bool red = false;
    for (int dy = -2; dy <= 2 && !red; ++dy) {
      for (int dx = -2; dx <= 2 && !red; ++dx) {
        const int px = static_cast<int>(x) + dx, py = static_cast<int>(y) + dy;
        if (px < 0 || py < 0 || px >= image.width || py >= window.pixels_high)
          continue;
        red = IsRouteRed(image.At(px, py));
      }
    }
    if (!red) ++missing;
  }
  // Labels and dots lie over a few of them.
  EXPECT_LT(missing, static_cast<int>(pixels.size()) / 10);
  // And every red pixel is within a few pixels of the path.
  int astray = 0;
  for (int y = 0; y < window.pixels_high; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!IsRouteRed(image.At(x, y))) continue;
      double nearest = 1e9;
      for (const auto& [px, py] : pixels) {
        nearest = std::min(nearest, std::hypot(px - x, py - y));
      }
      if (nearest > 4) ++astray;
    }
  }
  EXPECT_EQ(astray, 0) << "red pixels away from the path";
}

INSTANTIATE_TEST_SUITE_P(
    Routes, RouteRender,
    testing::Values(
        Case{"FourContinents",
             {"LONDON", "NEW YORK JFK", "TOKYO", "SYDNEY"},
             ""},
        // Round the world: a leg leaves the map at its edge.
        Case{"RoundTheWorld",
             {"LONDON", "TOKYO", "HONOLULU", "NEW YORK JFK", "LONDON"},
             ""},
        Case{"NomeTokyo", {"NOME", "TOKYO"}, ""},
        Case{"HonoluluSydney", {"HONOLULU", "SYDNEY"}, ""},
        Case{"NomeTokyoOnTheEllipsoid", {"NOME", "TOKYO", "--model=wgs84"}, ""},
        Case{"Batch",
             {"--batch"},
             "NOME,TOKYO\nHONOLULU,SYDNEY\nLONDON,NEW YORK JFK\n"}),
    [](const testing::TestParamInfo<Case>& row) {
      return std::string(row.param.name);
    });

TEST_F(SvgRender, LandAndSeaWhereTheyBelong) {
  const std::string svg =
      Airdist({"--format=svg", "LONDON", "NEW YORK JFK", "TOKYO", "SYDNEY"});
  const Window window = Window::Of(svg);
  const PngImage image = Render(svg);
  ASSERT_GT(image.width, 0);
  struct Place {
    double longitude, latitude;
    bool land;
  };
  // Inner Australia, the Great Plains, the Pacific, the Atlantic.
  for (const Place& place : {Place{134, -25, true}, Place{-100, 40, true},
                             Place{-140, 10, false}, Place{-45, 35, false}}) {
    double x, y;
    window.Pixel(place.longitude, place.latitude, &x, &y);
    const Rgba& p = image.At(static_cast<int>(x), static_cast<int>(y));
    EXPECT_TRUE(place.land ? Near(p, 0xf1, 0xed, 0xe2)
                           : Near(p, 0xdb, 0xe8, 0xf3))
        << place.longitude << "," << place.latitude << ": " << int{p.r} << " "
        << int{p.g} << " " << int{p.b};
  }
}

TEST_F(SvgRender, NothingDrawnOutsideThePicture) {
  // Cities at the edges of their window, with long names.
  for (const std::vector<std::string>& route :
       {std::vector<std::string>{"NOME", "TOKYO", "HONOLULU", "SYDNEY"},
        std::vector<std::string>{"LONDON", "PARIS", "BRUSSELLS", "AMSTERDAM"},
        std::vector<std::string>{"NEW YORK JFK", "RIO DE JANEIRO"}}) {
    std::vector<std::string> args = route;
    args.push_back("--format=svg");
    std::string svg = Airdist(args);
    // The same picture on a canvas with a 200-pixel margin all round.
    int width = 0, height = 0;
    const size_t at = svg.find("<svg ");
    ASSERT_EQ(std::sscanf(svg.c_str() + svg.find("width=\"", at),
                          "width=\"%d\" height=\"%d\"", &width, &height),
              2);
    const std::string old_box = "viewBox=\"0 0 " + std::to_string(width) + " " +
                                std::to_string(height) + "\"";
    const size_t box = svg.find(old_box);
    ASSERT_NE(box, std::string::npos);
    svg.replace(box, old_box.size(),
                "viewBox=\"-200 -200 " + std::to_string(width + 400) + " " +
                    std::to_string(height + 400) + "\"");
    svg.replace(svg.find("width=\"", at), 0, "");
    const std::string old_size = "width=\"" + std::to_string(width) +
                                 "\" height=\"" + std::to_string(height) + "\"";
    svg.replace(svg.find(old_size, at), old_size.size(),
                "width=\"" + std::to_string(width + 400) + "\" height=\"" +
                    std::to_string(height + 400) + "\"");
    // The background fills only the picture.
    const std::string background = "<rect width=\"100%\" height=\"100%\"";
    svg.replace(svg.find(background), background.size(),
                "<rect width=\"" + std::to_string(width) + "\" height=\"" +
                    std::to_string(height) + "\"");
    const PngImage image = Render(svg);
    ASSERT_EQ(image.width, width + 400);
    int outside = 0, inside = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const bool in =
            x >= 200 && x < 200 + width && y >= 200 && y < 200 + height;
        if (image.At(x, y).a == 0) continue;
        (in ? inside : outside) += 1;
      }
    }
    EXPECT_EQ(outside, 0) << route.front();
    EXPECT_GT(inside, width * height / 2);
  }
}

}  // namespace
}  // namespace airdist
