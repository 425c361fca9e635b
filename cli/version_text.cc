// The version comes from the build (the project's version in CMake), so
// the program, the package and the tests cannot disagree on it.
#include "cli/version_text.h"

#ifndef AIRDIST_VERSION
#error "AIRDIST_VERSION must be defined by the build"
#endif

namespace airdist {

const char kVersionText[] =
    "airdist " AIRDIST_VERSION
    "\n"
    "Copyright (C) 2026 the airdist developers\n"
    "License MIT: <https://opensource.org/licenses/MIT>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

}  // namespace airdist
