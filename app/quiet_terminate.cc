// The C++ library's default terminate handler, replaced in the static
// program. The library's own names the type of the exception, and so links
// its whole demangler: some 40 KiB of code, and 3 KiB of pointers that
// every start relocates. The program sets its own handler first thing in
// main (ReportUncaughtFailures), so this one is in force only before main,
// where nothing throws; it ends the program as the library's own does,
// without the name.
#include <unistd.h>

#include <cstdlib>
#include <exception>

namespace __gnu_cxx {

void __verbose_terminate_handler() {
  static const char kMessage[] = "terminate called\n";
  if (write(STDERR_FILENO, kMessage, sizeof kMessage - 1) < 0) {
    // Nothing more can be said; the end goes on.
  }
  std::abort();
}

}  // namespace __gnu_cxx
