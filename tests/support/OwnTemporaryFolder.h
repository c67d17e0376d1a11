#pragma once
// A throw-away folder that stands as the temporary folder (TMPDIR) while the object lives: what the
// program writes there (pasted pictures, pasted text) can be looked at and goes with it. The
// earlier value comes back after, or none where there was none.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace test_support {

class OwnTemporaryFolder {
 public:
  OwnTemporaryFolder() : m_hadOne(qEnvironmentVariableIsSet("TMPDIR")), m_earlier(qgetenv("TMPDIR")) {
    if (m_folder.isValid()) qputenv("TMPDIR", m_folder.path().toLocal8Bit());
  }
  ~OwnTemporaryFolder() {
    if (m_hadOne) {
      qputenv("TMPDIR", m_earlier);
    } else {
      qunsetenv("TMPDIR");
    }
  }
  OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
  OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;

  bool isValid() const { return m_folder.isValid(); }
  QString path() const { return m_folder.path(); }

 private:
  const bool m_hadOne;
  const QByteArray m_earlier;
  QTemporaryDir m_folder;
};

}  // namespace test_support
