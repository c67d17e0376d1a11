#pragma once
// What the host decides about a model's runtime state.
#include <QtGlobal>

class ModelConfig {
 public:
  // The null config.
  ModelConfig() = default;
  explicit ModelConfig(qint64 cameraSnapshotLifetimeMillis)
      : m_isNull(false), m_cameraSnapshotLifetimeMillis(cameraSnapshotLifetimeMillis) {}

  bool isNull() const { return m_isNull; }
  // How long a user's camera snapshot is shown when no newer one comes.
  qint64 cameraSnapshotLifetimeMillis() const { return m_cameraSnapshotLifetimeMillis; }

 private:
  bool m_isNull = true;
  qint64 m_cameraSnapshotLifetimeMillis = 0;
};
