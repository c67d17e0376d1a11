#pragma once
// The desktop pop-ups of the notifications: a frameless tool-tip window with a thin frame and a
// title strip with the application's icon and a close button; one pop-up for a new text message
// (room, author, a four-line plain preview; a click opens the message) and one for a nudge. The
// notification area shows them; they delete themselves when closed.
#include <QWidget>
#include <QtGlobal>

#include "widgets/mlabel/MLabel.h"

class MButton;
class ViewContext;

namespace notification_player_impl {

class AbstractNotificationWidget : public QWidget {
 public:
  explicit AbstractNotificationWidget(ViewContext* viewContext);

  ViewContext* viewContext() const { return m_viewContext; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ViewContext* m_viewContext;
};

class NotificationTitleWidget : public QWidget {
 public:
  NotificationTitleWidget(const QString& title, QWidget* parent);

  MLabel* titleLabel() const { return m_titleLabel; }
  MButton* closeButton() const { return m_closeButton; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  MLabel* m_titleLabel;
  MButton* m_closeButton;
};

class TextMessageContentPreviewer : public MLabel {
 public:
  TextMessageContentPreviewer(qint64 textMessageId, ViewContext* viewContext, QWidget* parent);

  void refresh();

 private:
  qint64 m_textMessageId;
  ViewContext* m_viewContext;
};

class TextMessageCreatedNotificationWidget : public AbstractNotificationWidget {
 public:
  TextMessageCreatedNotificationWidget(qint64 textMessageId, ViewContext* viewContext);

  qint64 textMessageId() const { return m_textMessageId; }

  void onTextMessageUpdated();
  void onClicked();

 private:
  qint64 m_textMessageId;
};

class NudgeEventReceivedNotificationWidget : public AbstractNotificationWidget {
 public:
  NudgeEventReceivedNotificationWidget(qint64 senderUserId, qint64 roomId, ViewContext* viewContext);
};

}  // namespace notification_player_impl
