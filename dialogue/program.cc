#include "dialogue/program.h"

#include <cstddef>
#include <cstdint>
#include <optional>

#include "cities/city_table.h"
#include "console/console_input.h"
#include "console/console_output.h"
#include "dialogue/city_lookup.h"
#include "dialogue/distance_report.h"
#include "dialogue/error_report.h"
#include "dialogue/prepared_cities.h"
#include "dialogue/prompts.h"
#include "distance/sphere.h"
#include "support/run_time_error.h"

namespace airdist {
namespace {

void PrintOpeningLines(ConsoleOutput& out) {
  for (int i = 0; i < 3; ++i) out.EndOfLine();
  out.StringItem("AIRLINE DISTANCES BETWEEN CITIES");
  out.EndOfLine();
  out.StringItem("PLEASE WAIT FOR ARRAYS TO BE SET UP.");
  out.EndOfLine();
  out.EndOfLine();
  out.EndOfLine();
  out.StringItem("If you are not sure of the spelling of a city,");
  out.EndOfLine();
  out.StringItem("type in only the first letters of which you are confident.");
  out.EndOfLine();
}

class MainLoop {
 public:
  MainLoop(ConsoleOutput& out, ConsoleInput& in, const CityTable& table,
           const LetterIndex& letter_index, const AngleConstants& angles)
      : out_(out),
        in_(in),
        table_(table),
        angles_(angles),
        lookup_(table, letter_index, out, in) {}

  // False when the input ended.
  bool Run() {
    do {
      out_.EndOfLine();
      const Asked origin = AskForCity(kOriginPrompt, origin_, kOriginChecks);
      if (origin == Asked::kInputEnded) return false;
      if (origin == Asked::kChosen) {
        out_.EndOfLine();
        const Asked destination =
            AskForCity(kDestinationPrompt, destination_, kDestinationChecks);
        if (destination == Asked::kInputEnded) return false;
        if (destination == Asked::kChosen) {
          DistanceReport(origin_, destination_, angles_, out_);
        }
      }
      if (!Ask(kRunAgainPrompt, false)) return false;
    } while (TextEquals(
        LeftPart(typed_text_, 1, ErrorPosition::kRunAgainAnswer), "Y"));
    return true;
  }

 private:
  enum class Asked { kChosen, kNone, kInputEnded };

  // False when the input ended.
  bool Ask(std::string_view prompt, bool withQuestionMark) {
    if (!in_.PromptAndRead(prompt, withQuestionMark)) return false;
    typed_text_ = UpperCase(in_.TakeTextField());
    return true;
  }

  // Asks for a city and keeps it in `city`; kNone (after "NO CITY
  // SELECTED" and an empty line) when none was chosen.
  Asked AskForCity(std::string_view prompt, ReportedCity& city,
                   const RadianChecks& checks) {
    if (!Ask(prompt, true)) return Asked::kInputEnded;
    const std::optional<int16_t> number = lookup_.LookupCity(typed_text_);
    if (!number) return Asked::kInputEnded;
    if (*number <= 0) {
      out_.StringItem(kNoCitySelected);
      out_.EndOfLine();
      out_.EndOfLine();
      return Asked::kNone;
    }
    const size_t n = static_cast<size_t>(*number);
    const RadianPosition radians = CityInRadians(
        {table_.latitudes[n], table_.longitudes[n]}, angles_, checks);
    city = {prepared_.Prepare(*number, radians), table_.names[n]};
    return Asked::kChosen;
  }

  ConsoleOutput& out_;
  ConsoleInput& in_;
  const CityTable& table_;
  const AngleConstants& angles_;
  CityLookup lookup_;
  PreparedCities prepared_;
  Text typed_text_;
  ReportedCity origin_;  // its name a view of the table's
  ReportedCity destination_;
};

}  // namespace

int ExitStatus(RunOutcome outcome) {
  return outcome == RunOutcome::kRunTimeError ? 1 : 0;
}

RunOutcome RunProgram(KeySource& keys, ByteSink& screen) {
  ResetArithmetic();
  ConsoleOutput out(screen);
  ConsoleInput in(out, keys);
  try {
    const AngleConstants angles = ComputeAngleConstants();
    PrintOpeningLines(out);
    const BuiltInCities& cities = LoadBuiltInCities();
    if (!MainLoop(out, in, cities.table, cities.letter_index, angles).Run()) {
      return RunOutcome::kInputEnded;  // nothing more is printed
    }
    return RunOutcome::kNormalEnd;
  } catch (const RunTimeError& error) {
    try {
      ErrorReport(out, error);
    } catch (const OutputLost&) {
      // The run failed all the same.
    }
    return RunOutcome::kRunTimeError;
  } catch (const OutputLost&) {
    return RunOutcome::kOutputLost;
  }
}

}  // namespace airdist
