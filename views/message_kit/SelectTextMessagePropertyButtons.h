#pragma once
// Choosers of a new message's properties: a button showing the current value as icon and tool
// tip, with a menu of every value (the current one greyed out) built at each click. The editor's
// tool bar reads the values when the message is sent; the menus of status, type and priority are
// also the bases of the menus that change an existing message. GUI thread only.
#include <QList>
#include <QPointer>

#include "look/SvgIcon.h"
#include "model_types/IssueStatus.h"
#include "model_types/IssueType.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessagePriority.h"
#include "model_types/TextMessageType.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mmenu/MMenu.h"

class CreateTextMessagePermissionWatcher;
class MAction;
class ViewContext;

namespace text_message_view_kit {

// One row of a value menu.
struct SelectValueRow {
  int value;
  SvgIcon icon;
  QString text;
};

// A title, then one action per value carrying the value as an integer in the dynamic property.
class SelectValueContextMenu : public MMenu {
  Q_OBJECT

 public:
  SelectValueContextMenu(const QString& title, const char* propertyName, const QList<SelectValueRow>& rows);

  const char* propertyName() const { return m_propertyName; }
  const QList<MAction*>& valueActions() const { return m_valueActions; }
  // Every entry enabled except that value's.
  void setCurrentValue(int value);

 public slots:
  void onActionTriggered();

 protected:
  virtual void emitSelected(int value) = 0;

 private:
  const char* m_propertyName;
  QList<MAction*> m_valueActions;
};

class SelectIssueStatusContextMenu : public SelectValueContextMenu {
  Q_OBJECT

 public:
  SelectIssueStatusContextMenu();
  void setCurrentIssueStatus(const IssueStatus& value) { setCurrentValue(value.value()); }

 signals:
  void issueStatusSelected(IssueStatus issueStatus);

 protected:
  void emitSelected(int value) override;
};

class SelectIssueTypeContextMenu : public SelectValueContextMenu {
  Q_OBJECT

 public:
  SelectIssueTypeContextMenu();
  void setCurrentIssueType(const IssueType& value) { setCurrentValue(value.value()); }

 signals:
  void issueTypeSelected(IssueType issueType);

 protected:
  void emitSelected(int value) override;
};

class SelectTextMarkupTypeContextMenu : public SelectValueContextMenu {
  Q_OBJECT

 public:
  SelectTextMarkupTypeContextMenu();
  void setCurrentTextMarkupType(const TextMarkupType& value) { setCurrentValue(value.value()); }

 signals:
  void textMarkupTypeSelected(TextMarkupType textMarkupType);

 protected:
  void emitSelected(int value) override;
};

class SelectTextMessagePriorityContextMenu : public SelectValueContextMenu {
  Q_OBJECT

 public:
  SelectTextMessagePriorityContextMenu();
  void setCurrentTextMessagePriority(const TextMessagePriority& value) { setCurrentValue(value.value()); }

 signals:
  void textMessagePrioritySelected(TextMessagePriority textMessagePriority);

 protected:
  void emitSelected(int value) override;
};

class SelectTextMessageTypeContextMenu : public SelectValueContextMenu {
  Q_OBJECT

 public:
  SelectTextMessageTypeContextMenu();
  void setCurrentTextMessageType(const TextMessageType& value) { setCurrentValue(value.value()); }
  // Only these types' entries are shown.
  void setTextMessageTypes(const QList<TextMessageType>& types);

 signals:
  void textMessageTypeSelected(TextMessageType textMessageType);

 protected:
  void emitSelected(int value) override;
};

// The shared shape of the buttons: light style, a click opens a new menu through the view context.
class SelectValueButton : public MButton {
  Q_OBJECT

 public:
  ViewContext* viewContext() const { return m_viewContext; }

 public slots:
  virtual void onClicked() = 0;
  virtual void refresh() = 0;

 protected:
  SelectValueButton(ViewContext* viewContext, QWidget* parent);
  // Pops the menu up at the pointer.
  void popupMenu(SelectValueContextMenu* menu);

 private:
  ViewContext* m_viewContext;
};

class SelectIssueStatusButton : public SelectValueButton {
  Q_OBJECT

 public:
  SelectIssueStatusButton(ViewContext* viewContext, QWidget* parent);
  const IssueStatus& issueStatus() const { return m_issueStatus; }

 signals:
  void issueStatusChanged(IssueStatus issueStatus);

 public slots:
  void setIssueStatus(const IssueStatus& issueStatus);
  void onClicked() override;
  void refresh() override;

 private:
  IssueStatus m_issueStatus = IssueStatus::Backlog;
};

class SelectIssueTypeButton : public SelectValueButton {
  Q_OBJECT

 public:
  SelectIssueTypeButton(ViewContext* viewContext, QWidget* parent);
  const IssueType& issueType() const { return m_issueType; }

 signals:
  void issueTypeChanged(IssueType issueType);

 public slots:
  void setIssueType(const IssueType& issueType);
  void onClicked() override;
  void refresh() override;

 private:
  IssueType m_issueType = IssueType::Task;
};

class SelectTextMarkupTypeButton : public SelectValueButton {
  Q_OBJECT

 public:
  SelectTextMarkupTypeButton(ViewContext* viewContext, QWidget* parent);
  const TextMarkupType& textMarkupType() const { return m_textMarkupType; }

 signals:
  void textMarkupTypeChanged(TextMarkupType textMarkupType);

 public slots:
  void setTextMarkupType(const TextMarkupType& textMarkupType);
  void onClicked() override;
  void refresh() override;

 private:
  TextMarkupType m_textMarkupType = TextMarkupType::TextPlain;
};

class SelectTextMessagePriorityButton : public SelectValueButton {
  Q_OBJECT

 public:
  SelectTextMessagePriorityButton(ViewContext* viewContext, QWidget* parent);
  const TextMessagePriority& textMessagePriority() const { return m_textMessagePriority; }

 signals:
  void textMessagePriorityChanged(TextMessagePriority textMessagePriority);

 public slots:
  void setTextMessagePriority(const TextMessagePriority& textMessagePriority);
  void onClicked() override;
  void refresh() override;

 private:
  TextMessagePriority m_textMessagePriority = TextMessagePriority::Normal;
};

// Offers only the types the user may create in the room (or discussion), and hides itself while
// fewer than two are allowed; a type that loses its permission falls back to the first allowed.
class SelectTextMessageTypeButton : public SelectValueButton {
  Q_OBJECT

 public:
  SelectTextMessageTypeButton(ViewContext* viewContext, long long roomId, bool inDiscussion, QWidget* parent);
  const TextMessageType& textMessageType() const { return m_textMessageType; }
  QList<TextMessageType> allowedTextMessageTypes() const;
  // Null while no menu is open.
  SelectTextMessageTypeContextMenu* openMenu() const { return m_menu; }

 signals:
  void textMessageTypeChanged(TextMessageType textMessageType);

 public slots:
  void setTextMessageType(const TextMessageType& textMessageType);
  void refreshTextMessageTypes();
  void onClicked() override;
  void refresh() override;

 private:
  qint64 m_roomId;
  bool m_inDiscussion;
  QPointer<SelectTextMessageTypeContextMenu> m_menu;
  QList<CreateTextMessagePermissionWatcher*> m_permissionWatchers;
  TextMessageType m_textMessageType = TextMessageType::Regular;
};

}  // namespace text_message_view_kit
