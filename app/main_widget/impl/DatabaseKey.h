#pragma once
// The identity a profile's local database belongs to: the profile's name and the account it logs
// in with. Equal keys name the same folders; any change of the four moves the profile elsewhere.
#include <QString>

class Profile;

namespace main_widget_impl {

class DatabaseKey {
 public:
  DatabaseKey(const QString& profileName, const QString& userName, const QString& queldaServerHost,
              quint64 queldaServerPort);

  // The profile's name and the user name, host and port of its "login" section.
  static DatabaseKey fromProfile(Profile* profile);

  const QString& profileName() const { return m_profileName; }
  const QString& userName() const { return m_userName; }
  const QString& queldaServerHost() const { return m_queldaServerHost; }
  quint64 queldaServerPort() const { return m_queldaServerPort; }

  // "<profile>_<user>@<host>_<port>", not yet escaped for the file system.
  QString toDatabaseDirName() const;
  QString toString() const;

 private:
  QString m_profileName;
  QString m_userName;
  QString m_queldaServerHost;
  quint64 m_queldaServerPort = 0;
};

}  // namespace main_widget_impl
