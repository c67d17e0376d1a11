#pragma once
// Whether an attachment's upload runs. The number is stored as it is; 0 names no state.
#include <QString>
#include <QtGlobal>

class AttachmentUploadTaskState {
 public:
  enum Value : qint8 {
    Active = 1,  // the upload is to run, or runs
    Paused = 2,  // the user paused it
  };

  AttachmentUploadTaskState(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;

  // A number outside the table is logged and becomes Active.
  static AttachmentUploadTaskState fromInt(int intValue);

  bool operator==(const AttachmentUploadTaskState& other) const { return m_value == other.m_value; }
  bool operator!=(const AttachmentUploadTaskState& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
