#pragma once
// Shows a number on the application's icon in the dock: the client feeds it the count of unread
// messages over all profiles. On Linux the number goes to the platform dock's badge label and to
// the docks and task bars that follow the launcher entry signal (KDE, Dash to Dock, Plank, ...).
#include <QObject>

class QWidget;

namespace app_icon_badge_impl {
class AppIconBadgeLinux;
}

class AppIconBadge : public QObject {
 public:
  // The widget is not needed where the badge belongs to the whole application.
  AppIconBadge(QWidget* widget, QObject* parent);

  // A number below 1 removes the badge.
  void setNumber(int number);

 private:
  app_icon_badge_impl::AppIconBadgeLinux* m_impl;
};
