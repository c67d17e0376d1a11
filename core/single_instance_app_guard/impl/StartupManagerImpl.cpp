#include "core/single_instance_app_guard/impl/StartupManagerImpl.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace single_instance_app_guard_impl {

namespace {

const QLatin1String kAutostartFlag("--autostart");

// A value of a desktop file holds no line breaks; these are its string escapes.
QString escapeValue(const QString& value) {
  QString escaped;
  for (const QChar c : value) {
    switch (c.unicode()) {
      case u'\\':
        escaped += QLatin1String("\\\\");
        break;
      case u'\n':
        escaped += QLatin1String("\\n");
        break;
      case u'\r':
        escaped += QLatin1String("\\r");
        break;
      case u'\t':
        escaped += QLatin1String("\\t");
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

QString entryFileName() {
  QString name;
  for (const QChar c : QCoreApplication::applicationName().toLower()) {
    const bool plain = (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'_' || c == u'-';
    name += plain ? c : QChar(u'-');
  }
  if (name.isEmpty() || name.startsWith(u'.')) {
    name.prepend(QLatin1String("application"));
  }
  return name + QLatin1String(".desktop");
}

}  // namespace

void StartupManagerImpl::setAutomaticStartupEnabled(bool enabled) {
  if (enabled) {
    StartupManagerXdgImpl::registerApplication();
  } else {
    StartupManagerXdgImpl::unregisterApplication();
  }
}

bool StartupManagerImpl::isApplicationStartedAutomaticallyAtStartup() {
  return StartupManagerXdgImpl::isRegistered();
}

QString StartupManagerXdgImpl::autostartFolder() {
  QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  // Relative paths are invalid there and must be ignored.
  if (configHome.isEmpty() || QDir::isRelativePath(configHome)) {
    configHome = QDir::homePath() + QLatin1String("/.config");
  }
  return configHome + QLatin1String("/autostart");
}

QString StartupManagerXdgImpl::entryFilePath() {
  return autostartFolder() + u'/' + entryFileName();
}

QString StartupManagerXdgImpl::execArgument(const QString& argument) {
  QString quoted(u'"');
  for (const QChar c : argument) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') {
      quoted += u'\\';
    }
    quoted += c;
  }
  quoted += u'"';
  // The string escapes apply before the quoting; a literal '%' is "%%" (no field code).
  return escapeValue(quoted).replace(u'%', QLatin1String("%%"));
}

QByteArray StartupManagerXdgImpl::entryContent(const QString& applicationName, const QString& executablePath) {
  const QString text = QLatin1String("[Desktop Entry]\n") + QLatin1String("Type=Application\n") +
                       QLatin1String("Name=") + escapeValue(applicationName) + u'\n' + QLatin1String("Exec=") +
                       execArgument(executablePath) + u' ' + kAutostartFlag + u'\n' +
                       QLatin1String("Terminal=false\n") + QLatin1String("X-GNOME-Autostart-enabled=true\n");
  return text.toUtf8();
}

bool StartupManagerXdgImpl::registerApplication() {
  const QByteArray content = entryContent(QCoreApplication::applicationName(), QCoreApplication::applicationFilePath());
  // Each start registers again; an entry that already says the same is left as it is, without
  // another write and flush to the disk.
  QFile existing(entryFilePath());
  if (existing.open(QIODevice::ReadOnly) && existing.size() == content.size() && existing.readAll() == content) {
    return true;
  }
  existing.close();
  const QString folder = autostartFolder();
  if (!QDir().mkpath(folder)) {
    qCritical() << "Failed to create the autostart folder:" << folder;
    return false;
  }
  QSaveFile file(entryFilePath());
  if (!file.open(QIODevice::WriteOnly)) {
    qCritical() << "Failed to write the autostart entry:" << file.fileName() << file.errorString();
    return false;
  }
  file.write(content);
  if (!file.commit()) {
    qCritical() << "Failed to write the autostart entry:" << file.fileName() << file.errorString();
    return false;
  }
  return true;
}

bool StartupManagerXdgImpl::unregisterApplication() {
  QFile file(entryFilePath());
  if (!file.exists()) {
    return true;
  }
  if (!file.remove()) {
    qCritical() << "Failed to remove the autostart entry:" << file.fileName() << file.errorString();
    return false;
  }
  return true;
}

bool StartupManagerXdgImpl::isRegistered() {
  return QFileInfo::exists(entryFilePath());
}

}  // namespace single_instance_app_guard_impl
