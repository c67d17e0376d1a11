#pragma once
// The server's current figures as a small page that refreshes every five seconds while the
// profile is logged in, and the administrator's action that opens it.
#include "view_util/InteractiveAction.h"

#include <QWidget>

class GreenTimer;
class NetworkMessage;
class QLabel;
class ServerHealthResponse;
class ViewContext;

namespace admin_actions_impl {

class ShowServerHealthAction : public InteractiveAction {
 public:
  ShowServerHealthAction(ViewContext* viewContext, QObject* parent);
  void onTriggered() override;
};

class ServerHealthWidget : public QWidget {
 public:
  ServerHealthWidget(ViewContext* viewContext, QWidget* parent);

  QSize sizeHint() const override;
  static QString toHtml(const ServerHealthResponse& response);

  QLabel* label() const { return m_label; }

 private:
  void onIncomingMessage(const NetworkMessage& message);
  void sendServerHealthRequestIfLoggedIn();

  ViewContext* m_viewContext;
  QLabel* m_label;
  GreenTimer* m_timer;
};

}  // namespace admin_actions_impl
