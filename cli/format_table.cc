#include "cli/format_table.h"

#include "formats/csv_format.h"
#include "formats/geojson_format.h"
#include "formats/json_format.h"
#include "formats/text_format.h"
#include "map/svg_format.h"

namespace airdist {

std::unique_ptr<LegWriter> MakeLegWriter(Format format, ByteSink& sink,
                                         const LegLayout& layout) {
  switch (format) {
    case Format::kCsv:
      return std::make_unique<CsvLegWriter>(sink, layout);
    case Format::kJson:
      return std::make_unique<JsonLegWriter>(sink, layout);
    case Format::kGeoJson:
      return std::make_unique<GeoJsonLegWriter>(sink, layout.decimals,
                                                layout.lines);
    case Format::kSvg:
      return std::make_unique<SvgLegWriter>(sink, layout.decimals);
    case Format::kText:
      break;
  }
  return std::make_unique<TextLegWriter>(sink, layout);
}

std::unique_ptr<ListWriter> MakeListWriter(Format format, ByteSink& sink) {
  switch (format) {
    case Format::kCsv:
      return std::make_unique<CsvListWriter>(sink);
    case Format::kJson:
      return std::make_unique<JsonListWriter>(sink);
    case Format::kGeoJson:
      return std::make_unique<GeoJsonListWriter>(sink);
    case Format::kSvg:
      return std::make_unique<SvgListWriter>(sink);
    case Format::kText:
      break;
  }
  return std::make_unique<TextListWriter>(sink);
}

}  // namespace airdist
