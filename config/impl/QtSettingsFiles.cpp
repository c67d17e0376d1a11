#include "config/impl/QtSettingsFiles.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

namespace application_config_core_impl {

namespace {

// Where Qt puts the files of the user, and the extension of the default format.
struct UserFolder {
  QString folder;
  QString extension;
};

// Qt tells a file name only of an object that has read its files. One of names that nobody uses
// has none to read, and its file name differs from the application's in those names alone.
bool probeUserFolder(UserFolder* out) {
  const QString organization = QStringLiteral("Quelda settings path probe");
  const QString application = QStringLiteral("probe");
  const QSettings probe(QSettings::defaultFormat(), QSettings::UserScope, organization, application);
  const QString probePath = probe.fileName();
  const QString probeNames = organization + QLatin1Char('/') + application;
  const qsizetype at = probePath.lastIndexOf(probeNames);
  if (at < 0) return false;
  *out = {probePath.left(at), probePath.mid(at + probeNames.size())};
  return true;
}

}  // namespace

QString QtSettingsFiles::applicationFile() {
  const QString organization = QCoreApplication::organizationName();
  UserFolder user;
  if (organization.isEmpty() || !probeUserFolder(&user)) return QString();
  const QString application = QCoreApplication::applicationName();
  return user.folder + organization + (application.isEmpty() ? QString() : QLatin1Char('/') + application) +
         user.extension;
}

QStringList QtSettingsFiles::userFallbacks() {
  const QString organization = QCoreApplication::organizationName();
  UserFolder user;
  if (organization.isEmpty() || QCoreApplication::applicationName().isEmpty() || !probeUserFolder(&user)) return {};
  return {user.folder + organization + user.extension};
}

QStringList QtSettingsFiles::systemFiles() {
  const QString organization = QCoreApplication::organizationName();
  UserFolder user;
  if (organization.isEmpty() || !probeUserFolder(&user)) return {};
  // As Qt takes them: the configuration folders without the user's own, which comes first.
  const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation).mid(1);
  const QString application = QCoreApplication::applicationName();
  QStringList files;
  if (!application.isEmpty()) {
    for (const QString& folder : folders)
      files.append(folder + QLatin1Char('/') + organization + QLatin1Char('/') + application + user.extension);
  }
  for (const QString& folder : folders) files.append(folder + QLatin1Char('/') + organization + user.extension);
  return files;
}

QString QtSettingsFiles::unreadableFolder() { return QStringLiteral("/dev/null"); }

}  // namespace application_config_core_impl
