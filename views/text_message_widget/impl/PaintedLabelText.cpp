/*
 * Paints a single line of text straight onto an owner widget where a label would otherwise stand.
 * PaintedLabelText caches the laid-out line and its size; a new text or font drops both, and the
 * next measuring or painting builds them again. PaintedLabelTextItem reports the size to the
 * owner's layout and turns the cell it gets into the text's place. Until that place is set and not
 * empty, nothing is painted and no repaint is asked for.
 */
#include "views/text_message_widget/PaintedLabelText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <algorithm>
#include <cmath>

#include "look/EmojiUtil.h"
#include "look/HslFilter.h"
#include "look/MPalette.h"
#include "views/text_message_widget/impl/PaintedItemPlace.h"
#include "widgets/mlabel/SharedLabelLines.h"

PaintedLabelText::PaintedLabelText(QWidget* owner) : m_owner(owner), m_layout(QString(), owner->font(), owner) {}

// True tells the caller that the size hint may differ now: only a repaint is requested here, no
// new layout.
bool PaintedLabelText::setText(const QString& text) {
  if (text == m_layout.text()) return false;
  m_layout.setText(text);
  // The ranges belong to this text and font, so they are made again after either changes.
  m_formats = EmojiUtil::createFormatRanges(&m_layout);
  invalidate();
  return true;
}

void PaintedLabelText::setFont(const QFont& font) {
  m_layout.setFont(font);
  m_formats = EmojiUtil::createFormatRanges(&m_layout);
  // The least height follows the font from here on, and the item below uses it as a floor.
  m_leastHeight = fontHeight();
  invalidate();
}

void PaintedLabelText::setHidden(bool hidden) {
  if (hidden == m_hidden) return;
  m_hidden = hidden;
  if (!m_place.isEmpty()) m_owner->update(m_place);
}

void PaintedLabelText::invalidate() {
  m_laidOut = false;
  // A width of -1 marks the hint as unknown; 0 would not do, since it is the valid width of an
  // empty text.
  m_sizeHint = QSize(-1, -1);
  if (!m_place.isEmpty()) m_owner->update(m_place);
}

void PaintedLabelText::ensureLaidOut() const {
  if (m_laidOut) return;
  m_laidOutLayout = sharedSingleLineLabelLayout(m_layout.text(), m_layout.font(), m_formats);
  m_laidOut = true;
}

int PaintedLabelText::fontHeight() const { return int(std::ceil(QFontMetricsF(m_layout.font()).height())); }

QSize PaintedLabelText::sizeHint() const {
  if (m_sizeHint.width() >= 0) return m_sizeHint;
  if (m_layout.text().isEmpty()) {
    // An empty text keeps the height of a line.
    m_sizeHint = QSize(0, fontHeight());
  } else {
    ensureLaidOut();
    const QRectF bounds = m_laidOutLayout->boundingRect();
    // Rounded up so that no edge is cut: 41.2 by 15.5 becomes 42 by 16.
    m_sizeHint = QSize(int(std::ceil(bounds.width())), int(std::ceil(bounds.height())));
  }
  return m_sizeHint;
}

void PaintedLabelText::setPlace(const QRect& place) {
  if (place == m_place) return;
  // The old place needs a repaint too, or the text would stay visible there.
  if (!m_place.isEmpty()) m_owner->update(m_place);
  m_place = place;
  if (!m_place.isEmpty()) m_owner->update(m_place);
}

void PaintedLabelText::paint(QPainter* painter, const QRegion& region, int contrastLevel) {
  if (m_hidden || m_place.isEmpty()) return;
  const QRegion clip = region & m_place;
  if (clip.isEmpty()) return;
  ensureLaidOut();
  painter->save();
  // The glyphs stay inside the place, as they stayed inside a label of that size. A region of one
  // rectangle within the place (an owner no larger than its text) is the painter's clip already,
  // and a clip set anew costs a clip of the window's height for the glyphs at its edges.
  if (clip.rectCount() != 1)
    painter->setClipRegion(clip);
  else if (clip != region)
    painter->setClipRect(clip.boundingRect());
  QColor color = MPalette::instance(m_owner)->text(contrastLevel);
  if (!m_owner->isEnabled()) {
    HslFilter(0, -100, 0).apply(&color);
    // 96 of 255 is about 38 % opacity.
    color.setAlpha(96);
  }
  painter->setPen(color);
  m_laidOutLayout->draw(painter, m_place.topLeft(), {}, m_place);
  painter->restore();
}

// --- PaintedLabelTextItem ---

QSize PaintedLabelTextItem::sizeHint() const {
  if (isEmpty()) return QSize(0, 0);
  const QSize hint = m_text->sizeHint();
  return QSize(hint.width(), std::max(hint.height(), m_text->leastHeight()));
}

QSize PaintedLabelTextItem::minimumSize() const {
  if (isEmpty()) return QSize(0, 0);
  // A label's least height stood for its minimum size hint's once set.
  const QSize hint = m_text->sizeHint();
  // Can be below the size hint: with a least height of 14 and a text 16 high, the minimum is 14
  // and the hint 16.
  return QSize(hint.width(), m_text->leastHeight() > 0 ? m_text->leastHeight() : hint.height());
}

QSize PaintedLabelTextItem::maximumSize() const {
  if (isEmpty()) return QSize(0, 0);
  // Neither limit ties the cell to the text; with a vertical alignment, paintedItemPlace() cuts
  // the height back to the hint.
  return QSize(QWIDGETSIZE_MAX, alignment() & Qt::AlignVertical_Mask ? QLAYOUTSIZE_MAX : QWIDGETSIZE_MAX);
}

void PaintedLabelTextItem::setGeometry(const QRect& rect) {
  if (isEmpty()) return;
  const QRect place = text_message_widget_impl::paintedItemPlace(rect, maximumSize(), sizeHint(), alignment());
  // In a cell 100 by 30 at y 0, a centred text with a hint of 16 lands at y 7, 16 high. A cell
  // only 10 high still gives a place of the least height, reaching past the cell.
  m_text->setPlace(QRect(place.topLeft(), place.size().expandedTo(QSize(0, m_text->leastHeight()))));
}
