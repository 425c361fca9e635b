// The operands of --direct PLACE COURSE DISTANCE read into what the direct
// problem takes.
#ifndef AIRDIST_CLI_DIRECT_COMMAND_H_
#define AIRDIST_CLI_DIRECT_COMMAND_H_

#include <string>
#include <vector>

#include "cities/city_table.h"
#include "distance/direct.h"
#include "places/city_resolver.h"

namespace airdist {

struct DirectRequest {
  CityRecord place;        // a row or a position (place.h)
  long double course = 0;  // degrees true, 0 <= course < 360
  Length length;
  // Empty when all three were read; else a message for each that was not,
  // in their order, as they follow "airdist: ".
  std::vector<std::string> errors;
};

// Reads the three `operands` (there must be three): the place as ReadPlace,
// the course as ReadCourse, the distance as ReadLength.
DirectRequest ReadDirectRequest(const CityTable& table,
                                const CityResolver& resolver,
                                const std::vector<std::string>& operands);

}  // namespace airdist

#endif  // AIRDIST_CLI_DIRECT_COMMAND_H_
