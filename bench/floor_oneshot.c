/* The floor of the one-shot benchmark: writes what airdist LONDON PARIS
 * writes, in one write, and ends. */
#include <unistd.h>

static const char kReport[] =
    "THE DISTANCE FROM LONDON TO PARIS IS:\n"
    "   211.1 STATUTE MILES     183.4 NAUTICAL MILES     339.7 KILOMETERS\n";

int main(void) { return write(1, kReport, sizeof kReport - 1) < 0 ? 1 : 0; }
