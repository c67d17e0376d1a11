#pragma once
// One text message of a history pane: the author's name and picture beside the message's bubble.
// The pane builds a widget while the message is in view and destroys it when it leaves; the
// widget reads its message from the engine whenever it needs it and asks the pane for the rest
// through its TextMessageWidgetNeeds.
#include <QPoint>
#include <QRect>
#include <QWidget>

class TextMessageWidgetNeeds;

class TextMessageWidget : public QWidget {
 public:
  explicit TextMessageWidget(QWidget* parent) : QWidget(parent) {}

  // Hidden when returned: the caller lays it out and shows it.
  static TextMessageWidget* createImpl(TextMessageWidgetNeeds* needs, QWidget* parent);

  virtual qint64 textMessageId() const = 0;
  // Points in widget coordinates.
  virtual void onSingleClick(const QPoint& pos) = 0;
  virtual void onDoubleClick(const QPoint& pos) = 0;
  virtual void onTripleClick(const QPoint& pos) = 0;
  // Positions count in the combined text: title, one separator when both exist, body.
  virtual int textPositionAt(const QPoint& pos, Qt::HitTestAccuracy accuracy) const = 0;
  virtual QPoint coordForTextPos(int textPosition) const = 0;
  virtual QRect textRect(int position, int length) const = 0;
  virtual QRect attachmentRect(qint64 attachmentId) const = 0;
  virtual QWidget* attachmentWidget(qint64 attachmentId) const = 0;
};
