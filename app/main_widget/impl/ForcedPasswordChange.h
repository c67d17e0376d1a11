#pragma once
// The server can demand that a user changes the password: while the logged-in user carries that
// demand, a form that cannot be closed lies over the profile's main widget until the change went
// through (or the connection ended).
#include <QObject>

#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

class ChangeUserPasswordForm;
class EngineEvent;
class Network;
class Profile;
class ViewContext;

namespace main_widget_impl {

class MyUserForcedToChangeItsPasswordPropertyWatcher : public QObject {
  Q_OBJECT

 public:
  MyUserForcedToChangeItsPasswordPropertyWatcher(ViewContext* viewContext, QObject* parent);

 public slots:
  void onEngineEvent(const EngineEvent& event);
  void onSyncProgressInfoChanged();

 private:
  void service();

  ViewContext* m_viewContext;
};

class ForceUserChangePasswordWidget : public ToolWidget {
  Q_OBJECT

 public:
  // Over the view context's main widget; the popup is posted, and one form per profile is shown.
  static void popup(ViewContext* viewContext);

  ForceUserChangePasswordWidget(Profile* profile, Network* network, QWidget* host);

  static ToolWidgetKey createToolWidgetKey(Profile* profile);

  ChangeUserPasswordForm* form() const { return m_form; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 private slots:
  void onNetworkStateChanged();
  void onResetUserPasswordFormDone();

 private:
  void createResetUserPasswordForm();

  Profile* m_profile;
  Network* m_network;
  ChangeUserPasswordForm* m_form = nullptr;
};

}  // namespace main_widget_impl
