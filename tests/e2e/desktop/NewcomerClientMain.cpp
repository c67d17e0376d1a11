// The client as a newcomer starts it, with this program's cases run inside it: the client's own
// start (the functions its main() calls), then the cases in place of the plain event loop. Only
// e2e_desktop_tests starts it, inside an X server of its own and with the system's fonts.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/ClientApplication.h"
#include "app/client_start/ClientStart.h"
#include "tests/support/DesktopRun.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!desktop_test::isDesktopChild()) {
    std::fprintf(stderr, "e2e_desktop_tests starts this program inside its own X server.\n");
    return 2;
  }
  client_start::prepareProcess();
  ClientApplication application(argc, argv);
  if (client_start::startApplication(application)) {
    std::fprintf(stderr, "Another client answered for this one.\n");
    return 3;
  }
  const int result = RUN_ALL_TESTS();
  desktop_test::keepGraphicsDriversLoaded();
  return result;
}
