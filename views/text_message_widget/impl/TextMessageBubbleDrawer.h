#pragma once
// Paints a message bubble through an event filter: the tailed, rounded shape with a faint shadow,
// the bands behind the title and the tool bar, the border, the priority stripe, and the frames of
// a message being edited or accented. The shape is drawn once into a small template picture and
// stretched over the bubble as a nine-part border picture (BubbleBorderPicture). It also runs the
// unread fading: an unread bubble starts in an orange tint and fades to its colour over 1.5 s
// while it can be seen in the active window; the message is marked read when the fading ends.
#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QObject>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QRectF>

#include <memory>

class EngineEvent;
class EntityAccents;
class EntityType;
class QPainter;
class QPaintEvent;
class QVariantAnimation;
class QWidget;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

class TextMessageBubble;

struct TextMessageBubbleStyle {
  QColor background = Qt::transparent;
  QColor titleBackground = Qt::transparent;
  QColor statusBackground = Qt::transparent;
  QColor border = Qt::transparent;
  QColor titleText = Qt::black;
  QColor bodyText = Qt::black;
  QColor priority = Qt::transparent;
  double radius = 0;
  double borderWidth = 0;
  double shadowWidth = 0;
  double tailWidth = 0;
  double tailHeight = 0;
  double focusWidth = 0;
  double priorityStripeWidth = 0;

  void reset() { *this = TextMessageBubbleStyle(); }
  void init(TextMessageWidgetNeeds* needs, const QWidget* widget);
};

// A template picture with its margins in the picture's pixels, and what its eight border parts and
// centre hold, found once when it is drawn. paint() gives the pixels of qDrawBorderPixmap with
// stretched parts: a bubble's centre and most of its edges are one opaque colour, which it fills,
// and the clear strips beside the tail it skips; only the shadow and the rounded corners are
// copied from the picture. Where the result could differ (a fractional ratio, a target smaller
// than its margins, a painter that scales, fades or composes, a device other than a 32-bit image)
// it is qDrawBorderPixmap itself.
class BubbleBorderPicture {
 public:
  BubbleBorderPicture() = default;
  BubbleBorderPicture(const QPixmap& picture, const QMargins& sourceMargins);

  bool isNull() const { return m_picture.isNull(); }
  const QPixmap& picture() const { return m_picture; }
  const QMargins& sourceMargins() const { return m_sourceMargins; }
  // The target margins are in the painter's logical pixels.
  void paint(QPainter* painter, const QRect& target, const QMargins& targetMargins) const;

 private:
  // A run of rows (top and bottom parts) or columns (left and right parts) of one kind: every
  // pixel clear, every pixel the one opaque colour, each line one colour along the edge (the
  // shadow beside a straight edge), or anything else.
  struct Band {
    enum Kind { Clear, Solid, Lines, Mixed };
    Kind kind = Mixed;
    QRgb color = 0;
    int begin = 0;
    int end = 0;
  };
  enum Side { Top, Bottom, Left, Right };
  // The lines of each edge part drawn ahead at some length, shared by the copies of a picture.
  struct LongParts;
  bool canPaintExactly(const QPainter* painter, const QRect& target, const QMargins& targetMargins) const;
  static QList<Band> bandsOf(const QImage& image, const QRect& part, Qt::Orientation along);
  void paintBand(QPainter* painter, Side side, const Band& band, const QRectF& target, const QRectF& source) const;
  const QImage* longPart(Side side, int length) const;

  QPixmap m_picture;
  std::shared_ptr<LongParts> m_longParts;
  QMargins m_sourceMargins;
  QList<Band> m_top;
  QList<Band> m_bottom;
  QList<Band> m_left;
  QList<Band> m_right;
  Band m_center;
};

struct BubbleDrawData {
  BubbleBorderPicture templatePicture;
  QMarginsF margins;
  QRectF templateRect;
  QPainterPath path;
  bool isMyMessage = false;
  bool isAfterOwnMessage = false;

  void reset() { *this = BubbleDrawData(); }
};

class TextMessageBubbleDrawer : public QObject {
 public:
  // Made before the bubble's parts, it gives the bubble its colours; start() once they are made.
  explicit TextMessageBubbleDrawer(TextMessageBubble* bubble);
  ~TextMessageBubbleDrawer() override;

  void start();

  void resetPainterCache();
  const TextMessageBubbleStyle& style() const { return *m_style; }
  // The fading, for tests and for the bubble's colour; made when first needed.
  QVariantAnimation* unreadAnimation() const;
  bool hasCachedPicture() const { return !m_drawData->templatePicture.isNull(); }
  // What the last paint stretched over the bubble, and with which margins; and the frames drawn
  // over it. For tests that paint a bubble another way.
  const BubbleBorderPicture& borderPicture() const { return m_drawData->templatePicture; }
  QMargins targetMargins() const;
  void paintFrames(QPainter* painter);
  static QColor unreadColor(bool dark);
  // Drops the template pictures that bubbles share; each bubble keeps the one it paints.
  static void dropTemplatePictures();

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void prepareTemplatePicture();
  QPixmap drawTemplatePicture();
  void onUnreadBubbleColorAnimationValueChanged(const QVariant& value);
  void onPaletteChanged();
  void onEngineEvent(const EngineEvent& event);
  // The summary a bubble was made under may come later (a profile's first count is read aside):
  // a bubble whose message turns out unread shows it.
  void onUnreadSummaryChanged();
  void onEntityAccentChanged(const EntityType& type, qint64 id);
  void onAccentOrEditChanged(qint64 id);

  void makeUnreadAnimation();
  void connectUnreadAnimation();
  void updateUnreadAnimationState();
  void updateBubbleColors();
  void updateTextColors();
  void setBubbleBaseColor(const QColor& color);
  void initDrawData();
  QPainterPath makeBubblePath(const QRectF& rect, double grow) const;
  void paintEvent(QPaintEvent* event);
  void drawShadow(QPainter* painter);
  void drawBubble(QPainter* painter);
  void drawTitle(QPainter* painter);
  void drawStatus(QPainter* painter);
  void drawBorder(QPainter* painter);
  void drawPriority(QPainter* painter);
  void drawEditFocus(QPainter* painter);
  void drawFocus(QPainter* painter);
  bool isMessageEditing() const;
  bool isMessageAccented() const;
  bool canSeeBubble() const;

  TextMessageBubble* m_bubble;
  QPointer<EntityAccents> m_accents;
  TextMessageBubbleStyle* m_style;
  mutable QVariantAnimation* m_animation = nullptr;
  BubbleDrawData* m_drawData;
  bool m_started = false;
  // As last shown.
  bool m_shownUnread = false;
};

}  // namespace text_message_widget_impl
