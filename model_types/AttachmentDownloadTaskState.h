#pragma once
// Whether an attachment's download runs or is done. The number is stored as it is; 0 names no
// state.
#include <QString>
#include <QtGlobal>

class AttachmentDownloadTaskState {
 public:
  enum Value : qint8 {
    Active = 1,     // the download is to run, or runs
    Paused = 2,     // the user paused it
    Completed = 3,  // the file holds the whole attachment
  };

  AttachmentDownloadTaskState(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;

  // A number outside the table is logged and becomes Active.
  static AttachmentDownloadTaskState fromInt(int intValue);

  bool operator==(const AttachmentDownloadTaskState& other) const { return m_value == other.m_value; }
  bool operator!=(const AttachmentDownloadTaskState& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
