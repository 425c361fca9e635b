// A place written as a position rather than as a row of the table:
// two angles (angle_text.h), latitude first unless hemisphere letters say
// otherwise: "51.4775,-0.4614", "1e-05,0.5", "51.4775N 0.4614W",
// "51°28'39\"N 0°27'41\"W", "51:28:39N 0:27:41W". A position becomes a
// record of kind kPosition: its degrees rounded to singles as the
// table's are, so that on the sphere it measures as a row at the same
// stored position does.
#ifndef AIRDIST_PLACES_POSITION_TEXT_H_
#define AIRDIST_PLACES_POSITION_TEXT_H_

#include <optional>
#include <string>
#include <string_view>

#include "cities/city_table.h"
#include "support/status.h"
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
  // Ok when read; else Failed, and why not, as a message follows the caller's
  // naming of the field: "'51.5' is not a position: give a latitude and
  // a longitude, as 51.4775,-0.4614 or 51.4775N 0.4614W", "'91,0' is not
  // a position: latitude 91 not in -90..90", "'51+30,3' is not a
  // position: latitude 51+30 has a sign inside", "'51N,0N' is not a
  // position: both 51N and 0N are latitudes"; the field is named by the
  // part the reader gives it, the angle quoted as written (see ReadAngle
  // for the faults).
  Status status;
};

// Reads `text`, blanks and tabs around it ignored, as a position. Its two
// angles are split at its one comma (blanks and tabs around the comma
// ignored), or, without a comma, at the one run of blanks and tabs
// between them; each is read by ReadAngle. By default the first is the
// latitude; a hemisphere letter (N and S, E and W) on either decides, and
// two letters of one kind are refused. The latitude must lie in -90 to
// 90, the longitude in -180 to 180, as doubles (so 1e400 is out of range
// and 1e-400 is 0). Leaves the floating-point status flags as it found
// them.
// A plain decimal pair, "[-]D[.D],[-]D[.D]" (blanks around the comma, or
// a run of blanks in its place, allowed), the batch's common case, is read
// by a shorter path to the same bits (ReadPlainPosition).
PositionReading ReadPosition(std::string_view text);

// The position of `text` when it is a plain decimal pair within range, the
// same doubles ReadPositionByGrammar gives; none for any other text.
std::optional<GeoPosition> ReadPlainPosition(std::string_view text);

// ReadPosition without the plain path, whatever the text: the oracle of
// ReadPlainPosition.
PositionReading ReadPositionByGrammar(std::string_view text);

// A decoded position as a row keeps its place: each degree rounded to the
// nearest single, the longitude turned west positive, no -0 (a zero is
// stored +0); of kind kPosition, number 0; the name its PositionName. The
// text of a row's csv position ("51.5,0") reads back through ReadPosition
// to the row's stored singles, bit for bit.
CityRecord PositionRecord(const GeoPosition& position);

// The position of a record as normalised text, north and east positive,
// each the shortest decimal that reads back as the stored single:
// "51.4775,-0.4614", "0,180".
Text PositionName(const CityRecord& record);

}  // namespace airdist

#endif  // AIRDIST_PLACES_POSITION_TEXT_H_
