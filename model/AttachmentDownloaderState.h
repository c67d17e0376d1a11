#pragma once
// Where one attachment download stands. Stored as a 32-bit integer.
#include <QString>
#include <QtGlobal>

class AttachmentDownloaderState {
 public:
  enum Value : qint32 {
    Initial = 0,
    InProgress = 1,
    Completed = 2,
    Failed = 3,
    Paused = 4,
  };

  AttachmentDownloaderState(Value value = Initial) : m_value(value) {}

  Value value() const { return m_value; }
  // A number outside the table is logged and given as its decimal text.
  QString name() const;

  bool operator==(const AttachmentDownloaderState& other) const { return m_value == other.m_value; }
  bool operator!=(const AttachmentDownloaderState& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
