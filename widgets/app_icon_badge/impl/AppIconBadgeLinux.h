#pragma once
#include <QObject>
#include <QString>

class QWidget;

namespace app_icon_badge_impl {

// What docks listen to: the signal com.canonical.Unity.LauncherEntry.Update on the session bus,
// naming the application by its desktop entry.
QString launcherEntryUri();

class AppIconBadgeLinux : public QObject {
 public:
  AppIconBadgeLinux(QWidget* widget, QObject* parent);

  void setNumber(int number);
  // Docks can show only a count: a text that is no positive number hides theirs.
  void setBadgeLabelText(const QString& text);
};

}  // namespace app_icon_badge_impl
