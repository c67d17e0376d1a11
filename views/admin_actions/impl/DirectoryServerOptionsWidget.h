#pragma once
// The window of the directory server options and the administrator's action that opens it.
#include "model_types/DirectoryServerOptions.h"
#include "view_util/InteractiveAction.h"
#include "views/admin_actions/impl/AdminOptionsWindow.h"

class ViewContext;

namespace admin_actions_impl {

class DirectoryServerOptionsForm;

class DirectoryServerOptionsAction : public InteractiveAction {
 public:
  DirectoryServerOptionsAction(ViewContext* viewContext, QObject* parent);
  void onTriggered() override;
};

extern template class AdminOptionsWindow<DirectoryServerOptions, DirectoryServerOptionsForm>;

class DirectoryServerOptionsWidget : public AdminOptionsWindow<DirectoryServerOptions, DirectoryServerOptionsForm> {
 public:
  DirectoryServerOptionsWidget(ViewContext* viewContext, QWidget* parent);

  static void popup(ViewContext* viewContext);
  static QString titleText();
};

}  // namespace admin_actions_impl
