#pragma once

#include <QString>

// The server's result of one uploaded chunk, one byte on the wire. The client keeps it in the
// response but goes by the attachment's announced states instead.
class AppendAttachmentChunkError {
 public:
  enum Value : unsigned char {
    Ok = 0,
    AttachmentNotFoundByAttachmentIdError = 1,
    WrongAttachmentStateError = 2,
    WrongChunkOffsetError = 3,
    ChunkDataTooLongError = 4,
    FileWriteError = 5,
    UnknownError = 6,
  };

  AppendAttachmentChunkError(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // The enumerator's name; the decimal number, after a critical log line, for a value outside it.
  QString name() const;
  // Ok, after a critical log line, for a number outside the enumeration, negative ones included.
  static AppendAttachmentChunkError fromInt(int intValue);

  bool operator==(const AppendAttachmentChunkError& other) const { return m_value == other.m_value; }
  bool operator!=(const AppendAttachmentChunkError& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
