#include "cli/list_command.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "cli/command_line.h"
#include "cli/format_table.h"
#include "formats/writers.h"
#include "places/airport_place.h"
#include "places/message_text.h"

namespace airdist {

int RunList(const std::string& prefix, Format format,
            const CityResolver& resolver, const CityTable& table,
            const std::function<void(const std::string&)>& error,
            OutputStream& out) {
  const std::vector<int16_t> rows = resolver.WithPrefix(prefix);
  // Nothing on standard output, not even a header, when nothing matches.
  if (rows.empty()) {
    error("no city begins with " + QuotedForMessage(prefix));
    return kStatusFailed;
  }
  const std::unique_ptr<ListWriter> writer = MakeListWriter(format, out);
  writer->Begin();
  for (const int16_t n : rows) writer->WriteCity(table.Record(n));
  writer->End();
  return kStatusDone;
}

int RunAirports(const std::string& text, Format format,
                const std::function<void(const std::string&)>& error,
                OutputStream& out) {
  const std::vector<int> found = AirportsMatching(text);
  if (found.empty()) {
    error("no airport's code, name or city holds " + QuotedForMessage(text));
    return kStatusFailed;
  }
  const std::unique_ptr<ListWriter> writer = MakeListWriter(format, out);
  writer->BeginAirports();
  for (const int i : found) writer->WriteCity(AirportRecord(i));
  writer->End();
  return kStatusDone;
}

}  // namespace airdist
