#pragma once
// The main() of a test program that is the client as its own main() starts it, with the program's
// cases run inside it in place of the plain event loop: what an event handler throws meets the
// client's own application object. Only its parent test program starts it: started otherwise, it
// says so in `whoStartsIt` and ends.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/ClientApplication.h"
#include "app/client_start/ClientStart.h"
#include "tests/support/DesktopRun.h"

namespace desktop_test {

inline int runCasesInsideTheClient(int argc, char** argv, const char* whoStartsIt) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!isDesktopChild()) {
    std::fprintf(stderr, "%s\n", whoStartsIt);
    return 2;
  }
  client_start::prepareProcess();
  ClientApplication application(argc, argv);
  if (client_start::startApplication(application)) {
    std::fprintf(stderr, "Another client answered for this one.\n");
    return 3;
  }
  const int result = RUN_ALL_TESTS();
  keepGraphicsDriversLoaded();
  return result;
}

}  // namespace desktop_test
