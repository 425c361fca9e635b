#include "cli/format_table.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "formats/csv_format.h"
#include "formats/geojson_format.h"
#include "formats/json_format.h"
#include "formats/text_format.h"
#include "map/svg_format.h"

namespace airdist {
namespace {

// A writer that takes the layout whole.
template <typename Writer>
std::unique_ptr<LegWriter> LaidOut(ByteSink& sink, const LegLayout& layout) {
  return std::make_unique<Writer>(sink, layout);
}

template <typename Writer>
std::unique_ptr<ListWriter> Listing(ByteSink& sink) {
  return std::make_unique<Writer>(sink);
}

constexpr std::array kRows = {
    FormatRow{Format::kText, "text", false, LaidOut<TextLegWriter>,
              Listing<TextListWriter>, WriteDirectText, true, WriteMatrixText,
              nullptr},
    FormatRow{Format::kCsv, "csv", false, LaidOut<CsvLegWriter>,
              Listing<CsvListWriter>, WriteDirectCsv, true, WriteMatrixCsv,
              MakeCsvFastRows},
    FormatRow{Format::kJson, "json", false, LaidOut<JsonLegWriter>,
              Listing<JsonListWriter>, WriteDirectJson, true, WriteMatrixJson,
              MakeJsonFastRows},
    FormatRow{Format::kGeoJson, "geojson", true,
              [](ByteSink& sink,
                 const LegLayout& layout) -> std::unique_ptr<LegWriter> {
                return std::make_unique<GeoJsonLegWriter>(sink, layout.decimals,
                                                          layout.lines);
              },
              Listing<GeoJsonListWriter>, WriteDirectGeoJson, false, nullptr,
              nullptr},
    // The direct problem's way has no map to be drawn on.
    FormatRow{Format::kSvg, "svg", true,
              [](ByteSink& sink,
                 const LegLayout& layout) -> std::unique_ptr<LegWriter> {
                return std::make_unique<SvgLegWriter>(sink, layout.decimals);
              },
              Listing<SvgListWriter>, nullptr, false, nullptr, nullptr},
};

// Every enumerator, so that -Wswitch stops a new one at this file, where
// the static_assert below then wants its row.
constexpr bool Enumerated(Format format) {
  switch (format) {
    case Format::kText:
    case Format::kCsv:
    case Format::kJson:
    case Format::kGeoJson:
    case Format::kSvg:
      return true;
  }
  return false;
}

// RowOf indexes the rows by the enumerator.
constexpr bool OneRowEachInOrder() {
  for (size_t i = 0; i < kRows.size(); ++i) {
    if (kRows[i].format != static_cast<Format>(i)) return false;
  }
  return !Enumerated(static_cast<Format>(kRows.size()));
}
static_assert(OneRowEachInOrder());

}  // namespace

std::span<const FormatRow> FormatRows() { return kRows; }

const FormatRow& RowOf(Format format) {
  return kRows[static_cast<size_t>(format)];
}

const FormatRow* FindFormat(std::string_view name) {
  const auto found =
      std::find_if(kRows.begin(), kRows.end(),
                   [name](const FormatRow& row) { return row.name == name; });
  return found == kRows.end() ? nullptr : &*found;
}

std::string FormatNames(bool (*keep)(const FormatRow& row)) {
  std::vector<std::string_view> names;
  for (const FormatRow& row : kRows) {
    if (keep(row)) names.push_back(row.name);
  }
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

std::unique_ptr<LegWriter> MakeLegWriter(Format format, ByteSink& sink,
                                         const LegLayout& layout) {
  return RowOf(format).make_leg_writer(sink, layout);
}

std::unique_ptr<ListWriter> MakeListWriter(Format format, ByteSink& sink) {
  return RowOf(format).make_list_writer(sink);
}

}  // namespace airdist
