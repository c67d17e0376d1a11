#pragma once
// What the tests of the logger's widgets share: a shown, active window (menus pop up in an
// overlay over it), the end of deleteLater() chains, and a fixture that gives the logger a quiet
// configuration with a pinned clock and folder, and the display language back to English.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <memory>

#include "LoggerTestSupport.h"
#include "core/internationalization/Tr.h"
#include "logger/ApplicationLogger.h"
#include "look/MPalette.h"

namespace logger_widgets_test {

// The palette (may be null) applies to the window's tree.
inline std::unique_ptr<QWidget> makeActiveWindow(MPalette* palette, const QSize& size) {
  auto window = std::make_unique<QWidget>();
  if (palette) palette->setInstanceOn(window.get());
  window->resize(size);
  window->show();
  QApplication::setActiveWindow(window.get());
  return window;
}

// deleteLater() may set off another one (a deleted menu ends its overlay): a few rounds.
inline void flushDeletes() {
  for (int round = 0; round < 4; ++round) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class LoggerWidgetsTest : public logger_test::LoggerTest {
 protected:
  void SetUp() override {
    LoggerTest::SetUp();
    ApplicationLogger::global()->setConfig(logger_test::quietConfig());
  }
  void TearDown() override {
    Tr::setDisplayLanguage(Tr::English);
    LoggerTest::TearDown();
  }
};

}  // namespace logger_widgets_test
