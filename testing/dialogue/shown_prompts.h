// What the screen shows of each of the dialogue's prompts (prompts.h)
// while it waits for the answer: the prompt's text and the "? " the
// console adds, the choice's prompt on the line below its line.
#ifndef AIRDIST_TESTING_DIALOGUE_SHOWN_PROMPTS_H_
#define AIRDIST_TESTING_DIALOGUE_SHOWN_PROMPTS_H_

#include <string>

#include "dialogue/prompts.h"

namespace airdist {

inline const std::string kOriginShown = std::string(kOriginPrompt) + "? ";
inline const std::string kDestinationShown =
    std::string(kDestinationPrompt) + "? ";
inline const std::string kChoiceShown = std::string(kChoicePrompt) + "? ";
inline const std::string kChooseShown =
    std::string(kChooseLine) + "\r\n" + kChoiceShown;
inline const std::string kRunAgainShown(kRunAgainPrompt);

}  // namespace airdist

#endif  // AIRDIST_TESTING_DIALOGUE_SHOWN_PROMPTS_H_
