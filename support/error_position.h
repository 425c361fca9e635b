// Every place in the program at which a run-time error can be detected,
// each with its own fixed number: the number shown after "at pgm-ctr:".
// A number, once given, is never reused for another place.
#ifndef AIRDIST_SUPPORT_ERROR_POSITION_H_
#define AIRDIST_SUPPORT_ERROR_POSITION_H_

namespace airdist {

enum class ErrorPosition : int {
  // Angle constants, computed at start.
  kTwoPi = 110,
  kDegreesPerRadian = 120,
  // Table fill.
  kFillLatitude = 210,
  kFillLongitude = 220,
  kFillLetterIndex = 230,
  // Main loop.
  kOriginLatitude = 310,
  kOriginLongitude = 315,
  kDestinationLatitude = 320,
  kDestinationLongitude = 325,
  kRunAgainAnswer = 330,
  // City lookup.
  kLookupLetter = 410,
  kMatchPrefix = 420,
  kChooseCityNumber = 430,
  // Distance report.
  kCentralCosine = 510,
  kArcDegrees = 520,
  kStatuteMiles = 530,
  kNauticalMiles = 540,
  kKilometers = 550,
  // Console input.
  kTextField = 610,
};

}  // namespace airdist

#endif  // AIRDIST_SUPPORT_ERROR_POSITION_H_
