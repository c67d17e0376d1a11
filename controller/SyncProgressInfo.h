#pragma once
// Where the running synchronisation cycle stands, as the views show it.
#include <QMetaType>
#include <QString>

class SyncProgressInfo {
 public:
  // Not in progress, 0.0, no text.
  SyncProgressInfo() = default;
  SyncProgressInfo(bool isInProgress, double progress, const QString& displayText);

  bool isInProgress() const { return m_isInProgress; }
  // Of the whole cycle, 0.0 to 1.0.
  double progress() const { return m_progress; }
  // The step in progress, or the outcome, in the display language.
  const QString& displayText() const { return m_displayText; }

  QString toString() const;

  bool operator==(const SyncProgressInfo& other) const;
  bool operator!=(const SyncProgressInfo& other) const { return !(*this == other); }

 private:
  bool m_isInProgress = false;
  double m_progress = 0.0;
  QString m_displayText;
};

Q_DECLARE_METATYPE(SyncProgressInfo)
