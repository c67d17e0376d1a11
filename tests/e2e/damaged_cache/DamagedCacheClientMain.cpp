// The client as its main() starts it, with this program's cases run inside it in place of the
// plain event loop, so that what an event handler throws meets the client's own application
// object. Only e2e_damaged_cache_tests starts it, one case per start, over one home.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/ClientApplication.h"
#include "app/client_start/ClientStart.h"
#include "tests/support/DesktopRun.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!desktop_test::isDesktopChild()) {
    std::fprintf(stderr, "e2e_damaged_cache_tests starts this program.\n");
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
