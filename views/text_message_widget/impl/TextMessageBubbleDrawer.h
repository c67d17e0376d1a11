#pragma once
// Paints a message bubble through an event filter: the tailed, rounded shape with a faint shadow,
// the bands behind the title and the tool bar, the border, the priority stripe, and the frames of
// a message being edited or accented. The shape is drawn once into a small template picture and
// stretched over the bubble as a nine-part border picture. It also runs the unread fading: an
// unread bubble starts in an orange tint and fades to its colour over 1.5 s while it can be seen
// in the active window; the message is marked read when the fading ends.
#include <QColor>
#include <QMarginsF>
#include <QObject>
#include <QPainterPath>
#include <QPixmap>
#include <QRectF>

class EngineEvent;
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

struct BubbleDrawData {
  QPixmap templatePicture;
  QMarginsF margins;
  QRectF templateRect;
  QPainterPath path;
  bool isMyMessage = false;
  bool isAfterOwnMessage = false;

  void reset() { *this = BubbleDrawData(); }
};

class TextMessageBubbleDrawer : public QObject {
 public:
  explicit TextMessageBubbleDrawer(TextMessageBubble* bubble);
  ~TextMessageBubbleDrawer() override;

  void resetPainterCache();
  const TextMessageBubbleStyle& style() const { return *m_style; }
  // The fading, for tests and for the bubble's colour.
  QVariantAnimation* unreadAnimation() const { return m_animation; }
  bool hasCachedPicture() const { return !m_drawData->templatePicture.isNull(); }
  static QColor unreadColor(bool dark);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Everything the template picture is drawn from; empty when it cannot be told by a key.
  QByteArray templatePictureKey() const;
  void drawTemplatePicture();
  void onUnreadBubbleColorAnimationValueChanged(const QVariant& value);
  void onPaletteChanged();
  void onEngineEvent(const EngineEvent& event);
  void onEntityAccentChanged(const EntityType& type, qint64 id);
  void onAccentOrEditChanged(qint64 id);

  void updateUnreadAnimationState();
  void updateBubbleColors();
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
  TextMessageBubbleStyle* m_style;
  QVariantAnimation* m_animation;
  BubbleDrawData* m_drawData;
};

}  // namespace text_message_widget_impl
