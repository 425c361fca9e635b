// The text of a number item as the screen prints it, shared by the
// console's number items and the pictures' overflow form.
#ifndef AIRDIST_NUMBERS_NUMBER_ITEM_H_
#define AIRDIST_NUMBERS_NUMBER_ITEM_H_

#include "support/text.h"

namespace airdist {

// The text of a number item: a blank (or "-" for a negative value), the
// digits, a blank. Whole numbers up to 2^52 - 1 in magnitude are written
// exactly; any other value gets up to 16 significant digits.
Text NumberText(long double value);

}  // namespace airdist

#endif  // AIRDIST_NUMBERS_NUMBER_ITEM_H_
