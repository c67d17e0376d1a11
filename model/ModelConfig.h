#pragma once
// What the host decides about a model's runtime state.
#include <QStringList>
#include <QtGlobal>

class ModelConfig {
 public:
  // The null config.
  ModelConfig() = default;
  explicit ModelConfig(qint64 cameraSnapshotLifetimeMillis)
      : m_isNull(false), m_cameraSnapshotLifetimeMillis(cameraSnapshotLifetimeMillis) {}
  ModelConfig(qint64 cameraSnapshotLifetimeMillis, const QStringList& downloadDirPaths)
      : m_isNull(false),
        m_cameraSnapshotLifetimeMillis(cameraSnapshotLifetimeMillis),
        m_downloadDirPaths(downloadDirPaths) {}

  bool isNull() const { return m_isNull; }
  // How long a user's camera snapshot is shown when no newer one comes.
  qint64 cameraSnapshotLifetimeMillis() const { return m_cameraSnapshotLifetimeMillis; }
  // The only folders attachment downloads may write into (symlinks resolved); none given means
  // the system's download location.
  const QStringList& downloadDirPaths() const { return m_downloadDirPaths; }
  void setDownloadDirPaths(const QStringList& downloadDirPaths) { m_downloadDirPaths = downloadDirPaths; }

 private:
  bool m_isNull = true;
  qint64 m_cameraSnapshotLifetimeMillis = 0;
  QStringList m_downloadDirPaths;
};
