/*
 * Draws a text in one or more lines, wrapped, cut with "..." or highlighted, and tells layouts how
 * much room it needs. m_textLayout holds the text and font and serves the emoji scan; the painted
 * lines are in m_paintedLayout, which ensureTextLayouted() fetches on demand from a store shared
 * with other labels. Setters that can move lines store their value and call invalidateLayout(),
 * which empties the size caches. The size hints and heightForWidth() then measure through
 * measuredBounds() and fill them again, while a change of colour only repaints.
 */
#include "widgets/mlabel/MLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QResizeEvent>

#include <algorithm>
#include <iterator>
#include <cmath>

#include "look/EmojiUtil.h"
#include "look/HslFilter.h"
#include "look/MPalette.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/mlabel/MLabelTextLayouter.h"
#include "widgets/mlabel/impl/SharedTextLayouts.h"

namespace {

const QString kEllipsis = QStringLiteral("...");

int ceiled(double value) { return int(std::ceil(value)); }

}  // namespace

MLabel::MLabel(QWidget* parent) : MLabel(QString(), parent) {}

MLabel::MLabel(const QString& text, QWidget* parent) : QWidget(parent), m_textLayout(text, font(), this) {
  updateEmojiFormats();
  // A new palette changes colours but no line, so a repaint is enough and the measurements stay.
  connect(MPalette::instance(this), &MPalette::changed, this, qOverload<>(&QWidget::update));
}

MLabel::~MLabel() = default;

QString MLabel::text() const { return m_textLayout.text(); }

void MLabel::setText(const QString& text) {
  if (text == m_textLayout.text()) return;
  m_textLayout.setText(text);
  // Emoji ranges are positions in the text, so they are found again once the new text is in place.
  // Highlights are left as they are: their positions now count in the new text, and the caller
  // sets them anew if they should move.
  updateEmojiFormats();
  invalidateLayout();
  emit textChanged();
}

void MLabel::clear() { setText(QString()); }

void MLabel::setTextColor(const QColor& textColor) {
  if (textColor == m_textColor) return;
  m_textColor = textColor;
  update();
}

void MLabel::setTextContrastLevel(int level) {
  // The level is read only while no valid text colour is set and the label is not clickable.
  m_textContrastLevel = level;
  update();
}

void MLabel::setMaxTextLinesCount(int count) {
  if (count == m_maxTextLinesCount) return;
  m_maxTextLinesCount = count;
  invalidateLayout();
}

void MLabel::setMultilineTextEnabled(bool enabled) {
  if (enabled == m_isMultilineTextEnabled) return;
  m_isMultilineTextEnabled = enabled;
  invalidateLayout();
}

void MLabel::setWordWrapEnabled(bool enabled) {
  if (enabled == m_isWordWrapEnabled) return;
  m_isWordWrapEnabled = enabled;
  invalidateLayout();
}

void MLabel::setTextElidingEnabled(bool enabled) {
  if (enabled == m_isTextElidingEnabled) return;
  m_isTextElidingEnabled = enabled;
  invalidateLayout();
}

void MLabel::setTextHighlights(const QList<TextHighlight>& highlights) {
  m_highlightFormats.clear();
  for (const TextHighlight& highlight : highlights) {
    QTextLayout::FormatRange range;
    range.start = highlight.textStart();
    range.length = highlight.textLength();
    // The ranges are kept as layout formats, not as TextHighlight objects; textHighlights() builds
    // those back from start, length and background brush.
    range.format.setBackground(QBrush(highlight.textBackgroundColor(), Qt::SolidPattern));
    m_highlightFormats.append(range);
  }
  // Highlights are part of the layout key, so even a mere change of their colour needs another
  // layout.
  invalidateLayout();
}

QList<TextHighlight> MLabel::textHighlights() const {
  QList<TextHighlight> highlights;
  for (const QTextLayout::FormatRange& range : m_highlightFormats) {
    highlights.append(TextHighlight(range.start, range.length, range.format.background().color()));
  }
  return highlights;
}

void MLabel::setTextHighlight(int start, int length) {
  // This replaces all earlier highlights. The colour is taken from the palette now and stored in
  // the format.
  setTextHighlights({TextHighlight(start, length, MPalette::instance(this)->highlightSearch(true))});
}

void MLabel::setTextHighlight(const QString& text, Qt::CaseSensitivity cs) {
  // Only the first occurrence is highlighted. In "banana", searching "an" gives position 1 and
  // length 2, although "an" occurs again at 3.
  const qsizetype position = m_textLayout.text().indexOf(text, 0, cs);
  if (position >= 0) {
    setTextHighlight(int(position), int(text.size()));
  } else {
    // No match still replaces the old highlights, with one range of length 0 that colours nothing;
    // textHighlights() then returns that one entry, not an empty list.
    setTextHighlight(0, 0);
  }
}

void MLabel::setClickable(bool clickable) {
  // Without this return a second call with true would create another watcher, and one click would
  // emit clicked() twice.
  if (clickable == isClickable()) return;
  if (clickable) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_MouseTracking, true);
    m_mouseClickWatcher = new MouseClickWatcher(this);
    connect(m_mouseClickWatcher, &MouseClickWatcher::underMouseChanged, this, qOverload<>(&QWidget::update));
    connect(m_mouseClickWatcher, &MouseClickWatcher::leftButtonPressedChanged, this, qOverload<>(&QWidget::update));
    connect(m_mouseClickWatcher, &MouseClickWatcher::leftButtonClicked, this, &MLabel::clicked);
  } else {
    setCursor(Qt::ArrowCursor);
    setAttribute(Qt::WA_MouseTracking, false);
    // Deleting the watcher also ends its three connections to the label.
    delete m_mouseClickWatcher;
    m_mouseClickWatcher = nullptr;
  }
  update();
}

void MLabel::invalidateLayout() {
  // m_paintedLayout keeps the old lines until the next ensureTextLayouted(); the flag alone says
  // that they are stale. All caches are emptied before updateGeometry(), so that a parent layout
  // asking again gets fresh sizes.
  m_isTextLayouted = false;
  m_sizeHintCache = QSize(-1, -1);
  m_minimumSizeHintCache = QSize(-1, -1);
  m_unwrappedBounds.reset();
  for (WidthHeight& entry : m_heightForWidthCache) entry = WidthHeight();
  m_elisionHorizontalAdvance = 0;
  updateGeometry();
  update();
}

void MLabel::ensureTextLayouted() {
  if (m_isTextLayouted) return;
  // The key carries everything the lines depend on, so labels with equal keys hold the same layout
  // object. It must not be changed through this label.
  m_paintedLayout = mlabel_impl::SharedTextLayouts::laidOut(layoutKey(m_isWordWrapEnabled, contentsRect().width()));
  m_isTextLayouted = true;
}

mlabel_impl::TextLayoutKey MLabel::layoutKey(bool wordWrap, int width) const {
  mlabel_impl::TextLayoutKey key;
  key.text = m_textLayout.text();
  key.font = m_textLayout.font();
  key.fontDpi = QFontMetricsF(key.font).fontDpi();
  key.formats = unifiedFormats();
  key.multilineTextEnabled = m_isMultilineTextEnabled;
  key.wordWrapEnabled = wordWrap;
  key.maxLinesCount = m_maxTextLinesCount;
  // Unwrapped lines are the same at any width, and -1 lets such labels share them: one of 80 and
  // one of 200 pixels with the same text get one layout. A wrapping label without any width left
  // also gets -1 and is laid out unwrapped.
  key.width = wordWrap && width > 0 ? width : -1;
  key.direction = QGuiApplication::layoutDirection();
  return key;
}

QColor MLabel::adjustedTextColor() const {
  const MPalette* palette = MPalette::instance(this);
  QColor color = m_textColor;
  // A colour set by the caller wins; otherwise a clickable label takes the link colour and a plain
  // one the palette's text colour for its contrast level.
  if (!color.isValid()) color = isClickable() ? palette->link() : palette->text(m_textContrastLevel);
  if (isClickable()) {
    color = palette->highlightClickable(color, isEnabled(), m_mouseClickWatcher->isUnderMouse(),
                                        m_mouseClickWatcher->isLeftButtonPressed());
  }
  // Disabling comes last, so it also fades a colour already changed for hovering or pressing.
  // Alpha 96 of 255 leaves about 38% opacity.
  if (!isEnabled()) {
    HslFilter(0, -100, 0).apply(&color);
    color.setAlpha(96);
  }
  return color;
}

int MLabel::elisionHorizontalAdvance() const {
  // 0 means not measured yet; invalidateLayout() sets it back, so a font change leads to a new
  // measurement. An advance of 8.2 is kept as 9, which leaves the dots enough room.
  if (m_elisionHorizontalAdvance <= 0) {
    m_elisionHorizontalAdvance = ceiled(QFontMetricsF(font()).horizontalAdvance(kEllipsis));
  }
  return m_elisionHorizontalAdvance;
}

QList<QTextLayout::FormatRange> MLabel::unifiedFormats() const { return m_emojiFormats + m_highlightFormats; }

void MLabel::updateEmojiFormats() { m_emojiFormats = EmojiUtil::createFormatRanges(&m_textLayout); }

int MLabel::fontHeight() const {
  // Labels of a list take turns among a few fonts, and finding a font's engine for its height is
  // dear: the heights of the last few are kept.
  struct Height {
    QFont font;
    qreal dpi = 0;
    // A negative height marks a slot not filled yet.
    int height = -1;
  };
  static Height heights[4];
  static int next = 0;
  const QFont& current = font();
  const QFontMetricsF metrics(current);
  for (const Height& known : heights) {
    if (known.height >= 0 && known.dpi == metrics.fontDpi() && known.font == current) return known.height;
  }
  heights[next] = Height{current, metrics.fontDpi(), ceiled(metrics.height())};
  const int height = heights[next].height;
  // The slots are filled in a ring: the fifth font overwrites slot 0, the one stored longest ago,
  // even if it was used a moment before.
  next = (next + 1) % int(std::size(heights));
  return height;
}

QRectF MLabel::measuredBounds(bool wordWrap, int width) const {
  // Unwrapped lines do not depend on the width, and the size hint, the minimum size hint and the
  // height for a width all ask for them.
  if (!wordWrap && m_unwrappedBounds) return *m_unwrappedBounds;
  // Here the painted layout is measured itself, so asking for a size and then painting costs one
  // layout pass at most. The const_cast is needed because fetching the lines changes the label's
  // lazy state.
  if (!wordWrap && !m_isWordWrapEnabled) {
    // Without word wrap the lines the label paints are the unwrapped ones at any width.
    const_cast<MLabel*>(this)->ensureTextLayouted();
    m_unwrappedBounds = m_paintedLayout->boundingRect();
    return *m_unwrappedBounds;
  }
  // Wrapped measurements, and unwrapped ones of a wrapping label, use a layout of their own: they
  // ask for other lines or widths than the painted ones, which must stay as they are.
  QTextLayout layout(m_textLayout.text(), font(), const_cast<MLabel*>(this));
  MLabelTextLayouter(&layout, m_isMultilineTextEnabled, wordWrap, m_maxTextLinesCount, width, unifiedFormats()).layout();
  // Only the unwrapped bounds are kept here; wrapped ones depend on the width, and
  // heightForWidth() keeps their heights.
  if (!wordWrap) m_unwrappedBounds = layout.boundingRect();
  return layout.boundingRect();
}

void MLabel::paintEvent(QPaintEvent* event) {
  // Nothing to draw is no reason to begin a painter.
  if (m_textLayout.text().isEmpty()) return;
  ensureTextLayouted();
  const QTextLayout& layout = *m_paintedLayout;
  QPainter painter(this);
  // The text stays inside the region to repaint, glyphs reaching out of the label included. A
  // region of one rectangle, as nearly every repaint of a label is, clips as that rectangle.
  const QRegion& region = event->region();
  if (region.rectCount() == 1)
    painter.setClipRect(region.boundingRect());
  else
    painter.setClipRegion(region);
  painter.setPen(adjustedTextColor());
  const QRect contents = contentsRect();
  const QPointF origin = contents.topLeft();
  if (m_isTextElidingEnabled) {
    // The clip for the text starts as the region to repaint and loses a piece for each line that
    // is cut.
    QRegion clip = region;
    bool elided = false;
    const double width = contents.width();
    for (int i = 0; i < layout.lineCount(); ++i) {
      const QTextLine line = layout.lineAt(i);
      if (!line.isValid() || line.naturalTextWidth() <= width) continue;
      // The cut goes before the character lying at width minus dots. With 100 pixels of width and
      // dots of 9, cutX is 91; if the character there starts at 87.5, the dots begin at 87.5 and
      // end at 96.5, inside the width. A label narrower than the dots cuts at 0 and shows only
      // them.
      const double cutX = std::max(0.0, width - elisionHorizontalAdvance());
      const int position = line.xToCursor(cutX, QTextLine::CursorOnCharacter);
      const double x = line.cursorToX(position, QTextLine::Leading) + origin.x();
      const double y = line.y() + origin.y();
      // The rest of the line gives way to "...".
      clip -= QRect(int(std::floor(x)), int(std::floor(y)), contents.width(), ceiled(line.height()));
      // The dots are drawn at once, while the painter still has the full clip. The piece just
      // taken out of the clip would hide them later.
      painter.drawText(QPointF(x, y + line.ascent()), kEllipsis);
      elided = true;
    }
    // Set only after the loop and before the text is drawn, so that the cut ends of the lines do
    // not show under the dots.
    if (elided) painter.setClipRegion(clip);
  }
  layout.draw(&painter, origin, {}, contents);
}

void MLabel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A change of height moves no line, and without word wrap neither does a change of width. The
  // cached sizes stay valid, since the heights are kept by width.
  if (m_isWordWrapEnabled && event->size().width() != event->oldSize().width()) {
    m_isTextLayouted = false;
    update();
  }
}

bool MLabel::event(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    // The layout key and the emoji scan read the font from m_textLayout, so it has to be updated
    // before both.
    m_textLayout.setFont(font());
    // The emoji font follows the text font.
    updateEmojiFormats();
    invalidateLayout();
    setMinimumHeight(fontHeight());
  } else if (event->type() == QEvent::LayoutDirectionChange) {
    // Lines are laid out in the application's direction of the moment.
    invalidateLayout();
  }
  return QWidget::event(event);
}

QSize MLabel::sizeHint() const {
  if (m_sizeHintCache.width() >= 0 && m_sizeHintCache.height() >= 0) return m_sizeHintCache;
  const QMargins margins = contentsMargins();
  const int horizontal = margins.left() + margins.right();
  const int vertical = margins.top() + margins.bottom();
  if (text().isEmpty()) {
    // An empty label still asks for the height of one line, so a row does not collapse when its
    // text is cleared.
    m_sizeHintCache = QSize(horizontal, fontHeight() + vertical);
  } else {
    // Word wrap and eliding leave the wish as it is.
    const QRectF bounds = measuredBounds(false, -1);
    // Rounded up, since a fraction lost would make the text wider than the label: a width of 57.3
    // with margins of 4 on both sides gives 66.
    m_sizeHintCache = QSize(ceiled(bounds.width()) + horizontal, ceiled(bounds.height()) + vertical);
  }
  return m_sizeHintCache;
}

QSize MLabel::minimumSizeHint() const {
  if (m_minimumSizeHintCache.width() >= 0 && m_minimumSizeHintCache.height() >= 0) return m_minimumSizeHintCache;
  const QMargins margins = contentsMargins();
  int textWidth = 0;
  int height = fontHeight();
  if (text().isEmpty()) {
    textWidth = 0;
  } else if (m_isTextElidingEnabled) {
    textWidth = elisionHorizontalAdvance();
  } else if (m_isWordWrapEnabled) {
    // The widest word must fit; Unicode letters count as word characters.
    static const QRegularExpression breaks(QStringLiteral("\\s|\\W"), QRegularExpression::UseUnicodePropertiesOption);
    const QFontMetricsF metrics(font());
    // Each piece between breaks is measured alone: "well-known fact" gives "well", "known" and
    // "fact", and the widest of them counts. The height stays that of one line, as
    // heightForWidth() answers for wrapped text.
    for (const QString& piece : text().split(breaks, Qt::SkipEmptyParts)) {
      textWidth = std::max(textWidth, ceiled(metrics.horizontalAdvance(piece)));
    }
  } else {
    const QRectF bounds = measuredBounds(false, -1);
    textWidth = ceiled(bounds.width());
    height = ceiled(bounds.height());
  }
  m_minimumSizeHintCache =
      QSize(textWidth + margins.left() + margins.right(), height + margins.top() + margins.bottom());
  return m_minimumSizeHintCache;
}

int MLabel::heightForWidth(int width) const {
  const QMargins margins = contentsMargins();
  const int vertical = margins.top() + margins.bottom();
  if (text().isEmpty()) return fontHeight() + vertical;
  // The cache holds the last three measured widths, margins included, with the newest in slot 0. A
  // hit does not move its entry forward.
  for (int i = 2; i >= 0; --i) {
    const WidthHeight& entry = m_heightForWidthCache[i];
    if (!entry.isEmpty() && entry.width == width) return entry.height;
  }
  // The margins are taken off before measuring and the vertical ones added again below: width 100
  // with margins of 4 on both sides wraps at 92.
  const QRectF bounds = measuredBounds(m_isWordWrapEnabled, std::max(0, width - margins.left() - margins.right()));
  const int height = std::max(ceiled(bounds.height()), fontHeight()) + vertical;
  m_heightForWidthCache[2] = m_heightForWidthCache[1];
  m_heightForWidthCache[1] = m_heightForWidthCache[0];
  m_heightForWidthCache[0] = WidthHeight{width, height};
  return height;
}

bool MLabel::hasHeightForWidth() const { return m_isWordWrapEnabled; }

#include "widgets/mlabel/moc_MLabel.cpp"
