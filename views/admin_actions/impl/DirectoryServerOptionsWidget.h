#pragma once
// The window of the directory server options and the administrator's action that opens it.
#include "model_types/DirectoryServerOptions.h"
#include "view_util/InteractiveAction.h"

#include <QWidget>

class NetworkMessage;
class Response;
class ViewContext;

namespace admin_actions_impl {

class DirectoryServerOptionsForm;
class OptionsButtonBar;

class DirectoryServerOptionsAction : public InteractiveAction {
 public:
  DirectoryServerOptionsAction(ViewContext* viewContext, QObject* parent);
  void onTriggered() override;
};

class DirectoryServerOptionsWidget : public QWidget {
 public:
  DirectoryServerOptionsWidget(ViewContext* viewContext, QWidget* parent);

  static void popup(ViewContext* viewContext);
  static QString titleText();

  const DirectoryServerOptions& currentOptions() const { return m_currentOptions; }
  DirectoryServerOptionsForm* form() const { return m_form; }
  OptionsButtonBar* buttonBar() const { return m_buttonBar; }

 private:
  void createControls();
  void connectControls();
  void layoutControls();
  void loadFromServer();
  void onNetworkMessage(const NetworkMessage& message);
  void saveOnServer();
  void onDirectoryServerOptionsFormChanged();
  void onRequestWatcherResponse(const Response& response);

  ViewContext* m_viewContext;
  DirectoryServerOptions m_currentOptions;
  DirectoryServerOptionsForm* m_form = nullptr;
  OptionsButtonBar* m_buttonBar = nullptr;
};

}  // namespace admin_actions_impl
