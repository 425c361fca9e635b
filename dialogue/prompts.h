// The texts the dialogue asks with, and the line it gives when no city is
// chosen: once, for the program and for the tests that read its screen.
// A prompt asked with a question mark shows as its text then "? "
// (console_input.h).
#ifndef AIRDIST_DIALOGUE_PROMPTS_H_
#define AIRDIST_DIALOGUE_PROMPTS_H_

#include <string_view>

namespace airdist {

// Asked with a question mark.
inline constexpr std::string_view kOriginPrompt = "TYPE IN CITY OF ORIGIN ";
inline constexpr std::string_view kDestinationPrompt =
    "TYPE IN DESTINATION CITY NAME ";
// The line above the choice's prompt, and the prompt, asked with a
// question mark.
inline constexpr std::string_view kChooseLine =
    "CHOOSE THE NUMBER OF THE CITY YOU WANT";
inline constexpr std::string_view kChoicePrompt = "ENTER 0, TO QUIT";
// Asked without a question mark: it has its own.
inline constexpr std::string_view kRunAgainPrompt = "RUN AGAIN? ";
inline constexpr std::string_view kNoCitySelected = "NO CITY SELECTED";

}  // namespace airdist

#endif  // AIRDIST_DIALOGUE_PROMPTS_H_
