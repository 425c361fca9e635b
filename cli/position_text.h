// A place written as a position rather than as a row of the table:
// decimal degrees "51.4775,-0.4614" (latitude first, north and east
// positive), hemisphere letters "51.4775N 0.4614W", degrees, minutes and
// seconds "51°28'39\"N 0°27'41\"W" or "51:28:39N 0:27:41W", decoded by
// GeographicLib's DMS::DecodeLatLon. A position becomes a row-like record
// (number 0): its degrees rounded to singles as the table's are, so that
// on the sphere it measures as a row at the same stored position does.
#ifndef AIRDIST_CLI_POSITION_TEXT_H_
#define AIRDIST_CLI_POSITION_TEXT_H_

#include <optional>
#include <string>
#include <string_view>

#include "cities/city_table.h"
#include "support/text.h"

namespace airdist {

// Whether `text` is to be read as a position rather than given to the
// CityResolver: true when, blanks and tabs around it ignored, it holds a
// digit 0 to 9 and is not digits alone, with or without one '#' before
// them. No name of the table holds a digit (a name is letters, blanks, '.'
// and '-'), so neither does any prefix of one, and digits alone are a
// CityNumber: the rule never takes a name, a prefix or a number away.
// "51.5,0", "-5", "5n" and "LONDON2" are positions (the last two
// malformed); "167", "#167", "999" and "LONDON" are not.
bool LooksLikePosition(std::string_view text);

struct PositionReading {
  // Filled when read: see PositionRecord.
  CityRecord place;
  // Empty when read; else why not, as a message follows the caller's
  // naming of the field: "'51.5' is not a position: give a latitude and
  // a longitude, as 51.4775,-0.4614 or 51.4775N 0.4614W", "'91,0' is not
  // a position: latitude 91d not in [-90d, 90d]".
  std::string error;
};

// Reads `text`, blanks and tabs around it ignored, as a position. Its two
// angles are split at its one comma (blanks around the comma ignored), or,
// without a comma, at the one run of blanks and tabs between them; each
// is anything DMS::Decode takes. By default the first is the latitude;
// hemisphere letters (N and S, E and W) decide when given. The latitude
// must lie in -90 to 90, the longitude in -180 to 180, both finite.
// Leaves the floating-point status flags as it found them.
// A plain decimal pair, "[-]D[.D],[-]D[.D]" (blanks around the comma, or
// a run of blanks in its place, allowed), the batch's common case, is read
// without the library but to the same bits (ReadPlainPosition).
PositionReading ReadPosition(std::string_view text);

// The position of `text` when it is a plain decimal pair within range, the
// same doubles DMS::DecodeLatLon gives; none for any other text, which
// only the library reads.
std::optional<GeoPosition> ReadPlainPosition(std::string_view text);

// ReadPosition by DMS::DecodeLatLon alone, whatever the text: the oracle
// of ReadPlainPosition.
PositionReading ReadPositionByDms(std::string_view text);

// A decoded position as a row keeps its place: each degree rounded to the
// nearest single, the longitude turned west positive, no -0 (a zero is
// stored +0); number 0; the name its PositionName. The text of a row's
// csv position ("51.5,0") reads back through ReadPosition to the row's
// stored singles, bit for bit.
CityRecord PositionRecord(const GeoPosition& position);

// The position of a record as normalised text, north and east positive,
// each the shortest decimal that reads back as the stored single:
// "51.4775,-0.4614", "0,180".
Text PositionName(const CityRecord& record);

}  // namespace airdist

#endif  // AIRDIST_CLI_POSITION_TEXT_H_
