#pragma once
// The attachments of one message in a bubble, one attachment widget each, ordered by file name and
// kept in step with the engine. What an attachment widget shows is its own business; this list
// only creates, orders, finds and removes them.
#include <QList>
#include <QWidget>

class EngineEvent;
class QVBoxLayout;
class TextMessageWidgetNeeds;

namespace text_message_widget_impl {

class AttachmentsWidget : public QWidget {
  Q_OBJECT

 public:
  AttachmentsWidget(TextMessageWidgetNeeds* needs, QWidget* parent);

  // Top to bottom.
  QList<QWidget*> attachmentWidgets() const;
  QWidget* findAttachmentWidgetByAttachmentId(qint64 attachmentId) const;
  // Edges included.
  QWidget* attachmentWidgetAt(const QPoint& pos) const;
  // -1 for a widget that is not an attachment widget of a list.
  static qint64 attachmentIdOf(const QWidget* widget);

 private slots:
  void onEngineEvent(const EngineEvent& event);

 private:
  void updateFromEngine();

  TextMessageWidgetNeeds* m_needs;
  QVBoxLayout* m_layout;
};

}  // namespace text_message_widget_impl
