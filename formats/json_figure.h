// The json format's numbers: a figure's decimal text, or a point's degree,
// as the JSON value it is written as.
#ifndef AIRDIST_FORMATS_JSON_FIGURE_H_
#define AIRDIST_FORMATS_JSON_FIGURE_H_

#include <nlohmann/json_fwd.hpp>

#include "support/text.h"

namespace airdist {

// The number that JsonText writes as `text`, a figure's decimal text;
// whole degrees are written without a fraction ("longitude":0).
nlohmann::ordered_json FigureNumber(const Text& text);

// A degree of a point along a leg as a number: the shortest decimal of the
// single nearest it, the table's own precision (under 2 m); never -0.
nlohmann::ordered_json PointDegrees(double degrees);

// The number a figure's decimal text `text` (FixedDecimals of `places`)
// is as a JSON value, written by JsonText: "3461.4", "50.08" for
// "50.0800", "0.0".
Text FigureJson(const Text& text);

// FigureJson(text) in place of a FixedDecimals text of 0 to 9 places at
// [text, end), which has room for 32 bytes at `text`; returns the new end.
// Without a JSON value for the ranges of the figures (none below 10^15;
// four places below 360; other places below 100000 and not below 10^-4: a
// test holds every text of one and four places to FigureJson, and samples
// of the others); other texts go through FigureJson.
char* FigureJsonInPlace(char* text, char* end, int places);

}  // namespace airdist

#endif  // AIRDIST_FORMATS_JSON_FIGURE_H_
