// The floor of the memory benchmark: the smallest C++ program on the same
// standard library as airdist, which prints one line and exits.
#include <iostream>

int main() {
  std::cout << "AIRLINE DISTANCES BETWEEN CITIES\n";
  return 0;
}
