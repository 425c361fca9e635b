// The process's hold on its terminal and its signals: the one place that
// talks to termios and installs signal handlers.
//
// The terminal is shared with the shell that started the program, and it
// is the program's only while its process group is the terminal's
// foreground group. Only then does the program read the settings it will
// give back, enter raw mode or write any settings; from the background it
// never touches them, since the shell then keeps the terminal in a state
// of its own (its line editor's, say) that a write would break.
//
// Raw mode is entered at start and kept for the whole run (but for the
// time it is stopped), so keys typed while the program prints are neither
// echoed by the system nor lost.
// Started in the background, the program waits at start, stopped by the
// system (SIGTTOU) as any program that sets the terminal is, until it is
// brought to the foreground; it saves the settings it finds then. While the
// handlers are installed:
//  - SIGTERM, SIGHUP, SIGINT, SIGQUIT: when raw mode is held and the
//    program is in the foreground, the saved settings are put back; then
//    the process ends by the same signal with its default action. Before
//    raw mode was first entered, after it was given back at a stop, or in
//    the background, nothing is written. A signal that was ignored when the
//    program started (nohup) stays ignored.
//  - SIGTSTP: the saved settings are put back (in the foreground only) and
//    the process stops.
//  - SIGCONT, going on after a stop: in the foreground the program takes
//    the terminal again (it saves the settings it finds now if it gave
//    them back at the stop) and enters raw mode, and the resume notice
//    becomes readable; in the background it leaves the terminal alone and
//    waits to be brought to the foreground.
#ifndef AIRDIST_DEVICES_TERMINAL_H_
#define AIRDIST_DEVICES_TERMINAL_H_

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

// The opposite, for a program with no terminal to give back: a write to a
// closed pipe ends the process by SIGPIPE, quietly, as the standard tools
// end (status 141 in a shell), even when the program was started with
// SIGPIPE ignored or blocked.
void EndOnBrokenPipe();

// Installs the signal handlers above, waits until the terminal `fd` is the
// program's (see above), saves its settings and enters raw mode (TCSANOW:
// keys typed ahead are kept). Returns false, leaving the handlers and the
// terminal as they were, when `fd` is not a terminal or can never become
// the program's (an orphaned background group, a hang-up). At most once
// per process.
bool EnterRawMode(int fd);

// A non-blocking descriptor that becomes readable each time the program
// takes the terminal back after a stop: what the screen showed of the
// dialogue may be gone. Reading it empty clears it. -1 when raw mode is
// not held.
int ResumeNotice();

// Puts back exactly the settings saved when the terminal was last taken,
// if raw mode is held and the program is in the foreground, and every
// signal disposition changed here. Safe to call more than once, and when
// nothing was changed.
void ReleaseConsole();

}  // namespace airdist

#endif  // AIRDIST_DEVICES_TERMINAL_H_
