#pragma once
// Windows of known colours for the X11 cases, and their wait for the server to show them.
#include <QColor>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <memory>

namespace x11_test {

// Set by the parent run for its child; elsewhere the X11 cases are left out of the run.
inline const char* const kChildVariable = "QUELDA_X11_CHILD";

inline std::unique_ptr<QWidget> colouredWindow(const QRect& geometry, const QColor& colour, const QString& title) {
  auto window = std::make_unique<QWidget>();
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, colour);
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  window->setWindowTitle(title);
  window->setGeometry(geometry);
  window->show();
  return window;
}

}  // namespace x11_test
