/*
 * Keeps a transparent widget aligned with the field's editor by watching events instead of being
 * in a layout. Moves and resizes of the field, its parent or the editor lead to adjustGeometry(),
 * as does a new height of the support bar; focus changes of the editor open or collapse that bar.
 * Painting reads the state left by the setters and draws either the asterisk or the frame. After
 * releaseField() m_field is null, and geometry and painting stop there.
 */
#include "widgets/mtext_field/MTextFieldOverlay.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

#include "look/ColorUtil.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/HslFilter.h"
#include "look/MPalette.h"
#include "widgets/mtext_field/MTextField.h"
#include "widgets/mtext_field/MTextFieldSupportBar.h"

MTextFieldOverlay::MTextFieldOverlay(MTextField* field, QWidget* parent)
    : QWidget(parent), m_field(field), m_supportBar(new MTextFieldSupportBar(this)) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  field->installEventFilter(this);
  if (parent) parent->installEventFilter(this);
  // The editor is watched as well as the field because it can shift inside the field, for instance
  // when a caption is added.
  field->editor()->installEventFilter(this);
  connect(m_supportBar, &MTextFieldSupportBar::heightForWidthChanged, this, &MTextFieldOverlay::adjustGeometry);
}

MTextFieldOverlay::~MTextFieldOverlay() = default;

// A second call does nothing. The filter on the parent stays, so later events still arrive and
// meet the null m_field.
void MTextFieldOverlay::releaseField() {
  if (!m_field) return;
  m_field->removeEventFilter(this);
  if (QWidget* editorWidget = m_field->editor()) editorWidget->removeEventFilter(this);
  m_field = nullptr;
}

QWidget* MTextFieldOverlay::editor() const { return m_field ? m_field->editor() : nullptr; }

void MTextFieldOverlay::setSupportingText(const QString& text, const QColor& color) {
  m_supportBar->setSupportingText(text, color);
  if (color.isValid()) {
    const MPalette* palette = MPalette::instance(this);
    QColor tint = color;
    tint.setAlpha(64);
    m_frameColor = ColorUtil::combineColors({palette->isDark() ? palette->bg(1) : palette->bg(0), tint});
  } else {
    m_frameColor = QColor();
  }
  update();
}

void MTextFieldOverlay::setAsteriskDrawn(bool drawn) { m_asteriskDrawn = drawn; }

QRect MTextFieldOverlay::editorGeometryInParent() const {
  const QWidget* editorWidget = editor();
  if (!editorWidget) return QRect();
  // Through global coordinates, since the field may since have moved to another parent.
  const QPoint origin = editorWidget->mapToGlobal(QPoint(0, 0));
  const QPoint topLeft = parentWidget() ? parentWidget()->mapFromGlobal(origin) : origin;
  return QRect(topLeft, editorWidget->size());
}

QRect MTextFieldOverlay::editorGeometryInThisOverlay() const { return editorGeometryInParent().translated(-pos()); }

// At one pixel per dip, an editor at (50, 80) of 100 x 24 with a bar 16 high gives an overlay at
// (48, 78) of 104 x 44. The bar then starts at y = 28, just under the lower ring.
void MTextFieldOverlay::adjustGeometry() {
  if (!m_field) return;
  const QRect editorRect = editorGeometryInParent();
  const int barHeight = m_supportBar->heightForWidth(editorRect.width());
  const QMargins ring = DpiInfo(this).dipToLogicalMargins(2);
  setGeometry(QRect(QPoint(editorRect.left() - ring.left(), editorRect.top() - ring.top()),
                    QPoint(editorRect.right() + ring.right(), editorRect.bottom() + ring.bottom() + barHeight)));
  m_supportBar->setGeometry(0, height() - barHeight, width(), barHeight);
}

bool MTextFieldOverlay::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      if (m_field && watched == m_field->editor()) {
        m_supportBar->setCollapsed(event->type() == QEvent::FocusOut);
        // Siblings created or raised since would otherwise cover the overlay.
        raise();
      }
      break;
    case QEvent::Move:
    case QEvent::Resize:
      adjustGeometry();
      raise();
      break;
    default:
      break;
  }
  // The event is only observed; the base class returns false, so it goes on to its target.
  return QWidget::eventFilter(watched, event);
}

void MTextFieldOverlay::paintEvent(QPaintEvent*) {
  if (!m_field) return;
  const QRect editorRect = editorGeometryInThisOverlay();
  QPainter painter(this);
  if (m_asteriskDrawn) {
    const QImage asterisk = createAsteriskImage();
    if (asterisk.isNull()) return;
    const double side = asterisk.width() / asterisk.devicePixelRatio();
    const double y = editorRect.top() + (editorRect.height() - side) * 0.5;
    // Uses y as the right margin too, so the gap to the right equals the one above. Overlay width
    // 104, editor top 2 and height 24 with side 8 give y = 10 and x = 86.
    const double x = width() - side - y;
    painter.drawImage(QPoint(int(x), int(y)), asterisk);
    return;
  }
  if (!m_frameColor.isValid()) return;
  // Four strips leave the editor itself unpainted. The left offset is the ring's width and serves
  // for the right side as well; the last strip covers the lower ring and the whole support bar.
  const int bandWidth = editorRect.left();
  const int bandHeight = editorRect.bottom() + 1;
  painter.fillRect(QRect(0, 0, width(), editorRect.top()), m_frameColor);
  painter.fillRect(QRect(0, 0, bandWidth, bandHeight), m_frameColor);
  painter.fillRect(QRect(width() - bandWidth, 0, bandWidth, bandHeight), m_frameColor);
  painter.fillRect(QRect(0, bandHeight, width(), height() - bandHeight), m_frameColor);
}

QImage MTextFieldOverlay::createAsteriskImage() const {
  const QWidget* editorWidget = editor();
  if (!editorWidget) return QImage();
  const double ratio = devicePixelRatioF();
  // The side is in device pixels: a cap height of 9 at ratio 1.5 gives 13.5, rounded to 14.
  // Setting the ratio on the image later brings it back to about 9.3 logical units.
  const int side = int(std::lround(QFontMetricsF(editorWidget->font()).capHeight() * ratio));
  if (side <= 0) return QImage();
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    // The inner block ends this painter before the image is filtered.
    QPainter painter(&image);
    QSvgRenderer renderer(Glyphs::asterisk().data());
    renderer.render(&painter, QRectF(0, 0, side, side));
  }
  const bool dark = MPalette::instance(this)->isDark();
  image = HslFilter(0, 0, 0, dark ? QColor(0xFF0000) : QColor(0xA00000)).apply(image);
  image.setDevicePixelRatio(ratio);
  return image;
}
