#pragma once
// Drags a splitter's seam with the mouse, as a user does: the seam reads the cursor, which the
// platform moves with the mouse, so the cursor is moved with each event.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>

#include <functional>

#include "widgets/splitter_widget/SplitterWidget.h"

namespace splitter_test {

// From the seam's middle by the offset; `whileHeld` runs once the seam is moved, before the button
// is let go.
inline void dragSeam(SplitterWidget* splitter, const QPoint& offset, const std::function<void()>& whileHeld = {}) {
  QWidget* seam = reinterpret_cast<QWidget*>(splitter->boundaryWidget());
  ASSERT_NE(seam, nullptr);
  const QPoint grip = seam->rect().center();
  const QPoint dropped = grip + offset;
  QCursor::setPos(seam->mapToGlobal(grip));
  QTest::mousePress(seam, Qt::LeftButton, {}, grip);
  QCursor::setPos(seam->mapToGlobal(dropped));
  QMouseEvent move(QEvent::MouseMove, QPointF(dropped), seam->mapToGlobal(QPointF(dropped)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(seam, &move);
  if (whileHeld) whileHeld();
  QTest::mouseRelease(seam, Qt::LeftButton, {}, dropped);
}

}  // namespace splitter_test
