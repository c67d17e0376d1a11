/*
 * Paints the shape behind a bubble's parts: shadow, fill, title and status strips, border,
 * priority stripe and the two frames. As an event filter it takes over the bubble's Paint event: a
 * small template picture is drawn once, kept in the draw data and in a cache shared by all
 * bubbles, and then stretched over the bubble by BubbleBorderPicture. Sizes and colours come from
 * TextMessageBubbleStyle, but the fill is the Base colour of the bubble's palette, which the
 * fading of an unread message changes step by step. What alters shape or colour has to call
 * resetPainterCache() so that the next paint looks for a fitting picture. The static caches have
 * no lock and belong to the GUI thread.
 */
#include "views/text_message_widget/impl/TextMessageBubbleDrawer.h"

#include <qdrawutil.h>
#include <QCache>
#include <QEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model/ModelEvent.h"
#include "model_types/EntityType.h"
#include "model_types/TextMessage.h"
#include "view_util/EntityAccents.h"
#include "view_util/ViewContext.h"
#include "view_util/ViewUtil.h"
#include "views/message_kit/GenericTextDocumentWidget.h"
#include "views/message_kit/Resources.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "views/text_message_widget/impl/TextDocumentWidgets.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"

namespace {

using text_message_widget_impl::BubbleBorderPicture;

// Everything a template picture is drawn from.
struct TemplatePictureKey {
  // The palette's present Base colour, not the style's background: the two differ while an unread
  // bubble fades.
  QColor base;
  QColor titleBackground;
  QColor statusBackground;
  QColor border;
  QColor priority;
  double radius = 0;
  double borderWidth = 0;
  double shadowWidth = 0;
  double tailWidth = 0;
  double tailHeight = 0;
  double priorityStripeWidth = 0;
  QMargins contentsMargins;
  // Left, top, right and bottom of BubbleDrawData::margins, in logical pixels.
  double margins[4] = {};
  bool isMyMessage = false;
  bool isAfterOwnMessage = false;
  double ratio = 1;
  bool hasTitle = false;
  // Stays 0 without a title, as toolBarHeight does without a tool bar, so that such bubbles share
  // their pictures.
  int titleBottom = 0;
  bool hasToolBar = false;
  // Measured from the top of the tool bar down to the bottom of the bubble.
  int toolBarHeight = 0;

  // A new field has to be added here as well as to the struct. One left out here would hand a
  // bubble a picture drawn for another; one left out of qHash() would only cause more collisions.
  friend bool operator==(const TemplatePictureKey& a, const TemplatePictureKey& b) {
    return a.base == b.base && a.titleBackground == b.titleBackground && a.statusBackground == b.statusBackground &&
           a.border == b.border && a.priority == b.priority && a.radius == b.radius && a.borderWidth == b.borderWidth &&
           a.shadowWidth == b.shadowWidth && a.tailWidth == b.tailWidth && a.tailHeight == b.tailHeight &&
           a.priorityStripeWidth == b.priorityStripeWidth && a.contentsMargins == b.contentsMargins &&
           std::equal(std::begin(a.margins), std::end(a.margins), std::begin(b.margins)) &&
           a.isMyMessage == b.isMyMessage && a.isAfterOwnMessage == b.isAfterOwnMessage && a.ratio == b.ratio &&
           a.hasTitle == b.hasTitle && a.titleBottom == b.titleBottom && a.hasToolBar == b.hasToolBar &&
           a.toolBarHeight == b.toolBarHeight;
  }
};

// Colours are hashed by their 8 bit channels but compared in full. Equal keys still give equal
// hashes, which is what QCache needs.
size_t qHash(const TemplatePictureKey& key, size_t seed = 0) {
  const QMargins& m = key.contentsMargins;
  seed = qHashMulti(seed, key.base.rgba(), key.titleBackground.rgba(), key.statusBackground.rgba(), key.border.rgba(),
                    key.priority.rgba(), key.radius, key.borderWidth, key.shadowWidth, key.tailWidth, key.tailHeight,
                    key.priorityStripeWidth);
  seed = qHashMulti(seed, m.left(), m.top(), m.right(), m.bottom(), key.margins[0], key.margins[1], key.margins[2],
                    key.margins[3], key.isMyMessage, key.isAfterOwnMessage, key.ratio, key.hasTitle, key.titleBottom,
                    key.hasToolBar, key.toolBarHeight);
  return seed;
}

// Template pictures by everything they are drawn from, shared by all bubbles: a history shows
// many bubbles of few shapes, and drawing the shadow costs more than the rest of a bubble's paint.
// A handful of entries covers the shapes of a room; the fading colours of unread bubbles pass.
// Every colour and size is in the key, so a changed palette or ratio finds pictures of its own.
QCache<TemplatePictureKey, BubbleBorderPicture>& templatePictureCache() {
  // Entries go in with the default cost of 1, so this holds 64 pictures and drops the least
  // recently used one beyond that.
  static QCache<TemplatePictureKey, BubbleBorderPicture> cache(64);
  return cache;
}

// False for 1.25 or 1.5, and for anything below 1.
bool isWholeNumber(double value) { return value >= 1 && value == std::floor(value); }

}  // namespace

namespace text_message_widget_impl {

// --- Border picture ---

// A band of lines each one colour along its edge paints the same stretched to any length, so at a
// ratio of 1 it is copied one to one from these, a plain blend, instead of being scaled each time.
struct BubbleBorderPicture::LongParts {
  // Longer edges than this are stretched as any band: the parts of the few dozen pictures kept
  // stay within some hundred kilobytes each.
  static constexpr int kMaxLength = 2048;
  // The whole picture in premultiplied form, the source the strips are made from.
  QImage image;
  // One strip for each Side, made on first use and replaced by a longer one on demand. Copies of a
  // BubbleBorderPicture hold the same shared LongParts, so a strip made for one bubble serves the
  // others with that picture.
  QImage parts[4];
};

// Sorts the lines of the four edges and the centre into bands once, so that paint() needs no look
// at the pixels. The margins are in picture pixels, not logical ones. After an early return m_top
// stays empty, which canPaintExactly() takes as "not sorted".
BubbleBorderPicture::BubbleBorderPicture(const QPixmap& picture, const QMargins& sourceMargins)
    : m_picture(picture), m_sourceMargins(sourceMargins) {
  const QMargins& m = sourceMargins;
  const int right = picture.width() - m.right();
  const int bottom = picture.height() - m.bottom();
  // Without a part on each side it is left to qDrawBorderPixmap, which leaves such parts out.
  if (m.left() <= 0 || m.top() <= 0 || m.right() <= 0 || m.bottom() <= 0 || right <= m.left() || bottom <= m.top())
    return;
  // This format has one 32 bit value per pixel, which lets bandsOf() and longPart() read the scan
  // lines as QRgb.
  const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  m_top = bandsOf(image, QRect(m.left(), 0, right - m.left(), m.top()), Qt::Horizontal);
  m_bottom = bandsOf(image, QRect(m.left(), bottom, right - m.left(), m.bottom()), Qt::Horizontal);
  m_left = bandsOf(image, QRect(0, m.top(), m.left(), bottom - m.top()), Qt::Vertical);
  m_right = bandsOf(image, QRect(right, m.top(), m.right(), bottom - m.top()), Qt::Vertical);
  const QList<Band> center = bandsOf(image, QRect(m.left(), m.top(), right - m.left(), bottom - m.top()), Qt::Horizontal);
  // The centre is stretched both ways: rows of their own colours do not make it one.
  const bool oneKind = center.size() == 1 && center.first().kind != Band::Lines;
  // Anything but a single clear or solid colour becomes one Mixed band over the whole centre,
  // which is then stretched from the picture.
  m_center = oneKind ? center.first() : Band{Band::Mixed, 0, m.top(), bottom};
  m_longParts = std::make_shared<LongParts>();
  m_longParts->image = image;
}

// Returns a strip of at least the given length, or null if the picture was not sorted or the edge
// is too long; the caller then stretches the picture. The method is const, yet it fills the shared
// strips through the pointer.
const QImage* BubbleBorderPicture::longPart(Side side, int length) const {
  if (!m_longParts || length > LongParts::kMaxLength) return nullptr;
  QImage& part = m_longParts->parts[side];
  const bool rows = side == Top || side == Bottom;
  if (!part.isNull() && (rows ? part.width() : part.height()) >= length) return &part;
  const QImage& image = m_longParts->image;
  const QMargins& m = m_sourceMargins;
  // The first line across the edge's middle holds each line's colour.
  const QRect source = side == Top      ? QRect(0, 0, m.left() + 1, m.top())
                       : side == Bottom ? QRect(0, image.height() - m.bottom(), m.left() + 1, m.bottom())
                       : side == Left   ? QRect(0, 0, m.left(), m.top() + 1)
                                        : QRect(image.width() - m.right(), 0, m.right(), m.top() + 1);
  // At least doubles the strip, so a bubble that widens bit by bit does not bring a new one at
  // each step. With 300 there and 320 asked for, it becomes 600; with 1200 there and 1500 asked
  // for, 2400 is cut to 2048.
  const int longLength = std::min(LongParts::kMaxLength, std::max(length, 2 * (rows ? part.width() : part.height())));
  part = QImage(rows ? longLength : source.width(), rows ? source.height() : longLength,
                QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < part.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
    const auto* from = reinterpret_cast<const QRgb*>(image.constScanLine(rows ? source.top() + y : source.bottom()));
    // For a top or bottom strip each row repeats the one pixel just past the left corner. For a
    // left or right strip each row is a copy of the line just below the top corner. This is right
    // for lines of one colour; the strip's pixels along a Mixed line mean nothing, and paintBand()
    // does not read those.
    for (int x = 0; x < part.width(); ++x) line[x] = rows ? from[source.right()] : from[source.left() + x];
  }
  return &part;
}

QList<BubbleBorderPicture::Band> BubbleBorderPicture::bandsOf(const QImage& image, const QRect& part,
                                                               Qt::Orientation along) {
  const bool rows = along == Qt::Horizontal;
  QList<Band> bands;
  for (int line = rows ? part.top() : part.left(); line <= (rows ? part.bottom() : part.right()); ++line) {
    const QRect lineRect = rows ? QRect(part.left(), line, part.width(), 1) : QRect(line, part.top(), 1, part.height());
    const QRgb first = image.pixel(lineRect.topLeft());
    bool uniform = true;
    for (int y = lineRect.top(); uniform && y <= lineRect.bottom(); ++y) {
      const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = lineRect.left(); uniform && x <= lineRect.right(); ++x) uniform = pixels[x] == first;
    }
    Band band{Band::Mixed, 0, line, line + 1};
    // In premultiplied form a fully transparent pixel is exactly 0. At alpha 255 the premultiplied
    // value equals the plain colour, so such a line can later be filled with it.
    if (uniform && first == 0)
      band.kind = Band::Clear;
    else if (uniform && qAlpha(first) == 255)
      band = Band{Band::Solid, first, line, line + 1};
    else if (uniform)
      band.kind = Band::Lines;
    // Only Solid bands carry a colour; the others keep 0. So half transparent lines of different
    // colours join into one Lines band, as do neighbouring Mixed lines.
    if (!bands.isEmpty() && bands.last().kind == band.kind && bands.last().color == band.color)
      bands.last().end = line + 1;
    else
      bands.append(band);
  }
  return bands;
}

// Tells whether paint() may put the picture together from copies and fills with the result that
// stretching would give. Whatever does not fit goes to qDrawBorderPixmap().
bool BubbleBorderPicture::canPaintExactly(const QPainter* painter, const QRect& target,
                                          const QMargins& targetMargins) const {
  if (m_top.isEmpty()) return false;
  const double ratio = m_picture.devicePixelRatio();
  if (!isWholeNumber(ratio)) return false;
  const QMargins& s = m_sourceMargins;
  const QMargins& t = targetMargins;
  // The corners must need no scaling. A margin of 15.5 at a ratio of 2 is 31 picture pixels, but
  // it is rounded to 16 for the target, which would call for 32, so this bubble is stretched
  // instead.
  if (s.left() != t.left() * ratio || s.top() != t.top() * ratio || s.right() != t.right() * ratio ||
      s.bottom() != t.bottom() * ratio)
    return false;
  // At least one pixel has to be left between the margins in both directions.
  if (target.width() <= t.left() + t.right() || target.height() <= t.top() + t.bottom()) return false;
  // A fill and a copy of the same opaque pixel agree only where neither is faded, smoothed,
  // composed otherwise or moved off the pixel grid.
  if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver ||
      painter->testRenderHint(QPainter::Antialiasing) || painter->testRenderHint(QPainter::SmoothPixmapTransform))
    return false;
  const QTransform transform = painter->combinedTransform();
  // Allows a shift by whole device pixels and the scale of the screen ratio, nothing else. A
  // rotation, or an offset of half a pixel, would blur or move the copied pixels.
  if (transform.type() > QTransform::TxScale || transform.m11() != ratio || transform.m22() != ratio ||
      transform.dx() != std::floor(transform.dx()) || transform.dy() != std::floor(transform.dy()))
    return false;
  QPaintEngine* engine = painter->paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster) return false;
  const QPaintDevice* device = engine->paintDevice();
  // The type test has to come before the cast to QImage below.
  if (!device || device->devType() != QInternal::Image) return false;
  const QImage::Format format = static_cast<const QImage*>(device)->format();
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// The target is in logical pixels, the source in picture pixels. The side is used by Lines bands
// alone, to find their strip.
void BubbleBorderPicture::paintBand(QPainter* painter, Side side, const Band& band, const QRectF& target,
                                    const QRectF& source) const {
  switch (band.kind) {
    case Band::Clear:
      break;
    case Band::Solid:
      painter->fillRect(target, QColor::fromRgb(band.color));
      break;
    case Band::Lines:
      // The strips hold one pixel for each target pixel, which fits a ratio of 1 only.
      if (m_picture.devicePixelRatio() == 1.0) {
        const bool rows = side == Top || side == Bottom;
        const int length = int(rows ? target.width() : target.height());
        if (const QImage* part = longPart(side, length)) {
          // The band's lines counted from the start of its part, along the edge from 0.
          const int first = int(rows ? source.top() : source.left()) -
                            (side == Bottom   ? m_picture.height() - m_sourceMargins.bottom()
                             : side == Right ? m_picture.width() - m_sourceMargins.right()
                                             : 0);
          const QRectF from = rows ? QRectF(0, first, length, source.height()) : QRectF(first, 0, source.width(), length);
          painter->drawImage(target, *part, from);
          break;
        }
      }
      // Reached at other ratios and for edges longer than the strips may be.
      painter->drawPixmap(target, m_picture, source);
      break;
    case Band::Mixed:
      // The pixels differ along the edge, so nothing but stretching the picture itself gives them
      // back.
      painter->drawPixmap(target, m_picture, source);
      break;
  }
}

// Corners are copied, edges are painted band by band, and the centre comes last. If the conditions
// do not hold, Qt stretches the whole picture as a border pixmap.
void BubbleBorderPicture::paint(QPainter* painter, const QRect& target, const QMargins& targetMargins) const {
  if (!canPaintExactly(painter, target, targetMargins)) {
    qDrawBorderPixmap(painter, target, targetMargins, m_picture, m_picture.rect(), m_sourceMargins,
                      QTileRules(Qt::StretchTile));
    return;
  }
  const double ratio = m_picture.devicePixelRatio();
  const QMargins& t = targetMargins;
  const QMargins& s = m_sourceMargins;
  // The edges of the three columns and rows, in the target and in the picture.
  const int tx[4] = {target.left(), target.left() + t.left(), target.right() + 1 - t.right(), target.right() + 1};
  // QRect::bottom() is the last row inside, hence the 1 added. A target 200 high with margins of
  // 16 gives the edges 0, 16, 184 and 200.
  const int ty[4] = {target.top(), target.top() + t.top(), target.bottom() + 1 - t.bottom(), target.bottom() + 1};
  const int sx[4] = {0, s.left(), m_picture.width() - s.right(), m_picture.width()};
  const int sy[4] = {0, s.top(), m_picture.height() - s.bottom(), m_picture.height()};
  // Columns and rows 0 and 2 are the four corners. They have the same size in device pixels as in
  // the picture, so they are plain copies.
  for (const int column : {0, 2}) {
    for (const int row : {0, 2}) {
      painter->drawPixmap(QRectF(tx[column], ty[row], tx[column + 1] - tx[column], ty[row + 1] - ty[row]), m_picture,
                          QRectF(sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]));
    }
  }
  // The solid rows that meet a solid centre of their colour, above and below it, are filled with it
  // in one go: the same opaque pixels in fewer fills.
  const auto isCenterColored = [this](const Band& band) {
    return m_center.kind == Band::Solid && band.kind == Band::Solid && band.color == m_center.color;
  };
  // Only the band that touches the centre can be joined to it, so its end has to be the centre's
  // first line.
  const Band* lastTop =
      !m_top.isEmpty() && m_top.last().end == sy[1] && isCenterColored(m_top.last()) ? &m_top.last() : nullptr;
  const Band* firstBottom = !m_bottom.isEmpty() && m_bottom.first().begin == sy[2] && isCenterColored(m_bottom.first())
                                ? &m_bottom.first()
                                : nullptr;
  // A band keeps its thickness, one picture pixel to one device pixel, and is stretched along its edge.
  for (const int row : {0, 2}) {
    // The lists are walked by reference, without copies, so the address test below can recognise
    // the two bands that the centre will cover.
    for (const Band& band : row == 0 ? m_top : m_bottom) {
      if (&band == lastTop || &band == firstBottom) continue;
      paintBand(painter, row == 0 ? Top : Bottom, band,
                QRectF(tx[1], ty[row] + (band.begin - sy[row]) / ratio, tx[2] - tx[1], (band.end - band.begin) / ratio),
                QRectF(sx[1], band.begin, sx[2] - sx[1], band.end - band.begin));
    }
  }
  for (const int column : {0, 2}) {
    for (const Band& band : column == 0 ? m_left : m_right) {
      paintBand(painter, column == 0 ? Left : Right, band,
                QRectF(tx[column] + (band.begin - sx[column]) / ratio, ty[1], (band.end - band.begin) / ratio,
                       ty[2] - ty[1]),
                QRectF(band.begin, sy[1], band.end - band.begin, sy[2] - sy[1]));
    }
  }
  // Stretches the centre over the two bands skipped above. With a top margin of 16 at a ratio of 1
  // and a last band from 12 to 16, the fill begins at 12 instead of 16. A skipped band not taken
  // in here would leave a gap.
  const double centerTop = lastTop ? ty[0] + (lastTop->begin - sy[0]) / ratio : ty[1];
  const double centerBottom = firstBottom ? ty[2] + (firstBottom->end - sy[2]) / ratio : ty[2];
  // The side passed here has no effect, because the centre is not a Lines band.
  paintBand(painter, Top, m_center, QRectF(tx[1], centerTop, tx[2] - tx[1], centerBottom - centerTop),
            QRectF(sx[1], sy[1], sx[2] - sx[1], sy[2] - sy[1]));
}

// --- Style ---

void TextMessageBubbleStyle::init(TextMessageWidgetNeeds* needs, const QWidget* widget) {
  // The cases below set just the fields they need. Without the reset, a message that is no longer
  // an issue would keep the border and strip colours of one.
  reset();
  const TextMessage message = Util::textMessage(needs);
  const MPalette* palette = MPalette::instance(widget);
  const DpiInfo dpi(widget);
  const bool dark = palette->isDark();

  // The theme's text colour at an alpha of 200 of 255; issues and meetings may replace it below.
  QColor text = palette->text(0);
  text.setAlpha(200);
  bodyText = titleText = text;

  shadowWidth = dpi.dipToLogicalX(2.0);
  const QSize tail = dpi.dipToLogicalSize(5);
  tailWidth = tail.width();
  tailHeight = tail.height();
  focusWidth = dpi.dipToLogicalX(2.0);
  priorityStripeWidth = dpi.dipToLogicalX(5);
  radius = dpi.dipToLogicalX(8);

  const TextMessagePriority messagePriority = message.properties().priority();
  if (messagePriority != TextMessagePriority::Normal)
    priority = text_message_view_kit::Resources::textMessagePriorityColor(messagePriority);

  switch (message.textMessageType().value()) {
    case TextMessageType::Issue: {
      const QColor grey(0x60, 0x60, 0x60);
      bool greyText = false;
      switch (message.properties().issueStatus().value()) {
        case IssueStatus::ToDo:
          background = QColor(dark ? 0x646435 : 0xFFF29D);
          break;
        case IssueStatus::InProgress:
          background = QColor(dark ? 0x645435 : 0xFED889);
          break;
        case IssueStatus::ToVerify:
          background = QColor(dark ? 0x466437 : 0xD8F0B1);
          break;
        case IssueStatus::Done:
          background = QColor(dark ? 0x596450 : 0xD3DBC6);
          greyText = true;
          break;
        case IssueStatus::Declined:
          background = QColor(dark ? 0x433846 : 0xCFCAD6);
          greyText = true;
          break;
        default:
          background = QColor(dark ? 0x595F6A : 0xCAD2D6);
          greyText = true;
          break;
      }
      // In a light theme the first three states keep the default text colour, and the rest turn
      // grey. In a dark theme the next line gives all of them the same light grey.
      if (!dark && greyText) titleText = bodyText = grey;
      if (dark) titleText = bodyText = QColor(0xC8, 0xC8, 0xC8);
      borderWidth = dpi.dipToLogicalX(1.0);
      // darker(120) divides the brightness by 1.2 and darker(110) by 1.1. The strips behind title
      // and tool bar take the same colour, so they run into the border.
      border = background.darker(dark ? 120 : 110);
      titleBackground = statusBackground = border;
      break;
    }
    case TextMessageType::Meeting:
      background = QColor(dark ? 0x375B5A : 0xE0EAF1);
      border = dark ? background.darker(120) : QColor(0x2F4460);
      // The title stands on the border's colour, which is dark in the light theme too, so its text
      // is light while the body's is black there.
      titleText = dark ? QColor(0xC8, 0xC8, 0xC8) : QColor(Qt::white);
      bodyText = dark ? QColor(0xC8, 0xC8, 0xC8) : QColor(Qt::black);
      titleBackground = statusBackground = border;
      borderWidth = dpi.dipToLogicalX(1.0);
      break;
    default:
      if (Util::isMyMessage(needs))
        background = QColor(dark ? 0x2B5278 : 0xEFFDDE);
      else
        background = QColor(dark ? 0x202F40 : 0xFFFFFF);
      break;
  }
}

// --- Drawer ---

TextMessageBubbleDrawer::TextMessageBubbleDrawer(TextMessageBubble* bubble)
    : QObject(bubble),
      m_bubble(bubble),
      m_accents(EntityAccents::instance(bubble->needs()->viewContext())),
      m_style(new TextMessageBubbleStyle()),
      m_drawData(new BubbleDrawData()) {
  // Set while the bubble has no parts: a palette set later goes to each part again.
  updateBubbleColors();
}

// Gives the animation, making it on the first call. Before start() has finished, the signals are
// left unconnected here because start() connects them itself; doing both would run the handlers
// twice.
QVariantAnimation* TextMessageBubbleDrawer::unreadAnimation() const {
  // Nearly every bubble of a history is read and never fades: the fading is made for an unread
  // one, or where it is asked for, set up as it would have stood since start().
  if (m_animation) return m_animation;
  auto* self = const_cast<TextMessageBubbleDrawer*>(this);
  self->makeUnreadAnimation();
  if (m_started) {
    // A read bubble's fading stands at its end before anything listens to it.
    if (!Util::isUnread(m_bubble->needs())) m_animation->setCurrentTime(m_animation->duration());
    self->connectUnreadAnimation();
  }
  return m_animation;
}

// Needs a style already set up, since the fading ends at its background. Nothing is connected or
// started here.
void TextMessageBubbleDrawer::makeUnreadAnimation() {
  m_animation = new QVariantAnimation(this);
  m_animation->setDuration(1500);
  m_animation->setEasingCurve(QEasingCurve::Linear);
  m_animation->setStartValue(unreadColor(MPalette::instance(m_bubble)->isDark()));
  m_animation->setEndValue(m_style->background);
}

void TextMessageBubbleDrawer::connectUnreadAnimation() {
  TextMessageBubble* bubble = m_bubble;
  connect(m_animation, &QVariantAnimation::valueChanged, this,
          &TextMessageBubbleDrawer::onUnreadBubbleColorAnimationValueChanged);
  // Qt emits finished() when the end is reached, not when the animation is stopped part way. So
  // the message counts as read once its whole fading has run, which pauses while the bubble cannot
  // be seen.
  connect(m_animation, &QVariantAnimation::finished, bubble, [bubble] { bubble->markAsRead(); });
}

// To be called once, after the bubble has made and laid out its parts. Before that the event
// filter is not installed, so no paint comes through the drawer.
void TextMessageBubbleDrawer::start() {
  TextMessageBubble* bubble = m_bubble;
  bubble->installEventFilter(this);
  // The constructor set the colours while there was no title or body to take them.
  updateTextColors();
  // The parts were made under the bubble's palette, so none was told that it changed; documents
  // (the title and the body are the bubble's only ones) take their link colour from that news.
  for (text_message_view_kit::GenericTextDocumentWidget* document :
       {static_cast<text_message_view_kit::GenericTextDocumentWidget*>(bubble->title()),
        static_cast<text_message_view_kit::GenericTextDocumentWidget*>(bubble->body())}) {
    if (document) document->setLinksColor(document->palette().color(QPalette::Link));
  }
  m_shownUnread = Util::isUnread(bubble->needs());
  if (m_shownUnread) makeUnreadAnimation();
  // Runs before the signals are connected, so the first value set here does not come back as a
  // change of palette.
  updateUnreadAnimationState();
  if (m_animation) connectUnreadAnimation();
  // From here on unreadAnimation() connects what it makes; set any earlier, an animation made
  // above would be connected twice.
  m_started = true;
  connect(MPalette::instance(bubble), &MPalette::changed, this, &TextMessageBubbleDrawer::onPaletteChanged);
  TextMessageWidgetNeeds* needs = bubble->needs();
  connect(Util::engine(needs), &Engine::engineEvent, this, &TextMessageBubbleDrawer::onEngineEvent);
  connect(Util::model(needs), &Model::modelEvent, this, [this](const ModelEvent& event) {
    if (event.type() == ModelEventType::UnreadTextMessagesSummaryChanged) onUnreadSummaryChanged();
  });
  connect(m_accents, &EntityAccents::entityAccentChanged, this,
          [this](const EntityType& type, long long id) { onEntityAccentChanged(type, id); });
  connect(m_accents, &EntityAccents::textMessageEditingChanged, this,
          [this](long long id) { onAccentOrEditChanged(id); });
}

// The style and the draw data have no parent to delete them, whereas the animation is a child of
// the drawer.
TextMessageBubbleDrawer::~TextMessageBubbleDrawer() {
  delete m_style;
  delete m_drawData;
}

QColor TextMessageBubbleDrawer::unreadColor(bool dark) { return dark ? QColor(0x94602C) : QColor(0xFFC090); }

// Drops this bubble's own draw data, not the shared pictures. The next paint finds no template
// picture and prepares one, often by a mere look in the cache.
void TextMessageBubbleDrawer::resetPainterCache() { m_drawData->reset(); }

// Returning true for Paint keeps the event from the bubble, so this is all that is painted for it.
// The other events are noted and passed on.
bool TextMessageBubbleDrawer::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_bubble) return false;
  switch (event->type()) {
    case QEvent::Paint:
      paintEvent(static_cast<QPaintEvent*>(event));
      return true;
    case QEvent::Resize:
      // The height of the tool bar strip in the template is worked out from the bubble's height,
      // so a new size may need another picture.
      resetPainterCache();
      return false;
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
      updateUnreadAnimationState();
      return false;
    // Parts may have been shown, hidden or moved, and the title and status strips depend on where
    // they are.
    case QEvent::LayoutRequest:
      resetPainterCache();
      m_bubble->update();
      return false;
    default:
      return false;
  }
}

bool TextMessageBubbleDrawer::canSeeBubble() const {
  // Show arrives before the widget counts as visible; the window must be the active one.
  return m_bubble->isVisible() && m_bubble->window()->isActiveWindow();
}

// Brings the fading in line with whether the message is unread and the bubble can be seen. It may
// be called at any time: where state and wish already agree, nothing happens.
void TextMessageBubbleDrawer::updateUnreadAnimationState() {
  if (!Util::isUnread(m_bubble->needs())) {
    // A read bubble is shown and hidden many times over with its fading long done, or never made.
    if (!m_animation) return;
    if (m_animation->state() == QAbstractAnimation::Stopped && m_animation->currentTime() == m_animation->duration())
      return;
    m_animation->stop();
    // Jumping to the end sends the last value out, which sets the bubble to its final colour.
    m_animation->setCurrentTime(m_animation->duration());
    return;
  }
  const bool allowed = canSeeBubble();
  if (!m_animation) unreadAnimation();
  const QAbstractAnimation::State state = m_animation->state();
  if (state == QAbstractAnimation::Running && !allowed)
    m_animation->pause();
  else if (state == QAbstractAnimation::Paused && allowed)
    m_animation->resume();
  else if (state == QAbstractAnimation::Stopped && allowed)
    m_animation->start(QAbstractAnimation::KeepWhenStopped);
}

void TextMessageBubbleDrawer::setBubbleBaseColor(const QColor& color) {
  QPalette palette = m_bubble->palette();
  // Set for all colour groups, so the bubble looks the same in an inactive window. The fading's
  // passing colours do not go through bubblePalette(), where each would take an entry.
  palette.setBrush(QPalette::All, QPalette::Base, QBrush(color));
  m_bubble->setPalette(palette);
}

namespace {

// The palette of the theme with a bubble's colour as its base. Bubbles of one theme take a handful
// of colours, and a palette made once for each is cheaper to give than one made for every bubble.
QPalette bubblePalette(const QPalette& theme, const QColor& base) {
  struct Entry {
    qint64 themeKey;
    QColor base;
    QPalette palette;
  };
  static QList<Entry> made;
  // At most 32 entries, so a plain walk will do. QPalette shares its data, so bubbles given the
  // same entry hold one palette between them. A changed theme has another cache key and does not
  // match the old entries.
  for (const Entry& entry : made) {
    if (entry.themeKey == theme.cacheKey() && entry.base == base) return entry.palette;
  }
  QPalette palette = theme;
  palette.setBrush(QPalette::All, QPalette::Base, QBrush(base));
  // Old themes and passing fading colours give way.
  if (made.size() >= 32) made.removeFirst();
  made.append(Entry{theme.cacheKey(), base, palette});
  return palette;
}

}  // namespace

// The style has to be set up first, since both the end of the fading and the palette use its
// background.
void TextMessageBubbleDrawer::updateBubbleColors() {
  m_style->init(m_bubble->needs(), m_bubble);
  const MPalette* theme = MPalette::instance(m_bubble);
  const bool dark = theme->isDark();
  if (m_animation) {
    // A fading under way keeps its place and goes on between the new colours.
    m_animation->setStartValue(unreadColor(dark));
    m_animation->setEndValue(m_style->background);
  }
  QColor current = m_style->background;
  if (Util::isUnread(m_bubble->needs())) {
    // An unread bubble whose fading has not begun shows the full unread colour. Otherwise it takes
    // the present value: after 750 of the 1500 ms that is halfway between the two colours.
    const bool notStarted =
        !m_animation || (m_animation->state() == QAbstractAnimation::Stopped && m_animation->currentTime() == 0);
    current = notStarted ? unreadColor(dark) : m_animation->currentValue().value<QColor>();
  }
  // Falls back to the background if the animation has no valid colour to give.
  m_bubble->setPalette(bubblePalette(theme->qpalette(), current.isValid() ? current : m_style->background));
  m_bubble->setBackgroundRole(QPalette::Base);
  updateTextColors();
  m_bubble->update();
}

// Also run after an update of the message, which is how a body or title just made by the bubble
// gets its colour.
void TextMessageBubbleDrawer::updateTextColors() {
  if (m_bubble->title()) m_bubble->title()->setTextColor(m_style->titleText);
  if (m_bubble->body()) m_bubble->body()->setTextColor(m_style->bodyText);
}

// Runs at every step of the fading. The Base colour is part of the template, so each new colour
// needs its own picture.
void TextMessageBubbleDrawer::onUnreadBubbleColorAnimationValueChanged(const QVariant& value) {
  resetPainterCache();
  setBubbleBaseColor(value.value<QColor>());
  m_bubble->update();
}

// Empties the cache for all bubbles. Those that already have a picture hold a copy in their draw
// data, so nothing they use is lost.
void TextMessageBubbleDrawer::dropTemplatePictures() { templatePictureCache().clear(); }

void TextMessageBubbleDrawer::onPaletteChanged() {
  // Pictures of the old colours would only take room: every colour is in their keys.
  dropTemplatePictures();
  resetPainterCache();
  updateBubbleColors();
}

void TextMessageBubbleDrawer::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::TextMessagesUpdated) return;
  const auto& updated = static_cast<const TextMessagesUpdatedEngineEvent&>(event);
  if (!updated.textMessages().containsByTextMessageId(m_bubble->needs()->textMessageId())) return;
  resetPainterCache();
  // Once stopped, the fading starts again from the beginning if the message is still unread, and
  // goes straight to its end if it is read.
  if (m_animation) m_animation->stop();
  updateBubbleColors();
  updateUnreadAnimationState();
  m_shownUnread = Util::isUnread(m_bubble->needs());
}

void TextMessageBubbleDrawer::onUnreadSummaryChanged() {
  // A message read meanwhile finishes its fading as it did; one found unread only now begins it.
  if (m_shownUnread || !Util::isUnread(m_bubble->needs())) return;
  m_shownUnread = true;
  resetPainterCache();
  if (m_animation) m_animation->stop();
  updateBubbleColors();
  updateUnreadAnimationState();
}

void TextMessageBubbleDrawer::onEntityAccentChanged(const EntityType& type, qint64 id) {
  if (type != EntityType::TextMessage || id != m_bubble->needs()->textMessageId()) return;
  resetPainterCache();
  m_bubble->update();
}

// The signal gives an id but no state. Whether a frame is due is asked at paint time, by
// isMessageEditing() and isMessageAccented().
void TextMessageBubbleDrawer::onAccentOrEditChanged(qint64 id) {
  if (id != m_bubble->needs()->textMessageId()) return;
  resetPainterCache();
  m_bubble->update();
}

bool TextMessageBubbleDrawer::isMessageEditing() const {
  return m_accents && m_accents->isTextMessageEditing(m_bubble->needs()->textMessageId());
}

bool TextMessageBubbleDrawer::isMessageAccented() const {
  return m_accents && m_accents->isEntityAccented(EntityType::TextMessage, m_bubble->needs()->textMessageId());
}

// Works out the margins that must not be stretched and the smallest rectangle that holds them.
// Where a dip is one pixel, one's own message without title or tool bar has left 2 + 8 = 10, right
// 7 + 8 = 15, and top and bottom 10. The template is then 10 + 15 + 10 = 35 wide and 30 high, with
// 10 pixels in the middle left to stretch.
void TextMessageBubbleDrawer::initDrawData() {
  BubbleDrawData& data = *m_drawData;
  data.isMyMessage = Util::isMyMessage(m_bubble->needs());
  data.isAfterOwnMessage = Util::isAfterOwnMessage(m_bubble->needs());
  const double s = std::max(m_style->radius, double(DpiInfo(m_bubble).dipToLogicalX(5)));
  const double t = data.isAfterOwnMessage ? s : std::max(m_style->tailHeight, s);
  const QMargins m = m_bubble->contentsMargins();
  double left = m.left() + s;
  double right = m.right() + s;
  double bottom = m.bottom() + s;
  double top = m.top() + t;
  // The title strip has to lie wholly inside the top margin, or it would be stretched with the
  // bubble. With the title's last row at 30, the margin becomes 31. isVisibleTo() answers for a
  // bubble that is not on screen yet.
  if (m_bubble->title() && m_bubble->title()->isVisibleTo(m_bubble))
    top = std::max(top, double(m_bubble->title()->geometry().bottom() + 1));
  // The same for the tool bar at the bottom: in a bubble 100 high with the bar at 70, the margin
  // becomes 31.
  if (m_bubble->toolBar() && m_bubble->toolBar()->isVisibleTo(m_bubble))
    bottom = std::max(bottom, double(m_bubble->height() - m_bubble->toolBar()->y() + 1));
  data.margins = QMarginsF(left, top, right, bottom);
  data.templateRect = QRectF(0, 0, left + right + 10, top + bottom + 10);
}

// initDrawData() has to come first, because both the key and the path are made from its results.
void TextMessageBubbleDrawer::prepareTemplatePicture() {
  initDrawData();
  BubbleDrawData& data = *m_drawData;
  const double ratio = m_bubble->devicePixelRatioF();
  const QBrush base = m_bubble->palette().brush(QPalette::Base);
  std::optional<TemplatePictureKey> key;
  // A gradient or texture would need more than its colour to tell it apart.
  if (base.style() == Qt::SolidPattern) {
    const TextMessageBubbleStyle& style = *m_style;
    key.emplace();
    key->base = base.color();
    key->titleBackground = style.titleBackground;
    key->statusBackground = style.statusBackground;
    key->border = style.border;
    key->priority = style.priority;
    key->radius = style.radius;
    key->borderWidth = style.borderWidth;
    key->shadowWidth = style.shadowWidth;
    key->tailWidth = style.tailWidth;
    key->tailHeight = style.tailHeight;
    key->priorityStripeWidth = style.priorityStripeWidth;
    key->contentsMargins = m_bubble->contentsMargins();
    const double margins[4] = {data.margins.left(), data.margins.top(), data.margins.right(), data.margins.bottom()};
    std::copy(std::begin(margins), std::end(margins), std::begin(key->margins));
    key->isMyMessage = data.isMyMessage;
    key->isAfterOwnMessage = data.isAfterOwnMessage;
    key->ratio = ratio;
    key->hasTitle = m_bubble->title() && m_bubble->title()->isVisibleTo(m_bubble);
    if (key->hasTitle) key->titleBottom = m_bubble->title()->geometry().bottom();
    key->hasToolBar = m_bubble->toolBar() && m_bubble->toolBar()->isVisibleTo(m_bubble);
    if (key->hasToolBar) key->toolBarHeight = m_bubble->height() - m_bubble->toolBar()->y();
    // On a hit data.path stays unset. That is enough, because the path is read only while a
    // template is drawn; the frames make their own.
    if (const BubbleBorderPicture* cached = templatePictureCache().object(*key)) {
      data.templatePicture = *cached;
      return;
    }
  }
  data.path = makeBubblePath(data.templateRect, 0);
  const QMarginsF& m = data.margins;
  // The margins in picture pixels: at a ratio of 1.25, a margin of 10 becomes 12.5 and is rounded
  // to 13.
  const QMargins source(qRound(m.left() * ratio), qRound(m.top() * ratio), qRound(m.right() * ratio),
                        qRound(m.bottom() * ratio));
  data.templatePicture = BubbleBorderPicture(drawTemplatePicture(), source);
  // The cache owns the copy it is given and may drop it at any later insert, so the bubble keeps a
  // picture of its own.
  if (key) templatePictureCache().insert(*key, new BubbleBorderPicture(data.templatePicture));
}

QPixmap TextMessageBubbleDrawer::drawTemplatePicture() {
  const BubbleDrawData& data = *m_drawData;
  const double ratio = m_bubble->devicePixelRatioF();
  QPixmap picture(qRound(data.templateRect.width() * ratio), qRound(data.templateRect.height() * ratio));
  // From here on the painter works in logical pixels, while the picture has device pixels.
  picture.setDevicePixelRatio(ratio);
  // A new QPixmap holds undefined pixels, and the corners outside the bubble have to be clear.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(m_bubble->palette().color(QPalette::WindowText));
  painter.setFont(m_bubble->font());
  painter.setRenderHint(QPainter::Antialiasing);
  // The layers go from bottom to top: the fill hides the inner half of the shadow, the strips lie
  // on the fill, and the stripe covers the border on its side.
  drawShadow(&painter);
  drawBubble(&painter);
  drawTitle(&painter);
  drawStatus(&painter);
  drawBorder(&painter);
  drawPriority(&painter);
  // Ended by hand, so that the picture is not returned while still being painted on.
  painter.end();
  return picture;
}

// Gives the outline inside the contents margins, widened by grow on every side. It goes clockwise,
// and arcTo() draws the straight sides itself by joining the current point to the start of the
// next arc. It reads the two message flags of the draw data, so initDrawData() has to have run.
QPainterPath TextMessageBubbleDrawer::makeBubblePath(const QRectF& rect, double grow) const {
  const QMargins m = m_bubble->contentsMargins();
  const QRectF r = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom()).adjusted(-grow, -grow, grow, grow);
  const double x0 = r.left();
  const double y0 = r.top();
  const double x1 = r.right();
  const double y1 = r.bottom();
  // The corners grow with the outline and stay parallel to it: a radius of 8 with a grow of 1
  // gives arcs 18 across.
  const double d = 2 * (grow + m_style->radius);
  const bool round = m_style->radius > 0 && d > 0;
  QPainterPath path;
  const auto arc = [&](double x, double y, double startAngle) { path.arcTo(QRectF(x, y, d, d), startAngle, -90); };
  // A bubble that follows one's own message has no tail, so all four corners are alike.
  if (m_drawData->isAfterOwnMessage) {
    if (!round) {
      path.addRect(r);
      return path;
    }
    path.moveTo(x0, y0 + d / 2);
    arc(x0, y0, 180);
    arc(x1 - d, y0, 90);
    arc(x1 - d, y1 - d, 0);
    arc(x0, y1 - d, -90);
    path.closeSubpath();
    return path;
  }
  if (m_drawData->isMyMessage) {
    // The tail takes the place of the top right corner, its tip tailWidth outside the contents.
    // Closing the path draws the top edge back to the tip.
    path.moveTo(x1 + m_style->tailWidth, y0);
    path.lineTo(x1, y0 + m_style->tailHeight);
    if (round) {
      arc(x1 - d, y1 - d, 0);
      arc(x0, y1 - d, -90);
      arc(x0, y0, 180);
    } else {
      path.lineTo(x1, y1);
      path.lineTo(x0, y1);
      path.lineTo(x0, y0);
    }
  } else {
    // The mirror image: the tail sits at the top left, and the top edge runs from its tip to the
    // first arc.
    path.moveTo(x0, y0 + m_style->tailHeight);
    path.lineTo(x0 - m_style->tailWidth, y0);
    if (round) {
      arc(x1 - d, y0, 90);
      arc(x1 - d, y1 - d, 0);
      arc(x0, y1 - d, -90);
    } else {
      path.lineTo(x1, y0);
      path.lineTo(x1, y1);
      path.lineTo(x0, y1);
    }
  }
  path.closeSubpath();
  return path;
}

QMargins TextMessageBubbleDrawer::targetMargins() const {
  const QMarginsF& margins = m_drawData->margins;
  // Whole logical pixels, as QMargins and qDrawBorderPixmap() want them. A rounding that no longer
  // matches the picture's margins is noticed by canPaintExactly().
  return QMargins(qRound(margins.left()), qRound(margins.top()), qRound(margins.right()), qRound(margins.bottom()));
}

void TextMessageBubbleDrawer::paintEvent(QPaintEvent* event) {
  if (m_drawData->templatePicture.isNull()) prepareTemplatePicture();
  QPainter painter(m_bubble);
  // Both hints have to be off for canPaintExactly() to allow the quick way.
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // A region of one rectangle is the painter's clip already.
  if (event->region().rectCount() != 1) painter.setClipRect(event->rect());
  // Painted for the whole bubble whatever part was asked for; the clip cuts off the rest.
  m_drawData->templatePicture.paint(&painter, QRect(0, 0, m_bubble->width(), m_bubble->height()), targetMargins());
  // Only the frames are drawn smooth, and most bubbles have none.
  if (isMessageEditing() || isMessageAccented()) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    paintFrames(&painter);
  }
}

// The frames are drawn on the bubble itself, not in the template, so they are not stretched and
// need no pictures of their own. The accent comes second and lies on top.
void TextMessageBubbleDrawer::paintFrames(QPainter* painter) {
  drawEditFocus(painter);
  drawFocus(painter);
}

void TextMessageBubbleDrawer::drawShadow(QPainter* painter) {
  const double w = m_style->shadowWidth;
  if (w <= 0) return;
  painter->save();
  // Moves the shadow down by one device pixel.
  painter->translate(0, 1.0 / m_bubble->devicePixelRatioF());
  painter->setBrush(Qt::NoBrush);
  double penWidth = 2 * w;
  // Lines of growing alpha and shrinking width are laid over one another, so the shadow is darkest
  // at the outline and fades outwards. With a shadow width of 2 the pens are 4, 3.5, 3, 2.5, 2,
  // 1.5 and 1 wide.
  for (const int alpha : {2, 3, 4, 5, 7, 9, 16}) {
    painter->setPen(QPen(QColor(0, 0, 0, alpha), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    painter->drawPath(m_drawData->path);
    penWidth = std::max(0.0, penWidth - w / 4);
  }
  painter->restore();
}

void TextMessageBubbleDrawer::drawBubble(QPainter* painter) {
  // Fills with the whole brush and not just its colour, so a gradient set as Base shows as well.
  painter->fillPath(m_drawData->path, m_bubble->palette().brush(QPalette::Base));
}

void TextMessageBubbleDrawer::drawTitle(QPainter* painter) {
  if (!m_bubble->title() || !m_bubble->title()->isVisibleTo(m_bubble)) return;
  painter->save();
  // The whole outline is filled again, cut off below the title, so the strip follows the round
  // corners and the tail.
  painter->setClipRect(QRectF(0, 0, m_drawData->templateRect.width(), m_bubble->title()->geometry().bottom() + 1));
  painter->fillPath(m_drawData->path, m_style->titleBackground);
  painter->restore();
}

void TextMessageBubbleDrawer::drawStatus(QPainter* painter) {
  if (!m_bubble->toolBar() || !m_bubble->toolBar()->isVisibleTo(m_bubble)) return;
  // Measured from the bottom, because the template is not as high as the bubble. With the bubble
  // 300 high and the bar at 270, the lowest 30 pixels of the template are coloured.
  const double d = m_bubble->height() - m_bubble->toolBar()->y();
  painter->save();
  const QRectF& rect = m_drawData->templateRect;
  painter->setClipRect(QRectF(0, rect.height() - d, rect.width(), d));
  painter->fillPath(m_drawData->path, m_style->statusBackground);
  painter->restore();
}

void TextMessageBubbleDrawer::drawBorder(QPainter* painter) {
  if (m_style->borderWidth <= 0) return;
  painter->save();
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(m_style->border, m_style->borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter->drawPath(m_drawData->path);
  painter->restore();
}

// The stripe lies on the side away from the tail: left for one's own message, right for another's.
// Like the strips it is the outline filled through a clip, so it follows the corners.
void TextMessageBubbleDrawer::drawPriority(QPainter* painter) {
  if (std::abs(m_style->priorityStripeWidth) < 1e-12 || m_style->priority.alpha() == 0) return;
  const QMargins m = m_bubble->contentsMargins();
  const QRectF& rect = m_drawData->templateRect;
  QRectF band;
  if (m_drawData->isMyMessage) {
    band = QRectF(0, 0, m.left() + m_style->priorityStripeWidth, rect.height());
  } else {
    const double bandWidth = m.right() + m_style->priorityStripeWidth;
    band = QRectF(rect.width() - bandWidth, 0, bandWidth, rect.height());
  }
  painter->save();
  painter->setClipRect(band);
  // With a border the stripe is outlined at the same width in its own colour, so no border shows
  // along it.
  if (m_style->borderWidth > 0)
    painter->setPen(QPen(m_style->priority, m_style->borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
  else
    painter->setPen(Qt::NoPen);
  painter->setBrush(m_style->priority);
  painter->drawPath(m_drawData->path);
  painter->restore();
}

void TextMessageBubbleDrawer::drawEditFocus(QPainter* painter) {
  if (!isMessageEditing()) return;
  painter->save();
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(QColor(0x00, 0x96, 0xFF), m_style->focusWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  // The outline grows by half the pen's width, so the frame's inner edge runs along the bubble's
  // own: a width of 2 gives a grow of 1. It is made for the bubble's real size, not the
  // template's.
  painter->drawPath(makeBubblePath(QRectF(0, 0, m_bubble->width(), m_bubble->height()), m_style->focusWidth / 2));
  painter->restore();
}

void TextMessageBubbleDrawer::drawFocus(QPainter* painter) {
  if (!isMessageAccented()) return;
  painter->save();
  painter->setBrush(Qt::NoBrush);
  painter->setPen(ViewUtil::accentPen(m_bubble));
  // The same outline as the edit frame, whatever the width of the accent pen.
  painter->drawPath(makeBubblePath(QRectF(0, 0, m_bubble->width(), m_bubble->height()), m_style->focusWidth / 2));
  painter->restore();
}

}  // namespace text_message_widget_impl
