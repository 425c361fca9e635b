#include "formats/places_drawn.h"

#include <gtest/gtest.h>

namespace airdist {
namespace {

TEST(PlacesDrawnTest, EachPlaceComesFirstOnce) {
  const CityRecord london{"LONDON", 51.5f, 0, 167};
  const CityRecord london_again{"LONDON", 51.5f, 0, 167};
  const CityRecord paris{"PARIS", 48.8441f, -2.3562f, 218};
  constexpr PlaceKind kPosition = PlaceKind::kPosition;
  const CityRecord position{"51.5,0", 51.5f, 0, 0, kPosition};
  const CityRecord written_apart{"51.5N 0E", 51.5f, -0.0f, 0, kPosition};
  const CityRecord other{"10,10", 10, -10, 0, kPosition};
  PlacesDrawn drawn;
  const struct {
    const CityRecord* city;
    bool first;
  } kComing[] = {
      {&london, true},    {&paris, true},  {&london_again, false},
      {&position, true},  {&other, true},  {&written_apart, false},
      {&position, false}, {&paris, false}, {&other, false},
  };
  for (const auto& c : kComing) {
    EXPECT_EQ(drawn.First(*c.city), c.first) << c.city->name;
  }
}

}  // namespace
}  // namespace airdist
