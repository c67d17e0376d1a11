#pragma once
// The server's crash reports: the window that shows and deletes them, and the administrator's
// actions that open it and that ask the server to simulate a crash.
#include "view_util/InteractiveAction.h"

#include <QWidget>

class MButton;
class NetworkMessage;
class QTextBrowser;
class Response;
class ServerCrashReportsResponse;
class ViewContext;

namespace admin_actions_impl {

class ShowServerCrashReportsAction : public InteractiveAction {
 public:
  ShowServerCrashReportsAction(ViewContext* viewContext, QObject* parent);
  void onTriggered() override;
};

class DeleteServerCrashReportsAction : public InteractiveAction {
 public:
  DeleteServerCrashReportsAction(ViewContext* viewContext, QObject* parent);
  void onTriggered() override;
};

class SimulateServerCrashAction : public InteractiveAction {
 public:
  SimulateServerCrashAction(ViewContext* viewContext, QObject* parent);
  void onTriggered() override;
  void sendServerCrashRequestInMainThread();
  void sendServerCrashRequestInWorkerThread();
};

class ServerCrashReportsWidget : public QWidget {
 public:
  ServerCrashReportsWidget(ViewContext* viewContext, QWidget* parent);

  static void popup(ViewContext* viewContext);
  static QString toHtml(const ServerCrashReportsResponse& response);
  QSize sizeHint() const override;

  MButton* copyButton() const { return m_copyButton; }
  MButton* clearButton() const { return m_clearButton; }
  QTextBrowser* browser() const { return m_browser; }

 private:
  void sendServerCrashReportsRequest();
  void onResponse(const Response& response);
  void onNetworkMessage(const NetworkMessage& message);

  ViewContext* m_viewContext;
  MButton* m_copyButton;
  MButton* m_clearButton;
  QTextBrowser* m_browser;
};

}  // namespace admin_actions_impl
