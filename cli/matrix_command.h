// The table of distances (--matrix): its places, from the operands or from
// the lines of a batch, and the table written from them, each cell a leg
// measured as every other leg is, so that it reads as a batch's line for
// the same pair would.
#ifndef AIRDIST_CLI_MATRIX_COMMAND_H_
#define AIRDIST_CLI_MATRIX_COMMAND_H_

#include <span>
#include <string>
#include <vector>

#include "cities/city_table.h"
#include "cli/line_reader.h"
#include "cli/options.h"
#include "console/streams.h"
#include "formats/leg.h"
#include "places/city_resolver.h"
#include "places/place.h"
#include "support/status.h"

namespace airdist {

struct MatrixPlaces {
  std::vector<CityRecord> places;  // in order, when all read
  // One for each place that did not read, as it follows "airdist: ",
  // ("line 3: ..." for a batch's line), then a hint or two.
  std::vector<std::string> messages;
  Status status;  // the last failing place's; Ok when all read
};

// The operands, each as the command line reads a CITY or a position; the
// resolver's hints for names split over words after the messages.
MatrixPlaces ReadMatrixOperands(const std::vector<std::string>& texts,
                                const CityTable& table,
                                const CityResolver& resolver);

// A place a line, each line a batch record (blank lines and comments
// skipped; batch_records.h) whose fields, joined again by commas, are the
// place: "51.5,-0.12" is a position, as it is an operand. Every line is
// read, so that every bad one is named. A failure of the reader itself
// is left to its status().
MatrixPlaces ReadMatrixLines(LineReader& reader, PlaceReader& places);

// ReadMatrixLines of `in` when there is one, else ReadMatrixOperands of
// `texts`; a failure of `in`, named `source`, adds "cannot read SOURCE:
// ..." to the messages.
MatrixPlaces ReadMatrixPlaces(const std::vector<std::string>& texts,
                              InputStream* in, const std::string& source,
                              const CityTable& table,
                              const CityResolver& resolver,
                              PlaceReader& places);

// The table of `places` in `options`' format, unit (the first of --units,
// kilometres unless given) and decimals, each cell measured by `meter`
// (on the options' model, with their decimals of courses); stops between
// rows once `out` has failed.
void WriteMatrix(const Options& options, std::span<const CityRecord> places,
                 const LegMeter& meter, OutputStream& out);

}  // namespace airdist

#endif  // AIRDIST_CLI_MATRIX_COMMAND_H_
