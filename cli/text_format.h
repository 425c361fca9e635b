// The text format: the dialogue's own report lines. Per leg
//   THE DISTANCE FROM LONDON TO PARIS IS:
//      211.1 STATUTE MILES     183.4 NAUTICAL MILES     339.7 KILOMETERS
// and for a route "TOTAL:" and the same line for the sums. Per row of the
// table the number, the name in 16 columns and the coordinates with their
// hemispheres:
//     167  LONDON            51.5000 N    0.0000 E
#ifndef AIRDIST_CLI_TEXT_FORMAT_H_
#define AIRDIST_CLI_TEXT_FORMAT_H_

#include <array>

#include "cli/writers.h"

namespace airdist {

// The three distances by the dialogue's picture, each with its unit.
Text UnitsLine(const std::array<long double, kDistanceUnits.size()>& values);

class TextLegWriter : public LegWriter {
 public:
  explicit TextLegWriter(ByteSink& sink) : sink_(sink) {}
  void WriteLeg(const Leg& leg) override;
  void WriteTotal(const RouteTotal& total) override;

 private:
  ByteSink& sink_;
};

class TextListWriter : public ListWriter {
 public:
  explicit TextListWriter(ByteSink& sink) : sink_(sink) {}
  void WriteCity(const NumberedCity& city) override;

 private:
  ByteSink& sink_;
};

}  // namespace airdist

#endif  // AIRDIST_CLI_TEXT_FORMAT_H_
