/* The floor of the start-up benchmark: writes airdist's opening screen, up
 * to and including its first prompt, in one write and waits for a key. */
#include <unistd.h>

static const char kOpeningScreen[] =
    "\r\n\r\n\r\n"
    "AIRLINE DISTANCES BETWEEN CITIES\r\n"
    "PLEASE WAIT FOR ARRAYS TO BE SET UP.\r\n"
    "\r\n\r\n"
    "If you are not sure of the spelling of a city,\r\n"
    "type in only the first letters of which you are confident.\r\n"
    "\r\n"
    "TYPE IN CITY OF ORIGIN ? ";

int main(void) {
  char key;
  if (write(1, kOpeningScreen, sizeof kOpeningScreen - 1) < 0) return 1;
  if (read(0, &key, 1) < 0) return 1;
  return 0;
}
