/*
 * Builds the 320 x 320 model and the two-coloured pictures that the picture editor tests share,
 * and runs the event loop for tests that wait.
 */
#include "EditorTestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QPainter>

#include "views/user_picture_editor/impl/model/Settings.h"

namespace user_picture_editor_test {

QImage makeTestPicture(const QSize& size) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.fillRect(QRect(0, 0, size.width() / 2, size.height()), QColor(200, 40, 40));
  // The right half takes the odd column: a width of 101 gives 50 and 51.
  painter.fillRect(QRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height()), QColor(40, 60, 200));
  painter.setPen(QPen(Qt::white, 6));
  painter.drawLine(0, 0, size.width(), size.height());
  return image;
}

std::unique_ptr<user_picture_editor_impl::Model> makeModel(TestNeeds* needs) {
  auto* settings = new user_picture_editor_impl::Settings(QSize(320, 320), QSize(80, 80));
  return std::make_unique<user_picture_editor_impl::Model>(needs, settings);
}

// The condition is tested before the deadline, so even a bound of 0 tests it once.
bool waitFor(const std::function<bool()>& condition, int boundMs) {
  QDeadlineTimer deadline(boundMs);
  while (!condition()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

}  // namespace user_picture_editor_test
