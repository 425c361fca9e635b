// A fast writer of numbers by a one-field picture, for the command line's
// output of many numbers: the same texts as Picture::FormatNumber gives
// for a picture that is one field and no literals, written straight into
// the caller's buffer. The field is read from the picture once; a number
// costs the digit step in long double and then integer work only.
#ifndef AIRDIST_NUMBERS_NUMBER_WRITER_H_
#define AIRDIST_NUMBERS_NUMBER_WRITER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "support/rounding_margin.h"

namespace airdist {

// The magnitude as significand x 10^exponent, the significand of 16 digits
// (17 when rounding reaches 10^16), or the exact whole number with
// exponent 0 below 10^16 (in practice below 2^52). Zero, magnitudes too
// small to be normal, infinities and NaNs give significand 0, exponent 0,
// not negative.
struct DecimalSignificand {
  uint64_t significand = 0;
  int exponent = 0;
  bool negative = false;  // never set for a zero significand
};

// The digits of DecimalDigits (numbers/picture.h) as an integer: the same
// long double operations in the same order, so DecimalDigits(v).digits is
// the decimal text of SixteenDigits(v).significand and the exponents
// agree. Three steps take a cheaper road to the same value: powers of ten
// outside 10^0..10^18 come from a table filled by PowerOfTen itself (the
// value it returns in the default rounding mode, the only one the program
// uses); the binary exponent, the sign and the conversions of whole
// numbers to integers are read from the 80-bit fields of normal
// encodings; truncl(x) == x is asked as rintl(x) == x.
DecimalSignificand SixteenDigits(long double value);

// The margin of NumberField::NearWholeInDouble (support/rounding_margin.h),
// relative to the scaled double. The budget: the 16 digits the picture
// rounds lie within half a unit of their 16th, 5.0e-16 of the value (the
// long double steps that make them add a few 2^-64); the value's double
// and its product with the place scale each add 2^-53: E < 7.3e-16. The
// ends' rounding adds 2^-53, HalfUp's 2^-52: 1.06e-15 in all, under 2^-49
// (1.78e-15).
inline constexpr double kNearWholeMargin = 0x1p-49;

// One number field: a run of "#", "," and at most one ".", as a picture
// reads it. Cheap to copy; keep one per picture and write many numbers.
class NumberField {
 public:
  // The room Write and WriteUnpadded need at `out`: a text is at most 264
  // characters (a field is at most 255 wide, its text at most two wider,
  // "-" and a "0" before a field without integer positions; an overflow
  // form about 27), and short runs of digits are copied 16 bytes at a
  // time, so up to 16 bytes after the text's end may be written over.
  static constexpr size_t kLongestText = 264 + 16;

  // The field of `picture` (its first 255 characters, as SetPicture keeps
  // them) when it is exactly one field without literals; otherwise none.
  static std::optional<NumberField> FromPicture(std::string_view picture);

  // The field of FixedDecimals (cli/figures.h): 15 integer positions, no
  // grouping, a point and `places` decimal places (0 to 239).
  static constexpr NumberField Fixed(int places);

  // The field of FixedDecimals without decimals: 15 integer positions, no
  // grouping, no point ("3461").
  static constexpr NumberField Whole();

  // Writes the text Picture::FormatNumber gives for `value` by a picture of
  // this field alone, right-aligned in the field's width, and returns the
  // end of what it wrote. `out` must have room for kLongestText.
  char* Write(long double value, char* out) const;

  // The same text without the blanks that align it on the right, as
  // FixedDecimals gives it: "3461.4", "-0.5".
  char* WriteUnpadded(long double value, char* out) const;

  // The text of the whole number `n` x 10^-places, unpadded, as
  // WriteUnpadded writes a value with those digits: "0.5" for 5 at one
  // place. `n` must have at most integer_positions() digits before the
  // places, and at most 20 digits in all.
  char* WriteScaled(uint64_t n, char* out) const {
    return WriteScaledWhole(n, false, out);
  }

  // The fast path of Write and WriteUnpadded: the value x 10^places
  // rounded half up on its 16 significant digits, as the picture rounds
  // it, where the double of the value, scaled, decides it by `margin`
  // (relative to the scaled double). None where it does not; and without
  // looking for a field with grouping or more than 9 places, a value
  // outside 0 to below 10^14, or a whole number too wide for the integer
  // positions (the overflow form). The margin is a parameter for the
  // tests, which show a quarter of it failing.
  std::optional<uint64_t> NearWholeInDouble(
      long double value, double margin = kNearWholeMargin) const;
  // The same for a value given as the double nearest it (or within an ulp
  // of it: the budget of kNearWholeMargin counts the value's double within
  // 2^-53 of it), sparing extended arithmetic.
  std::optional<uint64_t> NearWholeOfDouble(
      double value, double margin = kNearWholeMargin) const;

  int integer_positions() const { return integer_positions_; }
  int decimal_places() const { return decimal_places_; }
  int width() const { return width_; }
  bool grouping() const { return grouping_; }
  bool has_point() const { return has_point_; }

 private:
  char* WriteText(long double value, bool pad, char* out) const;
  char* WriteScaledWhole(uint64_t n, bool pad, char* out) const;
  // WriteUnpadded where NearWholeInDouble does not decide.
  char* WriteUnpaddedExtended(long double value, char* out) const;

  int integer_positions_ = 0;
  int decimal_places_ = 0;
  int width_ = 0;
  bool grouping_ = false;
  bool has_point_ = false;
};

// Inline: a long double crosses a call through memory.
inline std::optional<uint64_t> NumberField::NearWholeInDouble(
    long double value, double margin) const {
  if (!(value >= 0 && value < 1e14L)) return std::nullopt;
  return NearWholeOfDouble(static_cast<double>(value), margin);
}

inline std::optional<uint64_t> NumberField::NearWholeOfDouble(
    double value, double margin) const {
  static constexpr double kScales[] = {1e0, 1e1, 1e2, 1e3, 1e4,
                                       1e5, 1e6, 1e7, 1e8, 1e9};
  static constexpr uint64_t kPowers[] = {1,
                                         10,
                                         100,
                                         1000,
                                         10000,
                                         100000,
                                         1000000,
                                         10000000,
                                         100000000,
                                         1000000000,
                                         10000000000,
                                         100000000000,
                                         1000000000000,
                                         10000000000000,
                                         100000000000000};
  if (grouping_ || decimal_places_ > 9) return std::nullopt;
  if (!(value >= 0 && value < 1e14)) return std::nullopt;
  const double scaled = value * kScales[decimal_places_];
  if (!(scaled < 0x1p52)) return std::nullopt;
  uint64_t low;
  if (!RoundedAlike(scaled, scaled * margin, HalfUp, low)) return std::nullopt;
  // Below 10^14, at most 15 integer digits: a narrower field may not hold
  // them.
  if (integer_positions_ < 15 &&
      low / kPowers[decimal_places_] >= kPowers[integer_positions_]) {
    return std::nullopt;
  }
  return low;
}

inline char* NumberField::WriteUnpadded(long double value, char* out) const {
  if (const std::optional<uint64_t> whole =
          NearWholeInDouble(value, kNearWholeMargin)) {
    return WriteScaledWhole(*whole, false, out);
  }
  return WriteUnpaddedExtended(value, out);
}

// Inline, so that a caller makes its field on the spot.
constexpr NumberField NumberField::Fixed(int places) {
  NumberField field;
  field.integer_positions_ = 15;
  field.decimal_places_ = places;
  field.width_ = 16 + places;
  field.has_point_ = true;
  return field;
}

constexpr NumberField NumberField::Whole() {
  NumberField field;
  field.integer_positions_ = 15;
  field.width_ = 15;
  return field;
}

}  // namespace airdist

#endif  // AIRDIST_NUMBERS_NUMBER_WRITER_H_
