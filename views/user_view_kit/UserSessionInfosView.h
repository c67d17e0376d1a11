#pragma once
// The sessions in which my user is connected to the server (this client and any other device),
// one row each with its client type, address and start, and a button that ends it. The rows
// follow the model's session list: ending one sends the request, and the row goes when the
// server's event has changed the list.
#include <QWidget>

#include "model_types/UserSessionInfo.h"
#include "view_util/ClickableWidgetBase.h"

class MButton;
class MLabel;
class ModelEvent;
class ViewContext;

class UserSessionInfoWidget : public ClickableWidgetBase {
  Q_OBJECT

 public:
  UserSessionInfoWidget(ViewContext* viewContext, const UserSessionInfo& info, QWidget* parent = nullptr);

  const UserSessionInfo& userSessionInfo() const { return m_userSessionInfo; }
  void setUserSessionInfo(const UserSessionInfo& info);
  void onDeleteUserSessionButtonClicked();

  MLabel* clientTypeLabel() const { return m_clientTypeLabel; }
  MLabel* addressLabel() const { return m_addressLabel; }
  MLabel* startLabel() const { return m_startLabel; }
  MButton* deleteButton() const { return m_deleteButton; }

 private:
  ViewContext* m_viewContext;
  UserSessionInfo m_userSessionInfo;
  MLabel* m_clientTypeLabel;
  MLabel* m_addressLabel;
  MLabel* m_startLabel;
  MButton* m_deleteButton;
};

class UserSessionInfosView : public QWidget {
  Q_OBJECT

 public:
  UserSessionInfosView(ViewContext* viewContext, QWidget* parent = nullptr);

  void refresh();
  void onModelEvent(const ModelEvent& event);
  QSize sizeHint() const override;

 private:
  ViewContext* m_viewContext;
};
