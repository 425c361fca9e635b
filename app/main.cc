// airdist: the airline distance between two cities. Takes no arguments;
// the whole interface is the dialogue on standard input and output.
#include "app/program.h"
#include "app/standard_console.h"

int main() { airdist::RunOnStandardConsole(airdist::RunProgram); }
