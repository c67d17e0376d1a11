#pragma once
// Shared by the tests of overlays, pop-up boxes, menus and confirmation boxes: a shown, active
// window with a palette, the end of deleteLater() chains, and a picture of a whole window.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QList>
#include <QPainter>
#include <QWidget>

#include <memory>

#include "look/MPalette.h"

namespace in_window_test {

// A top-level window that records the keys it receives (none should pass an overlay).
class RecordingWindow : public QWidget {
 public:
  QList<int> pressedKeys;

 protected:
  void keyPressEvent(QKeyEvent* event) override { pressedKeys.append(event->key()); }
};

// Shown and active, so that focus and key events behave as for the user; the palette (may be
// null) applies to the window's tree.
inline std::unique_ptr<RecordingWindow> makeActiveWindow(MPalette* palette, const QSize& size) {
  auto window = std::make_unique<RecordingWindow>();
  if (palette) palette->setInstanceOn(window.get());
  window->resize(size);
  window->show();
  QApplication::setActiveWindow(window.get());
  return window;
}

// deleteLater() may set off another one (a deleted box ends its overlay): a few rounds.
inline void flushDeletes() {
  for (int round = 0; round < 4; ++round) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Posted layout requests and queued shows, as the event loop would deliver them.
inline void flushPosted() {
  for (int round = 0; round < 4; ++round) QCoreApplication::sendPostedEvents();
}

// The window and its children over its palette's window background, at the run's ratio.
inline QImage windowPicture(QWidget* window, const QColor& background) {
  const double ratio = window->devicePixelRatioF();
  QImage image(window->size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(background);
  window->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

}  // namespace in_window_test
