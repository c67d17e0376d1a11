#pragma once
// The controls of an existing issue or meeting message: its assignees, status, type, priority and
// the meeting's time. Each shows the value the local data holds, follows the message's changes,
// and, for a user allowed to change it, opens a chooser that sends the server the one request
// that changes that property. Local data changes only when the server's update comes back as an
// engine event. GUI thread only.
#include <QColor>
#include <QImage>
#include <QWidget>

#include "model_types/IssueStatus.h"
#include "model_types/IssueType.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessagePriority.h"
#include "views/message_kit/SelectTextMessagePropertyButtons.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mlabel/MLabel.h"

class EngineEvent;
class OverlappingUserPicturesWidget;
class PermissionWatcher;
class UpdateTextMessagePermissionWatcher;
class UserSelectionWidget;
class ViewContext;

namespace text_message_view_kit {

class SetIssueAssigneesButton : public QWidget {
  Q_OBJECT

 public:
  SetIssueAssigneesButton(qint64 textMessageId, ViewContext* viewContext, QWidget* parent);

  OverlappingUserPicturesWidget* picturesWidget() const { return m_picturesWidget; }
  void showAssigneeSelectorWidget();

 public slots:
  void onTextMessageUpdated(const TextMessage& textMessage, const TextMessage& oldTextMessage);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qint64 m_textMessageId;
  ViewContext* m_viewContext;
  OverlappingUserPicturesWidget* m_picturesWidget;
  // The recoloured icon, made again only when the height, ratio or colour changes.
  QImage m_assignImage;
  QColor m_assignImageColor;
};

class SetIssueAssigneesDialog : public QWidget {
  Q_OBJECT

 public:
  // One per message and profile: a second popup raises the first and discards the new one.
  static void popup(qint64 textMessageId, ViewContext* viewContext);

  SetIssueAssigneesDialog(qint64 textMessageId, ViewContext* viewContext, QWidget* parent);

  UserSelectionWidget* userSelectionWidget() const { return m_userSelectionWidget; }

 public slots:
  // Follows only the permission, not later edits of the message.
  void refresh();
  void onUserSelectionWidgetEdited();

 private:
  bool isPermitted() const;

  qint64 m_textMessageId;
  ViewContext* m_viewContext;
  UserSelectionWidget* m_userSelectionWidget;
  PermissionWatcher* m_permissionWatcher;
};

// The shared shape of the status, type and priority buttons.
class SetTextMessagePropertyButton : public MButton {
  Q_OBJECT

 public:
  qint64 textMessageId() const { return m_textMessageId; }
  ViewContext* viewContext() const { return m_viewContext; }

 public slots:
  // Opens the chooser when the user may change the message's issue properties.
  void onClicked();
  void refresh();

 protected:
  SetTextMessagePropertyButton(qint64 textMessageId, ViewContext* viewContext, QWidget* parent);
  // Called from the subclass constructor: connects, follows the message and shows its value.
  void init();
  // Sets the icon and tool tip from a found message.
  virtual void refreshFrom(const TextMessage& textMessage) = 0;
  virtual void popupMenu() = 0;

 private:
  qint64 m_textMessageId;
  ViewContext* m_viewContext;
};

class SetIssueStatusButton : public SetTextMessagePropertyButton {
  Q_OBJECT

 public:
  SetIssueStatusButton(qint64 textMessageId, ViewContext* viewContext, QWidget* parent);

 protected:
  void refreshFrom(const TextMessage& textMessage) override;
  void popupMenu() override;
};

class SetIssueTypeButton : public SetTextMessagePropertyButton {
  Q_OBJECT

 public:
  SetIssueTypeButton(qint64 textMessageId, ViewContext* viewContext, QWidget* parent);

 protected:
  void refreshFrom(const TextMessage& textMessage) override;
  void popupMenu() override;
};

class SetTextMessagePriorityButton : public SetTextMessagePropertyButton {
  Q_OBJECT

 public:
  SetTextMessagePriorityButton(qint64 textMessageId, ViewContext* viewContext, QWidget* parent);

 protected:
  void refreshFrom(const TextMessage& textMessage) override;
  void popupMenu() override;
};

class SetIssueStatusContextMenu : public SelectIssueStatusContextMenu {
  Q_OBJECT

 public:
  static void popup(qint64 textMessageId, ViewContext* viewContext);
  SetIssueStatusContextMenu(qint64 textMessageId, ViewContext* viewContext);

 public slots:
  void refresh();
  void onIssueStatusSelected(const IssueStatus& issueStatus);

 private:
  qint64 m_textMessageId;
  ViewContext* m_viewContext;
};

class SetIssueTypeContextMenu : public SelectIssueTypeContextMenu {
  Q_OBJECT

 public:
  SetIssueTypeContextMenu(qint64 textMessageId, ViewContext* viewContext);

 public slots:
  void refresh();
  void onIssueTypeSelected(const IssueType& issueType);

 private:
  qint64 m_textMessageId;
  ViewContext* m_viewContext;
};

class SetTextMessagePriorityContextMenu : public SelectTextMessagePriorityContextMenu {
  Q_OBJECT

 public:
  SetTextMessagePriorityContextMenu(qint64 textMessageId, ViewContext* viewContext);

 public slots:
  void refresh();
  void onTextMessagePrioritySelected(const TextMessagePriority& textMessagePriority);

 private:
  qint64 m_textMessageId;
  ViewContext* m_viewContext;
};

class SetMeetingDateTimeDurationLabel : public MLabel {
  Q_OBJECT

 public:
  SetMeetingDateTimeDurationLabel(qint64 textMessageId, ViewContext* viewContext, QWidget* parent);

 public slots:
  void refreshFromModel();
  void onEngineEvent(const EngineEvent& engineEvent);
  void onClicked();

 private:
  void applyPermission();

  qint64 m_textMessageId;
  ViewContext* m_viewContext;
  UpdateTextMessagePermissionWatcher* m_permissionWatcher;
};

}  // namespace text_message_view_kit
