// The writers of each format, made for the command line: the one place
// that knows every format's writer, the svg's among them.
#ifndef AIRDIST_CLI_FORMAT_TABLE_H_
#define AIRDIST_CLI_FORMAT_TABLE_H_

#include <memory>

#include "console/byte_sink.h"
#include "formats/writers.h"

namespace airdist {

// Writers into `sink`, which must outlive them. The geojson and svg formats
// always draw the points and the table as a point for each row.
std::unique_ptr<LegWriter> MakeLegWriter(Format format, ByteSink& sink,
                                         const LegLayout& layout = {});
std::unique_ptr<ListWriter> MakeListWriter(Format format, ByteSink& sink);

}  // namespace airdist

#endif  // AIRDIST_CLI_FORMAT_TABLE_H_
