#include "widgets/app_icon_badge/impl/AppIconBadgeLinux.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QVariantMap>

#include "platform/dock/PlatformDock.h"

namespace app_icon_badge_impl {

namespace {

const QString kLauncherEntryInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
const QString kLauncherEntryPathPrefix = QStringLiteral("/com/canonical/unity/launcherentry/");
const QString kDesktopSuffix = QStringLiteral(".desktop");

QString desktopEntryName() {
  QString name = QGuiApplication::desktopFileName();
  if (name.isEmpty()) {
    // Installed desktop entries are named after the executable unless the application says otherwise.
    name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  }
  if (!name.endsWith(kDesktopSuffix)) name += kDesktopSuffix;
  return name;
}

// Docks ignore the path; it only has to be a valid, stable object path of this application.
QString launcherEntryPath(const QString& uri) {
  static const QRegularExpression notAllowed(QStringLiteral("[^A-Za-z0-9_]"));
  return kLauncherEntryPathPrefix + QString(uri).replace(notAllowed, QStringLiteral("_"));
}

void sendLauncherEntryCount(qint64 count, bool visible) {
  const QString uri = launcherEntryUri();
  QDBusMessage signal =
      QDBusMessage::createSignal(launcherEntryPath(uri), kLauncherEntryInterface, QStringLiteral("Update"));
  QVariantMap properties;
  properties.insert(QStringLiteral("count"), count);
  properties.insert(QStringLiteral("count-visible"), visible);
  signal << uri << properties;
  // Without a session bus there is no dock to tell.
  QDBusConnection::sessionBus().send(signal);
}

}  // namespace

QString launcherEntryUri() {
  return QStringLiteral("application://") + desktopEntryName();
}

AppIconBadgeLinux::AppIconBadgeLinux(QWidget*, QObject* parent) : QObject(parent) {}

void AppIconBadgeLinux::setNumber(int number) {
  setBadgeLabelText(number < 1 ? QString() : QString::number(number));
}

void AppIconBadgeLinux::setBadgeLabelText(const QString& text) {
  if (!QCoreApplication::instance()) return;
  PlatformDock::setBadgeLabelText(text);
  bool isNumber = false;
  const qint64 count = text.toLongLong(&isNumber);
  sendLauncherEntryCount(isNumber && count > 0 ? count : 0, isNumber && count > 0);
}

}  // namespace app_icon_badge_impl
