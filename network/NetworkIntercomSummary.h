#pragma once
// The intercom state of this client that decides whether the voice link runs and how.
#include <QMetaType>
#include <QString>

class NetworkIntercomSummary {
 public:
  NetworkIntercomSummary() = default;
  NetworkIntercomSummary(bool isListeningEnabled, bool isTalkingEnabled, bool hasAtLeastOneFarEndListener);

  // This user receives intercom audio from at least one room.
  bool isListeningEnabled() const { return m_isListeningEnabled; }
  // This user streams intercom audio to at least one room.
  bool isTalkingEnabled() const { return m_isTalkingEnabled; }
  // Someone at the far end listens to this user.
  bool hasAtLeastOneFarEndListener() const { return m_hasAtLeastOneFarEndListener; }

  bool operator==(const NetworkIntercomSummary& other) const;
  bool operator!=(const NetworkIntercomSummary& other) const { return !(*this == other); }

  QString toString() const;

 private:
  bool m_isListeningEnabled = false;
  bool m_isTalkingEnabled = false;
  bool m_hasAtLeastOneFarEndListener = false;
};

Q_DECLARE_METATYPE(NetworkIntercomSummary)
