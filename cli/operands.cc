#include "cli/operands.h"

#include <utility>

namespace airdist {

std::string TakeOperands(std::vector<std::string> operands, bool file_given,
                         Options& options) {
  switch (options.mode) {
    case Mode::kRoute:
      if (options.explain && operands.size() != 2) {
        return "--explain takes one pair of cities";
      }
      if (operands.empty()) return "no cities given";
      if (operands.size() == 1) return "one city alone; give two or more";
      options.cities = std::move(operands);
      return "";
    case Mode::kDirect:
      if (operands.size() != 3) return "--direct takes PLACE COURSE DISTANCE";
      options.cities = std::move(operands);
      return "";
    case Mode::kMatrix:
      if (!options.matrix_from_batch) {
        if (operands.empty()) return "--matrix takes one or more places";
        options.cities = std::move(operands);
        return "";
      }
      [[fallthrough]];  // the batch's file
    case Mode::kNear:
      if (options.mode == Mode::kNear && !options.near_batch) {
        if (operands.size() != 1) return "--near takes one PLACE";
        options.cities = std::move(operands);
        return "";
      }
      [[fallthrough]];  // its places come as a batch's lines
    case Mode::kBatch:
      if (operands.size() + (file_given ? 1 : 0) > 1) {
        return "--batch reads one file";
      }
      if (!operands.empty()) options.file = operands.front();
      return "";
    case Mode::kList:
      if (operands.size() + (file_given ? 1 : 0) > 1) {
        return "--list takes one prefix";
      }
      if (!operands.empty()) options.prefix = operands.front();
      return "";
    case Mode::kAirports:
      if (operands.size() + (file_given ? 1 : 0) > 1) {
        return "--airports takes one text";
      }
      if (!operands.empty()) options.prefix = operands.front();
      return "";
    case Mode::kHelp:
    case Mode::kVersion:
      break;
  }
  return "";
}

}  // namespace airdist
