#pragma once
// The property record of a user picture. It has no fields yet; the blob is kept so that fields can
// be added without changing the storage or the protocol.
#include <QByteArray>
#include <QString>

class UserPictureProperties {
 public:
  UserPictureProperties() = default;

  // Always empty.
  QByteArray toByteArray() const { return QByteArray(); }
  // Never fails: there is nothing to read.
  static UserPictureProperties fromByteArray(const QByteArray& bytes);

  QString toString() const;

  bool operator==(const UserPictureProperties&) const { return true; }
  bool operator!=(const UserPictureProperties&) const { return false; }
};
