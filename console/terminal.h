// The process's hold on its terminal and its signals: the one place that
// talks to termios and installs signal handlers.
//
// Raw mode is entered once at start and kept for the whole run, so keys
// typed while the program prints are neither echoed by the system nor
// lost. While it is held, signals that end or stop the process give the
// terminal back first:
//  - SIGTERM, SIGHUP, SIGINT, SIGQUIT: the saved settings are put back,
//    then the process ends by the same signal with its default action. A
//    signal that was ignored when the program started (nohup) stays
//    ignored.
//  - SIGTSTP: the saved settings are put back and the process stops; when
//    it goes on (SIGCONT), raw mode is entered again if the process is in
//    the terminal's foreground process group; otherwise it waits for the
//    next SIGCONT.
#ifndef AIRDIST_CONSOLE_TERMINAL_H_
#define AIRDIST_CONSOLE_TERMINAL_H_

#include <termios.h>

namespace airdist {

bool IsTerminal(int fd);

// The raw settings made from `saved`: no canonical input, echo, signal
// keys, extended input processing, flow control (Ctrl-S must not freeze
// the screen), CR/NL translation or stripping of the eighth bit; reads
// return as soon as one byte is there. The output flags stay as they are.
termios RawSettings(const termios& saved);

// Makes output to a closed pipe fail with EPIPE instead of killing the
// process. Undone by ReleaseConsole.
void IgnoreBrokenPipe();

// Saves the settings of terminal `fd`, installs the signal handlers above
// and enters raw mode (TCSANOW: keys typed ahead are kept). Returns false,
// changing nothing, when `fd` is not a terminal. At most once per process.
bool EnterRawMode(int fd);

// Puts back exactly the settings saved by EnterRawMode and every signal
// disposition changed here. Safe to call more than once, and when nothing
// was changed.
void ReleaseConsole();

}  // namespace airdist

#endif  // AIRDIST_CONSOLE_TERMINAL_H_
