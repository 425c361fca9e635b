#include "cli/options.h"

#include <string>
#include <utility>
#include <vector>

#include "cli/argument_scan.h"
#include "cli/operands.h"
#include "cli/option_rules.h"
#include "reports/direct_format.h"

namespace airdist {

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  Scan scan = ScanArguments(args);
  ParsedOptions parsed{std::move(scan.options), std::move(scan.status)};
  if (!parsed.status.ok()) return parsed;
  Options& options = parsed.options;
  // Help and the version ask for nothing else: what goes with what, and
  // the operands, are not looked at.
  if (scan.asked != Mode::kRoute) {
    options.mode = scan.asked;
    return parsed;
  }
  if (std::string broken = BrokenRule(scan.seen); !broken.empty()) {
    parsed.status = Status::Usage(std::move(broken));
    return parsed;
  }
  // A step in kilometres is kept as given; another unit is turned into
  // kilometres by the model's factors.
  options.step_kilometers =
      scan.step.unit == LengthUnit::kKilometers
          ? static_cast<double>(scan.step.value)
          : static_cast<double>(DirectKilometers(options.model, scan.step));
  if (scan.seen.batch) options.mode = Mode::kBatch;
  if (scan.seen.list) options.mode = Mode::kList;
  if (scan.seen.airports) options.mode = Mode::kAirports;
  if (scan.seen.direct) options.mode = Mode::kDirect;
  if (scan.seen.matrix) {
    options.mode = Mode::kMatrix;
    options.matrix_from_batch = scan.seen.batch;
  }
  if (scan.seen.near) {
    options.near_batch = scan.seen.batch;
    options.mode = Mode::kNear;
  }
  if (std::string wrong =
          TakeOperands(std::move(scan.operands), scan.value_given, options);
      !wrong.empty()) {
    parsed.status = Status::Usage(std::move(wrong));
  }
  return parsed;
}

}  // namespace airdist
