// The client as a newcomer starts it, with this program's cases run inside it. Only
// e2e_desktop_tests starts it, inside an X server of its own and with the system's fonts.
#include "tests/support/ClientChildMain.h"

int main(int argc, char** argv) {
  return desktop_test::runCasesInsideTheClient(argc, argv,
                                               "e2e_desktop_tests starts this program inside its own X server.");
}
