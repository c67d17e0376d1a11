/*
 * Replaces the painting of the Qt scroll bar and leaves its range, value and mouse handling alone.
 * The handle is computed afresh for each paint from the maximum and the slider position. Entering
 * and leaving set the hover flag, which both the style sheet and the painting read. Apart from
 * that, a filter on the parent scroll area resizes the viewport whenever the area is resized.
 */
#include "widgets/common/MScrollBar.h"

#include <QAbstractScrollArea>
#include <QDebug>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>

#include "look/ColorUtil.h"
#include "look/DpiInfo.h"

MScrollBar::MScrollBar(QWidget* parent) : MScrollBar(Qt::Vertical, parent) {}

MScrollBar::MScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent) {
  setContextMenuPolicy(Qt::NoContextMenu);
  applyStyleSheet();
  // Only a scroll area given as parent here is watched; a later change of parent installs no
  // filter.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(parent)) area->installEventFilter(this);
}

MScrollBar::~MScrollBar() = default;

void MScrollBar::setHandleColor(const QColor& color) {
  m_handleColor = color;
  update();
}

void MScrollBar::setHandleOpacity(double opacity) {
  m_handleOpacity = opacity;
  update();
}

void MScrollBar::applyStyleSheet() {
  const QString thickness = QString::number(DpiInfo(this).dipToLogicalX(8));
  QString sheet = QStringLiteral("* {");
  sheet += orientation() == Qt::Vertical ? QStringLiteral("width") : QStringLiteral("height");
  sheet += QStringLiteral(": ") + thickness + QStringLiteral("px;");
  if (!m_isHovered) sheet += QStringLiteral(" background-color: transparent;");
  sheet += QLatin1Char('}');
  setStyleSheet(sheet);
}

bool MScrollBar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    auto* area = qobject_cast<QAbstractScrollArea*>(watched);
    if (!area) {
      qCritical() << "QScrollArea expected";
      return QScrollBar::eventFilter(watched, event);
    }
    // The bars lie over the content: the viewport keeps the whole inside of the frame.
    const int frame = 2 * area->frameWidth();
    QSize wanted = area->size() - QSize(frame, frame);
    // A table's column header lies outside its viewport, so its height comes off: an area of 200
    // by 100 with a frame of 1 and a header of 20 wants 198 by 78.
    if (auto* table = qobject_cast<QTableView*>(area)) wanted.rheight() -= table->horizontalHeader()->height();
    if (area->viewport()->size() != wanted) area->viewport()->setFixedSize(wanted);
  }
  return QScrollBar::eventFilter(watched, event);
}

void MScrollBar::enterEvent(QEnterEvent* event) {
  QScrollBar::enterEvent(event);
  // The flag must change before the sheet is rebuilt, because applyStyleSheet reads it.
  m_isHovered = true;
  applyStyleSheet();
}

void MScrollBar::leaveEvent(QEvent* event) {
  QScrollBar::leaveEvent(event);
  m_isHovered = false;
  applyStyleSheet();
}

QRectF MScrollBar::handleRect() const {
  const bool vertical = orientation() == Qt::Vertical;
  const double track = vertical ? height() : width();
  const double maximumValue = maximum();
  // Past this check neither the track nor the maximum is zero, so the divisions below are defined.
  if (width() < 1 || height() < 1 || maximumValue + track < 1 || maximumValue <= 0) return QRectF();
  // The visible page is taken to be as long as the track.
  double length = track * track / (maximumValue + track);
  // The range is taken to start at 0. With a track of 100 and a maximum of 300 the length is 25,
  // and at the maximum the position is 75, so the handle ends exactly at 100.
  double position = sliderPosition() * length / track;
  const double minimum = DpiInfo(this).dipToLogicalX(24);
  if (length < minimum) {
    // Longer than its share, the handle must still end at the track's end at the maximum.
    position -= (1.0 - (maximumValue - sliderPosition()) / maximumValue) * (minimum - length);
    length = minimum;
  }
  return vertical ? QRectF(0, position, width(), length) : QRectF(position, 0, length, height());
}

void MScrollBar::paintEvent(QPaintEvent*) {
  const QRectF handle = handleRect();
  if (handle.isEmpty()) return;
  QPainter painter(this);
  painter.setPen(Qt::transparent);
  painter.setOpacity(m_handleOpacity + (m_isHovered ? 0.125 : 0.0));
  QColor color = m_handleColor;
  if (!color.isValid()) {
    const QWidget* parent = parentWidget();
    // The bar lies over the parent's content, so the parent's base colour decides the contrast,
    // not the bar's own palette.
    const bool brightBase = !parent || ColorUtil::isBright(parent->palette().color(QPalette::Base));
    color = brightBase ? QColor(Qt::black) : QColor(Qt::white);
  }
  painter.setBrush(color);
  painter.setRenderHint(QPainter::Antialiasing);
  const DpiInfo dpi(this);
  const double thickness = m_isHovered ? dpi.dipToLogicalX(8) : dpi.dipToLogicalX(5);
  // Only the thickness is narrowed and centred; position and length along the track stay those of
  // handleRect.
  const QRectF drawn = orientation() == Qt::Vertical
                           ? QRectF((handle.width() - thickness) / 2, handle.y(), thickness, handle.height())
                           : QRectF(handle.x(), (handle.height() - thickness) / 2, handle.width(), thickness);
  painter.drawRoundedRect(drawn, thickness / 2, thickness / 2);
}
