/*
 * Builds a word-wrapped label, fixes the bubble's size around it and keeps the bubble at its
 * button until a mouse press ends it. The size has to be settled in the constructor, because
 * updateGeometry() only positions a rectangle of the current size. The event filter on the button
 * and its window repeats that positioning when either moves or resizes.
 */
#include "widgets/info_button/InfoButtonOverlay.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "widgets/info_button/InfoButton.h"

InfoButtonOverlay::InfoButtonOverlay(InfoButton* button)
    : QWidget(button->window()), m_button(button), m_buttonObject(button) {
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(button->text(), this);
  label->setWordWrap(true);
  layout->addWidget(label);

  const QSize labelSize = sizeForAspectRatio(2.0, label);
  const QMargins margins = layout->contentsMargins();
  setFixedSize(labelSize + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()));

  button->installEventFilter(this);
  // A button without a parent is its own window and already has the filter.
  if (QWidget* window = button->window(); window != button) window->installEventFilter(this);
  grabMouse();
  // The grab keeps the real leave event from the button, so one is posted to end its hovered
  // state; the event queue owns it.
  QCoreApplication::postEvent(button, new QEvent(QEvent::Leave));
}

InfoButtonOverlay::~InfoButtonOverlay() = default;

// Searches by steps from a width of 1024, narrowing while the shape is too wide and widening
// otherwise. A label 20 high at 1024 has a ratio of 51.2, so for a wanted 2.0 the next width tried
// is 921.
QSize InfoButtonOverlay::sizeForAspectRatio(qreal aspectRatio, QWidget* target) {
  if (!target->hasHeightForWidth()) {
    qCritical() << "The target must implement QWidget::hasHeightForWidth";
    return QSize(-1, -1);
  }
  int width = 1024;
  double step = 0.1;
  QList<QSize> visited;
  for (;;) {
    const int height = target->heightForWidth(width);
    if (height < 1) {
      qCritical() << "Wrong QWidget::heightForWidth():" << height;
      return QSize(-1, -1);
    }
    const double factor = aspectRatio < double(width) / height ? 1 - step : 1 + step;
    const QSize size(width, height);
    // A repeated size means the search is going round in circles. The step drops below 0.05 after
    // 69 rounds, which bounds the loop in any case.
    if (visited.contains(size) || step < 0.05) return size;
    visited.append(size);
    width = int(factor * width);
    step *= 0.99;
  }
}

void InfoButtonOverlay::updateGeometry() {
  if (!m_button) return;
  QWidget* host = parentWidget();
  const QPoint topLeft = host ? m_button->mapTo(host, QPoint(0, 0)) : m_button->mapToGlobal(QPoint(0, 0));
  const QSize buttonSize = m_button->size();
  // The bubble's corner lies a third of the way into the button: for one of 20 x 20 at (100, 50)
  // that is (106, 56). The 1 is taken off because QRect counts its bottom right corner as inside.
  const QPoint bottomRight = topLeft +
                             QPoint(int(std::lround(buttonSize.width() / 3.0)), int(std::lround(buttonSize.height() / 3.0))) -
                             QPoint(1, 1);
  QRect bubble(QPoint(0, 0), size());
  bubble.moveBottomRight(bottomRight);
  const DpiInfo dpi(this);
  // Near the left or top edge the bubble is moved, not shrunk, and may then cover the button.
  bubble.moveLeft(std::max(bubble.left(), dpi.dipToLogicalX(4)));
  bubble.moveTop(std::max(bubble.top(), dpi.dipToLogicalY(4)));
  setGeometry(bubble);
}

bool InfoButtonOverlay::eventFilter(QObject* watched, QEvent* event) {
  const bool fromButton = !m_button.isNull() && watched == m_buttonObject;
  const bool fromWindow = watched == parentWidget();
  switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
      if (fromButton || fromWindow) updateGeometry();
      break;
    case QEvent::Destroy:
      if (fromButton) {
        hide();
        deleteLater();
      }
      break;
    default:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void InfoButtonOverlay::mousePressEvent(QMouseEvent* event) {
  // The press belongs to whatever lies beneath; the bubble only ends with it.
  event->ignore();
  // Deferred, because this handler is still running on the object.
  deleteLater();
}

void InfoButtonOverlay::paintEvent(QPaintEvent*) {
  if (!m_button) return;
  const QPalette& palette = MPalette::instance(this)->qpalette();
  QPainter painter(this);
  painter.fillRect(rect(), palette.brush(QPalette::ToolTipBase));
  PainterUtil::drawOnePhysicalPixelEdges(palette.color(QPalette::ToolTipText), &painter);
}

#include "widgets/info_button/moc_InfoButtonOverlay.cpp"
