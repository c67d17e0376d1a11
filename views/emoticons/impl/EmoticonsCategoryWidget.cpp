/*
 * Draws one category as an icon and reports presses and taps on it. The icon is rendered once per
 * size into a cached image, and painting only draws that image or a faded copy of it. A press or
 * tap emits the category name and leaves the active flag alone, so whoever listens has to call
 * setActive.
 */
#include "views/emoticons/impl/EmoticonsCategoryWidget.h"

#include <QGestureEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTapGesture>

#include "look/DpiInfo.h"
#include "views/emoticons/EmoticonList.h"
#include "views/emoticons/EmoticonRenderer.h"

namespace emoticons_impl {

namespace {

// Inactive icons keep about 44 % of their opacity.
constexpr int kInactiveCategoryAlphaCut = 144;

}  // namespace

EmoticonsCategoryWidget::EmoticonsCategoryWidget(const QString& name, QWidget* parent) : QWidget(parent), m_name(name) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  grabGesture(Qt::TapGesture);
  // The size field starts at 0, so this call passes the equal-size check and renders the first
  // image.
  setIconSizeInDip(24);
}

void EmoticonsCategoryWidget::setActive(bool active) {
  if (active == m_isActive) return;
  m_isActive = active;
  update();
}

void EmoticonsCategoryWidget::setIconSizeInDip(int size) {
  if (size == m_iconSize) return;
  m_iconSize = size;
  updateBaseImage();
  update();
  updateGeometry();
}

void EmoticonsCategoryWidget::updateBaseImage() {
  const QList<const Emoticon*>& emoticons = EmoticonList::instance()->emoticonsByCategory(m_name);
  if (emoticons.isEmpty()) {
    m_baseImage = QImage();
    return;
  }
  // The ratio is cut to a whole number of at least 1: 1.5 gives 1. At ratio 2 an icon 24 logical
  // pixels high is requested at 48 and still drawn at 24, because the image carries the ratio.
  const int ratio = qMax(1, int(devicePixelRatioF()));
  m_baseImage =
      EmoticonRenderer::instance()->render(emoticons.first(), DpiInfo(this).dipToLogicalY(m_iconSize) * ratio);
  m_baseImage.setDevicePixelRatio(ratio);
}

QSize EmoticonsCategoryWidget::sizeHint() const { return DpiInfo(this).dipToLogicalSize(m_iconSize); }

QSize EmoticonsCategoryWidget::minimumSizeHint() const { return sizeHint(); }

void EmoticonsCategoryWidget::paintEvent(QPaintEvent*) {
  // An empty category leaves the image null: nothing is drawn, yet the widget keeps its size and
  // can be selected.
  if (m_baseImage.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (m_isActive) {
    painter.drawImage(QPoint(0, 0), m_baseImage);
    return;
  }
  // The fade works on a copy, so the cached image stays at full strength for the active state.
  QImage faded = m_baseImage.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  {
    QPainter fading(&faded);
    fading.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    fading.fillRect(QRect(QPoint(0, 0), faded.size()), QColor(0, 0, 0, kInactiveCategoryAlphaCut));
  }
  painter.drawImage(QPoint(0, 0), faded);
}

void EmoticonsCategoryWidget::mousePressEvent(QMouseEvent* event) {
  // A touch selects through its tap; the press Qt makes of the same touch would select again.
  if (event->source() == Qt::MouseEventSynthesizedByQt) return;
  if (rect().contains(event->position().toPoint())) emit selected(m_name);
}

bool EmoticonsCategoryWidget::event(QEvent* event) {
  if (event->type() == QEvent::Gesture) {
    gestureEvent(static_cast<QGestureEvent*>(event));
    return false;
  }
  return QWidget::event(event);
}

void EmoticonsCategoryWidget::gestureEvent(QGestureEvent* event) {
  auto* tap = static_cast<QTapGesture*>(event->gesture(Qt::TapGesture));
  if (!tap) return;
  // Accepted in every state, not just the last: Qt sends a gesture's later states to the widget
  // that accepted its start.
  event->accept(tap);
  if (tap->state() == Qt::GestureFinished && rect().contains(mapFromGlobal(tap->hotSpot()).toPoint())) {
    emit selected(m_name);
  }
}

}  // namespace emoticons_impl

#include "views/emoticons/impl/moc_EmoticonsCategoryWidget.cpp"
