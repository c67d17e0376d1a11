#include "core/single_instance_app_guard/impl/StartupManagerImpl.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

namespace single_instance_app_guard_impl {

namespace {

const QLatin1String kAutostartFlag("--autostart");
// The entries earlier builds wrote are a few hundred bytes; a larger file is somebody else's.
constexpr qint64 kMaxEntryBytes = 64 * 1024;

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

// The string escapes of a desktop file's value.
QString unescapedValue(const QString& value) {
  QString text;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value.at(i);
    if (c != u'\\' || i + 1 == value.size()) {
      text += c;
      continue;
    }
    switch (value.at(++i).unicode()) {
      case u's': text += u' '; break;
      case u'n': text += u'\n'; break;
      case u't': text += u'\t'; break;
      case u'r': text += u'\r'; break;
      case u'\\': text += u'\\'; break;
      default: text += c; text += value.at(i);
    }
  }
  return text;
}

// The value of the key in the "Desktop Entry" group, if the file has one.
std::optional<QString> desktopEntryValue(const QByteArray& desktopFile, const QString& key) {
  bool inDesktopEntry = false;
  for (const QByteArray& rawLine : desktopFile.split('\n')) {
    const QString line = QString::fromUtf8(rawLine).trimmed();
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    if (line.startsWith(u'[')) {
      inDesktopEntry = line == QLatin1String("[Desktop Entry]");
      continue;
    }
    const qsizetype equals = line.indexOf(u'=');
    if (inDesktopEntry && equals > 0 && line.left(equals).trimmed() == key) return line.mid(equals + 1).trimmed();
  }
  return std::nullopt;
}

bool isSameFile(const QString& a, const QString& b) {
  if (a == b) return true;
  const QString canonical = QFileInfo(a).canonicalFilePath();
  return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

}  // namespace

void StartupManagerImpl::setAutomaticStartupEnabled(bool enabled) {
  if (enabled) {
    StartupManagerMacImpl::registerApplication();
  } else {
    StartupManagerMacImpl::unregisterApplication();
  }
}

bool StartupManagerImpl::isApplicationStartedAutomaticallyAtStartup() {
  return false;
}

QString EarlierAutostartEntry::autostartFolder() {
  QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
  // Relative paths are invalid there and must be ignored.
  if (configHome.isEmpty() || QDir::isRelativePath(configHome)) {
    configHome = QDir::homePath() + QLatin1String("/.config");
  }
  return configHome + QLatin1String("/autostart");
}

QString EarlierAutostartEntry::entryFilePath() {
  return autostartFolder() + u'/' + entryFileName();
}

QStringList EarlierAutostartEntry::execArguments(const QString& execValue) {
  const QString command = unescapedValue(execValue);
  QStringList arguments;
  QString argument;
  bool inArgument = false;
  bool quoted = false;
  for (qsizetype i = 0; i < command.size(); ++i) {
    const QChar c = command.at(i);
    if (quoted) {
      if (c == u'"') {
        quoted = false;
      } else if (c == u'\\' && i + 1 < command.size() && QStringLiteral("\"`$\\").contains(command.at(i + 1))) {
        argument += command.at(++i);
      } else {
        argument += c;
      }
    } else if (c == u' ' || c == u'\t') {
      if (inArgument) arguments.append(std::exchange(argument, QString()));
      inArgument = false;
    } else {
      inArgument = true;
      if (c == u'"') {
        quoted = true;
      } else {
        argument += c;
      }
    }
  }
  if (quoted) return {};
  if (inArgument) arguments.append(argument);
  for (QString& each : arguments) each.replace(QLatin1String("%%"), QLatin1String("%"));
  return arguments;
}

bool EarlierAutostartEntry::startsAtLogin(const QByteArray& desktopFile, const QString& executablePath) {
  const std::optional<QString> exec = desktopEntryValue(desktopFile, QStringLiteral("Exec"));
  if (!exec) return false;
  const QStringList arguments = execArguments(*exec);
  return arguments.size() == 2 && isSameFile(arguments.first(), executablePath) && arguments.last() == kAutostartFlag;
}

bool EarlierAutostartEntry::removeIfItStarts(const QString& executablePath) {
  QFile file(entryFilePath());
  if (!file.exists()) return true;
  if (file.size() > kMaxEntryBytes || !file.open(QIODevice::ReadOnly)) return true;
  const QByteArray content = file.read(kMaxEntryBytes);
  file.close();
  if (!startsAtLogin(content, executablePath)) return true;
  if (!file.remove()) {
    qCritical() << "Failed to remove the autostart entry:" << file.fileName() << file.errorString();
    return false;
  }
  qInfo() << "Removed the autostart entry of an earlier version:" << file.fileName();
  return true;
}

}  // namespace single_instance_app_guard_impl
