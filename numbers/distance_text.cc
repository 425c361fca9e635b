#include "numbers/distance_text.h"

#include "numbers/number_writer.h"

namespace airdist {

Text FormatDistance(long double distance) {
  // The picture is one field without literals: the number writer gives
  // Picture::FormatNumber's text for it, read from the picture once.
  static const NumberField field = *NumberField::FromPicture(kDistancePicture);
  char text[NumberField::kLongestText];
  return Text(text, static_cast<size_t>(field.Write(distance, text) - text));
}

}  // namespace airdist
