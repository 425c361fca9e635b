// The svg map's texts read back, their boxes from the font's advances the
// writer uses (testing/map): no label meets another, a dot, a degree or
// the map's edge, for a crowded batch, a European route, the whole table
// and a few thousand random routes; and the caption, title and
// description say what is drawn and nothing else.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "testing/cli/command_line_run.h"
#include "testing/map/drawn_map.h"

namespace airdist {
namespace {

// Twenty pairs over the crowded north-east of the United States, Europe
// and the Middle East, and long legs ending at the map's sides.
constexpr const char* kTwentyPairs =
    "NEW YORK JFK,LONDON\nTORONTO,CHICAGO\nWASHINGTON,NEW YORK LGA\n"
    "DALLAS,HOUSTON\nATHENS,TEHERAN\nPERTH,JOHANNESBURG\nTOKYO,SYDNEY\n"
    "LOS ANGELES,HONOLULU\nPARIS,ROME\nMOSCOW,PEKING\nCASABLANCA,BOMBAY\n"
    "RIO DE JANEIRO,CARACAS\nMEXICO CITY,MIAMI\nSAN FRANCISCO,SEATTLE\n"
    "BOSTON,MONTREAL\nSINGAPORE,CALCUTTA\nNOME,ANCHORAGE\nLONDON,MADRID\n"
    "DENVER,ATLANTA\nNEW YORK JFK,TOKYO\n";

const std::vector<std::string> kEurope = {
    "london",     "paris",     "brussells", "amsterdam",
    "luxembourg", "frankfurt", "zurich",    "bern"};

DrawnMap Drawn(std::vector<std::string> args, const std::string& input = "") {
  args.insert(args.begin(), "--format=svg");
  const CommandLineRun run = RunOnStrings(args, input);
  EXPECT_EQ(run.status, 0) << run.err;
  return ReadDrawnMap(run.out);
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

int Count(const DrawnMap& map, const std::string& kind) {
  int count = 0;
  for (const DrawnText& t : map.texts) count += t.kind == kind;
  return count;
}

TEST(MapLabels, TheCrowdedCasesStayApart) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string input;
    size_t places;
  };
  const std::vector<Case> cases = {
      {"twenty pairs", {"--batch"}, kTwentyPairs, 37},
      {"Europe", kEurope, "", 8},
      {"Europe on the ellipsoid",
       {"-mwgs84", "london", "paris", "brussells"},
       "",
       3},
      {"the table", {"--list"}, "", 337},
      {"New York's airports", {"202", "203"}, "", 2},
      {"the README's", {"london", "new york jfk", "tokyo", "sydney"}, "", 4},
  };
  for (const Case& c : cases) {
    const DrawnMap map = Drawn(c.args, c.input);
    ASSERT_GT(map.width, 0) << c.name;
    EXPECT_EQ(map.dots.size(), c.places) << c.name;
    EXPECT_EQ(TextFaults(map), std::vector<std::string>{}) << c.name;
    EXPECT_GT(Count(map, "degree"), 2) << c.name;
    // Each label and number has its halo.
    EXPECT_EQ(map.halos, Count(map, "label") + Count(map, "number")) << c.name;
    if (c.places <= 12) {
      // A small route: every place by name.
      EXPECT_EQ(Count(map, "label"), static_cast<int>(c.places)) << c.name;
    }
  }
}

TEST(MapLabels, TheTwentyPairsNameOrNumberEveryPlace) {
  const DrawnMap map = Drawn({"--batch"}, kTwentyPairs);
  const std::string caption = Joined(map.caption);
  const int numbers = Count(map, "number");
  EXPECT_GE(Count(map, "label") + numbers, 35) << caption;
  EXPECT_NE(caption.find("20 legs in 20 routes, 37 places"), std::string::npos)
      << caption;
  // Every leg's sum: the twenty legs of the csv, added.
  EXPECT_NE(caption.find("all legs: 43825.2 mi \u00b7 38083.1 nmi \u00b7 "
                         "70514.9 km"),
            std::string::npos)
      << caption;
  EXPECT_NE(caption.find("and 10 more legs"), std::string::npos);
  if (numbers > 0) {
    EXPECT_NE(caption.find(std::to_string(numbers) + " numbered"),
              std::string::npos);
    EXPECT_NE(caption.find("\n1 "), std::string::npos) << caption;
  }
  EXPECT_EQ(map.title.substr(0, 50),
            "NEW YORK JFK \u2013 LONDON; TORONTO \u2013 CHICAGO; WASH");
  EXPECT_NE(map.title.find("; and 16 more routes"), std::string::npos);
}

TEST(MapLabels, TheCaptionSaysWhatIsDrawnAndNoMore) {
  const std::string list = Joined(Drawn({"--list"}).caption);
  EXPECT_NE(list.find("337 places; "), std::string::npos) << list;
  EXPECT_NE(list.find(" labelled, those standing most apart first"),
            std::string::npos)
      << list;
  for (const char* absent : {"great circle", "geodesic", " mi ", "leg"}) {
    EXPECT_EQ(list.find(absent), std::string::npos) << absent << "\n" << list;
  }
  EXPECT_NE(list.find("equirectangular; land: Natural Earth 1:110m"),
            std::string::npos);
  EXPECT_EQ(Drawn({"--list"}).title, "337 places");

  const std::string europe = Joined(Drawn(kEurope).caption);
  EXPECT_NE(europe.find("Total: 1049.9 mi"), std::string::npos) << europe;
  EXPECT_NE(europe.find("7 legs, 8 places\n"), std::string::npos) << europe;
  EXPECT_NE(europe.find("great circles on the sphere; equirectangular; "
                        "land: Natural Earth 1:50m"),
            std::string::npos);
  const DrawnMap wgs84 = Drawn({"-mwgs84", "nome", "tokyo"});
  const std::string one = Joined(wgs84.caption);
  EXPECT_NE(one.find("1 leg, 2 places\n"), std::string::npos) << one;
  EXPECT_NE(one.find("geodesics on the WGS84 ellipsoid"), std::string::npos);
  EXPECT_EQ(one.find("great circles"), std::string::npos);
  EXPECT_EQ(one.find("Total"), std::string::npos);
  EXPECT_EQ(wgs84.title, "NOME \u2013 TOKYO");
}

// A short route's view is fitted to it, with the finer coastline: New
// York's airports a degree across, the legs some hundreds of pixels long.
TEST(MapLabels, AShortRouteIsSeenClose) {
  struct Case {
    std::vector<std::string> args;
    double most_degrees;
    const char* land;
  };
  for (const Case& c :
       {Case{{"202", "203"}, 1.01, "1:50m"},
        Case{{"london", "paris"}, 6, "1:50m"}, Case{kEurope, 15, "1:50m"},
        Case{{"london", "tokyo"}, 360, "1:110m"}}) {
    const DrawnMap map = Drawn(c.args);
    EXPECT_LE(map.span_x, c.most_degrees) << c.args[0];
    ASSERT_EQ(map.dots.size(), c.args.size());
    const double apart = std::hypot(map.dots[1].x - map.dots[0].x,
                                    map.dots[1].y - map.dots[0].y);
    EXPECT_GT(apart, 150) << c.args[0];
    EXPECT_NE(Joined(map.caption).find(std::string("Natural Earth ") + c.land),
              std::string::npos)
        << c.args[0];
  }
}

std::string RandomPlace(std::mt19937& random) {
  if (random() % 3 != 0) return std::to_string(1 + random() % 337);
  char text[64];
  // Somewhere on Earth, now and then in a crowd round one spot.
  const double spread = random() % 2 == 0 ? 1 : 90;
  std::uniform_real_distribution<> lat(-spread, spread),
      lon(-2 * spread, 2 * spread);
  std::snprintf(text, sizeof text, "%.4f,%.4f",
                std::max(-90.0, std::min(90.0, 40 + lat(random))), lon(random));
  return text;
}

// A few thousand random routes of 2 to 12 places, table cities and
// positions, on both models.
TEST(MapLabels, RandomRoutesStayApart) {
  std::mt19937 random(25);
  for (int round = 0; round < 2500; ++round) {
    std::vector<std::string> args = {
        random() % 2 ? "-msphere" : "-mwgs84",
        "--points=" + std::to_string(2 + random() % 30), "--"};
    const int places = 2 + static_cast<int>(random() % 11);
    for (int i = 0; i < places; ++i) args.push_back(RandomPlace(random));
    const DrawnMap map = Drawn(args);
    const std::vector<std::string> faults = TextFaults(map);
    ASSERT_EQ(faults, std::vector<std::string>{}) << round << " " << args[3];
    ASSERT_EQ(map.halos, Count(map, "label") + Count(map, "number"));
  }
}

}  // namespace
}  // namespace airdist
