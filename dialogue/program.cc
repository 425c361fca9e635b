#include "dialogue/program.h"

#include "cities/city_table.h"
#include "console/console_input.h"
#include "console/console_output.h"
#include "dialogue/city_lookup.h"
#include "dialogue/distance_report.h"
#include "dialogue/error_report.h"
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

  void Run() {
    do {
      out_.EndOfLine();
      if (AskForCity(kOriginPrompt, origin_, kOriginChecks)) {
        out_.EndOfLine();
        if (AskForCity(kDestinationPrompt, destination_, kDestinationChecks)) {
          DistanceReport(origin_, destination_, angles_, out_);
        }
      }
      Ask(kRunAgainPrompt, false);
    } while (TextEquals(
        LeftPart(typed_text_, 1, ErrorPosition::kRunAgainAnswer), "Y"));
  }

 private:
  void Ask(std::string_view prompt, bool withQuestionMark) {
    in_.PromptAndRead(prompt, withQuestionMark);
    typed_text_ = UpperCase(in_.TakeTextField());
  }

  // Asks for a city and keeps it in `city`; false (after "NO CITY
  // SELECTED" and an empty line) when none was chosen.
  bool AskForCity(std::string_view prompt, ChosenCity& city,
                  const RadianChecks& checks) {
    Ask(prompt, true);
    const int16_t number = lookup_.LookupCity(typed_text_);
    if (number <= 0) {
      out_.StringItem(kNoCitySelected);
      out_.EndOfLine();
      out_.EndOfLine();
      return false;
    }
    const CityRecord record = table_.Record(number);
    city = {CityInRadians(record.Stored(), angles_, checks), record.name};
    return true;
  }

  ConsoleOutput& out_;
  ConsoleInput& in_;
  const CityTable& table_;
  const AngleConstants& angles_;
  CityLookup lookup_;
  Text typed_text_;
  ChosenCity origin_;
  ChosenCity destination_;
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
    MainLoop(out, in, cities.table, cities.letter_index, angles).Run();
    return RunOutcome::kNormalEnd;
  } catch (const RunTimeError& error) {
    try {
      ErrorReport(out, error);
    } catch (const OutputLost&) {
      // The run failed all the same.
    }
    return RunOutcome::kRunTimeError;
  } catch (const InputEnded&) {
    return RunOutcome::kInputEnded;  // nothing more is printed
  } catch (const OutputLost&) {
    return RunOutcome::kOutputLost;
  }
}

}  // namespace airdist
