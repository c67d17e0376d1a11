#pragma once
// The byte form of a user picture inside protocol messages: an argument list of the user id, the
// image file bytes, the (always empty) properties and the two time stamps. The null flag is not
// written: the null picture is the empty byte array, and any other record reads back as not null.
#include <QByteArray>

class UserPicture;

namespace protocol_impl {

class UserPictureSerializer {
 public:
  UserPictureSerializer() = delete;

  static QByteArray toByteArray(const UserPicture& picture);
  // Empty bytes give the null picture. On false, after a critical log of the reader's error text,
  // *picture keeps its value. Elements after the fifth are ignored.
  static bool fromByteArray(const QByteArray& bytes, UserPicture* picture);
};

}  // namespace protocol_impl
