#pragma once
// The number of unread text messages of one room, or of all rooms, as a small orange tag. The
// indicator keeps the count and draws the tag on the global thread pool; the button shows it,
// jumps to the first unread message on a click and offers marking as read on a context click or a
// long tap. GUI thread, except the drawing.
#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPushButton>
#include <QVariant>

class Model;
class ModelEvent;
class QGestureEvent;
class ViewContext;

namespace text_message_view_kit {

class MarkTextMessagesAsReadAction;

class UnreadTextMessagesCountIndicator : public QObject {
  Q_OBJECT

 public:
  // Room id -1 counts all rooms.
  UnreadTextMessagesCountIndicator(qint64 roomId, Model* model, QObject* parent);
  UnreadTextMessagesCountIndicator(Model* model, QObject* parent);

  qint64 roomId() const { return m_roomId; }
  int strokeSize() const { return m_strokeSize; }
  void setStrokeSize(int strokeSize);
  int shadowSize() const { return m_shadowSize; }
  void setShadowSize(int shadowSize);
  // In device pixels.
  int imageHeight() const { return m_imageHeight; }
  void setImageHeight(int imageHeight);
  // In device pixels; -1 (the default): the tag grows with its number. A tag that would be wider
  // narrows its number to fit.
  int maxImageWidth() const { return m_maxImageWidth; }
  void setMaxImageWidth(int maxImageWidth);
  // The count the current (or coming) image is for; -1 before the first update.
  int count() const { return m_count; }
  // Null while the count is 0 and until the first tag is drawn.
  const QImage& image() const { return m_image; }
  // The state a drawn tag must match to be kept: stroke, shadow, height, count and maximum width.
  QByteArray toTagInfo() const;

 signals:
  void changed();

 public slots:
  void onModelEvent(const ModelEvent& event);
  void updateFromModel();
  void onTagDrawerTaskDone(const QImage& image, const QVariant& tagInfo);

 private:
  // Forces the next update to draw.
  void redraw();
  // Draws the tag of the present state on the thread pool, unless a tag is being drawn.
  void draw();

  qint64 m_roomId;
  Model* m_model;
  int m_strokeSize = 2;
  int m_shadowSize = 2;
  int m_imageHeight = 32;
  int m_maxImageWidth = -1;
  int m_count = -1;
  QImage m_image;
  bool m_isDrawing = false;
};

class UnreadTextMessagesCountButton : public QPushButton {
 public:
  UnreadTextMessagesCountButton(qint64 roomId, ViewContext* viewContext, QWidget* parent);
  UnreadTextMessagesCountButton(ViewContext* viewContext, QWidget* parent);

  UnreadTextMessagesCountIndicator* indicator() const { return m_indicator; }
  MarkTextMessagesAsReadAction* markAsReadAction() const { return m_markAsReadAction; }
  void setIndicatorHeight(int logicalHeight);
  // For a place that cannot grow with the number; -1 lifts the limit.
  void setIndicatorMaximumWidth(int logicalWidth);
  bool isAutoHideOnZeroCount() const { return m_autoHideOnZeroCount; }
  void setAutoHideOnZeroCount(bool autoHide);

  bool event(QEvent* event) override;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void onIndicatorChanged();
  void onClicked();
  void handleGestureEvent(QGestureEvent* event);
  QSize logicalImageSize() const;

  qint64 m_roomId;
  ViewContext* m_viewContext;
  UnreadTextMessagesCountIndicator* m_indicator;
  MarkTextMessagesAsReadAction* m_markAsReadAction;
  bool m_autoHideOnZeroCount = true;
  bool m_isLongPress = false;
};

}  // namespace text_message_view_kit
