/*
 * Lays out one category's emoticons in as many columns as the width allows and reports hovering
 * and choosing through signals. Setters and resizes go through updateSelfSize(), which works out
 * the columns and left offset; the picture of the grid is only marked stale and is redrawn by the
 * next paintEvent(). Mouse releases and finished taps both end in selectAt(), which uses
 * indexAtCoord() to find the emoticon. Layout and hit testing work in logical pixels, the cached
 * image in device pixels.
 */
#include "views/emoticons/impl/EmoticonListWidget.h"

#include <QDebug>
#include <QGestureEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTapGesture>

#include "look/DpiInfo.h"
#include "views/emoticons/EmoticonList.h"
#include "views/emoticons/EmoticonRenderer.h"

namespace emoticons_impl {

EmoticonListWidget::EmoticonListWidget(QWidget* parent) : EmoticonListWidget(QString(), parent) {}

EmoticonListWidget::EmoticonListWidget(const QString& category, QWidget* parent)
    : QWidget(parent), m_category(category) {
  // Without tracking, move events arrive only while a button is held, and plain hovering would
  // frame nothing.
  setAttribute(Qt::WA_MouseTracking);
  grabGesture(Qt::TapGesture);
  updateSelfSize();
}

void EmoticonListWidget::setCategory(const QString& category) {
  if (category == m_category) return;
  m_category = category;
  invalidateImage();
  updateSelfSize();
}

void EmoticonListWidget::setEmoticonSize(int size) {
  if (size == m_emoticonSize) return;
  if (size < MinEmoticonSize) {
    qWarning() << "Emoticon size is too small:" << size << ". Fallback to minimum enabled size:" << MinEmoticonSize;
    size = MinEmoticonSize;
  }
  m_emoticonSize = size;
  invalidateImage();
  updateSelfSize();
}

void EmoticonListWidget::setEmoticonSpacing(int spacing) {
  if (spacing == m_spacing) return;
  if (spacing < 0) {
    qCritical() << "Spacing cant be negative:" << spacing << ". Fallback to 0";
    spacing = 0;
  }
  m_spacing = spacing;
  invalidateImage();
  updateSelfSize();
}

int EmoticonListWidget::sizeInPixels() const { return DpiInfo(this).dipToLogicalX(m_emoticonSize); }

int EmoticonListWidget::spacingInPixels() const { return DpiInfo(this).dipToLogicalX(m_spacing); }

int EmoticonListWidget::emoticonsCount() const {
  if (m_category.isEmpty()) return 0;
  return int(EmoticonList::instance()->emoticonsByCategory(m_category).size());
}

const Emoticon* EmoticonListWidget::emoticonAt(int index) const {
  const QList<const Emoticon*>& emoticons = EmoticonList::instance()->emoticonsByCategory(m_category);
  return index >= 0 && index < emoticons.size() ? emoticons.at(index) : nullptr;
}

int EmoticonListWidget::colsForWidth(int width) const {
  const int cell = cellInPixels();
  // One spacing stands before the first column and one after each. With 24 pixel pictures and 5
  // pixel spacing a cell is 29, so a width of 300 gives (300 - 5) / 29 = 10 columns. A width too
  // small for one cell still gives one column, which keeps the later divisions valid.
  return cell > 0 ? qMax(1, (width - spacingInPixels()) / cell) : 1;
}

int EmoticonListWidget::rowsForCols(int cols) const {
  const int n = emoticonsCount();
  if (cols < 1) cols = 1;
  // Adding cols - 1 rounds up: 25 emoticons in 10 columns give 34 / 10 = 3 rows. An empty category
  // still counts as one row.
  return qMax(1, (n + cols - 1) / cols);
}

void EmoticonListWidget::updateSelfSize() {
  const int cols = colsForWidth(width());
  const int n = emoticonsCount();
  const int rows = (n + cols - 1) / cols;
  // A single partly filled row starts at the left; full rows are centred.
  if (rows > 1 || n == cols) {
    // Half of the width left over goes to the left: at width 300 with 10 cells of 29 that is (300
    // - 5 - 290) / 2 = 2.
    m_leftOffset = qMax(0, (width() - spacingInPixels() - cols * cellInPixels()) / 2);
  } else {
    m_leftOffset = 0;
  }
  // The image depends on the columns but not on the offset, which paintEvent() applies, so a
  // resize that keeps the column count reuses it.
  if (cols != m_cols) {
    m_cols = cols;
    invalidateImage();
    updateGeometry();
  }
}

int EmoticonListWidget::heightForWidth(int width) const {
  // The columns come from the width asked about, not from m_cols, so the scroll area can ask
  // before it resizes the grid. For 25 emoticons at width 300, with the cell of 29, the answer is
  // 5 + 3 * 29 = 92.
  return spacingInPixels() + rowsForCols(colsForWidth(width)) * cellInPixels();
}

QSize EmoticonListWidget::minimumSizeHint() const {
  const int side = sizeInPixels() + 2 * spacingInPixels();
  return QSize(side, side);
}

void EmoticonListWidget::invalidateImage() {
  m_isImageValid = false;
  update();
}

void EmoticonListWidget::updateImage() {
  const double ratio = devicePixelRatioF();
  const int size = qRound(sizeInPixels() * ratio);
  const int spacing = qRound(spacingInPixels() * ratio);
  const int cell = size + spacing;
  const int cols = qMax(1, m_cols);
  m_image = QImage(cols * cell + spacing, rows() * cell + spacing, QImage::Format_ARGB32);
  // A new QImage holds undefined pixels, so it must be cleared before drawing.
  m_image.fill(Qt::transparent);
  {
    QPainter painter(&m_image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QList<const Emoticon*>& emoticons = EmoticonList::instance()->emoticonsByCategory(m_category);
    for (int i = 0; i < emoticons.size(); ++i) {
      const QImage picture = EmoticonRenderer::instance()->render(emoticons.at(i), size);
      // A missing picture leaves its cell empty rather than moving the rest up, so positions still
      // agree with indexAtCoord().
      if (picture.isNull()) continue;
      painter.drawImage(QRect(spacing + (i % cols) * cell, spacing + (i / cols) * cell, size, size), picture);
    }
  }
  // Set only after drawing: a painter on an image with a ratio would scale the device pixel
  // coordinates used above a second time.
  m_image.setDevicePixelRatio(ratio);
  m_isImageValid = true;
}

void EmoticonListWidget::paintEvent(QPaintEvent*) {
  if (!m_isImageValid) updateImage();
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.drawImage(QPoint(m_leftOffset, 0), m_image);
  if (m_hoveredIndex < 0 || m_cols < 1) return;
  const int cell = cellInPixels();
  const int halfSpacing = spacingInPixels() / 2;
  const int row = m_hoveredIndex / m_cols;
  const int column = m_hoveredIndex % m_cols;
  painter.save();
  painter.setPen(QPen(QColor(0x40, 0xB0, 0xD0, 240), 1));
  // The frame starts in the middle of the spacing and is one cell wide, so it surrounds the
  // picture and matches the area that indexAtCoord() assigns to it.
  painter.drawRect(QRect(m_leftOffset + halfSpacing + column * cell, halfSpacing + row * cell, cell, cell));
  painter.restore();
}

void EmoticonListWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  updateSelfSize();
}

int EmoticonListWidget::indexAtCoord(const QPoint& point) const {
  const int cell = cellInPixels();
  if (cell <= 0 || m_cols < 1) return -1;
  const QPoint inGrid = point - QPoint(spacingInPixels() / 2 + m_leftOffset, spacingInPixels() / 2);
  // This test must come before the division, since integer division rounds toward zero and a point
  // slightly left of or above the grid would land in column or row 0.
  if (!QRect(0, 0, m_cols * cell, rows() * cell).contains(inGrid)) return -1;
  const int index = (inGrid.y() / cell) * m_cols + inGrid.x() / cell;
  // The last row may have cells without an emoticon; they count as off the pictures.
  return index < emoticonsCount() ? index : -1;
}

// The empty body keeps the press accepted; QWidget's own handler would ignore it and pass it on to
// the parent.
void EmoticonListWidget::mousePressEvent(QMouseEvent*) {}

void EmoticonListWidget::mouseMoveEvent(QMouseEvent* event) {
  const int index = indexAtCoord(event->position().toPoint());
  if (index == m_hoveredIndex) return;
  m_hoveredIndex = index;
  update();
  // Leaving the pictures gives index -1, so listeners receive a null emoticon and must expect it.
  emit emoticonUnderMouse(emoticonAt(index));
}

void EmoticonListWidget::mouseReleaseEvent(QMouseEvent* event) {
  // A touch chooses through its tap; the release Qt makes of the same touch would choose again.
  if (event->source() == Qt::MouseEventSynthesizedByQt) return;
  selectAt(event->position().toPoint());
}

void EmoticonListWidget::selectAt(const QPoint& point) {
  const int index = indexAtCoord(point);
  if (index >= 0) emit emoticonSelected(emoticonAt(index));
}

bool EmoticonListWidget::event(QEvent* event) {
  if (event->type() == QEvent::Gesture) {
    gestureEvent(static_cast<QGestureEvent*>(event));
    return false;
  }
  return QWidget::event(event);
}

void EmoticonListWidget::gestureEvent(QGestureEvent* event) {
  auto* tap = static_cast<QTapGesture*>(event->gesture(Qt::TapGesture));
  if (!tap) return;
  event->accept(tap);
  // The hot spot is in screen coordinates. Earlier states of the same tap are passed over, so one
  // touch chooses once.
  if (tap->state() == Qt::GestureFinished) selectAt(mapFromGlobal(tap->hotSpot()).toPoint());
}

}  // namespace emoticons_impl

#include "views/emoticons/impl/moc_EmoticonListWidget.cpp"
