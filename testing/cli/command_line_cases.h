// What the command line's tests expect again and again: the texts of its
// commonest answers, and a case of a run's whole output.
#ifndef AIRDIST_TESTING_CLI_COMMAND_LINE_CASES_H_
#define AIRDIST_TESTING_CLI_COMMAND_LINE_CASES_H_

#include <string>
#include <vector>

namespace airdist {

inline const std::string kLondonParisText =
    "THE DISTANCE FROM LONDON TO PARIS IS:\n"
    "   211.1 STATUTE MILES     183.4 NAUTICAL MILES     339.7 KILOMETERS\n";
inline const std::string kCsvHeader =
    "origin_number,origin,destination_number,destination,arc_degrees,"
    "statute_miles,nautical_miles,kilometers,initial_course,final_course,"
    "model\n";
// A batch's rows: the input line first, the error last.
inline const std::string kBatchCsvHeader =
    "line," + kCsvHeader.substr(0, kCsvHeader.size() - 1) + ",error\n";
inline const std::string kLondonJson =
    R"({"number":167,"name":"LONDON","latitude":51.5,"longitude":0})";
inline const std::string kParisJson =
    R"({"number":218,"name":"PARIS","latitude":48.8441,"longitude":2.3562})";
inline const std::string kRomeJson =
    R"({"number":251,"name":"ROME","latitude":41.8833,"longitude":12.5})";

struct Case {
  const char* name;
  std::vector<std::string> args;
  std::string out;
  int status = 0;
  std::string err = "";
};

}  // namespace airdist

#endif  // AIRDIST_TESTING_CLI_COMMAND_LINE_CASES_H_
