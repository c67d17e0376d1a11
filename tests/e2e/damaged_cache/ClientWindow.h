#pragma once
// The main window of the client as its own application object holds it, in a case that runs inside
// the client's process.
#include <gtest/gtest.h>

#include "app/ClientApplication.h"
#include "app/MainWindow.h"
#include "tests/network/NetworkTestSupport.h"

namespace damaged_cache_world {

// Once it is shown; null, a failure, when it is not shown in time.
inline MainWindow* waitForMainWindow() {
  MainWindow* window = nullptr;
  EXPECT_TRUE(waitUntil([&] { return (window = ClientApplication::global()->mainWindow()) && window->isVisible(); }));
  return window;
}

}  // namespace damaged_cache_world
