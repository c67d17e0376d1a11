#pragma once
// The byte form of a user account inside protocol messages, and of a list of accounts (a UserSet
// travels as its list, ascending by id).
//
// The record has a place for the account's password hash. The client has no use for it, so the
// reader checks that the element is there and drops it: no user read from the wire holds a hash,
// and none can reach the local data, a debug text or a log line. The writer writes the hash the
// record holds, which for every record the client has is empty.
#include <QByteArray>
#include <QList>

class User;

namespace protocol_impl {

class UserSerializer {
 public:
  UserSerializer() = delete;

  // An argument list of the eight fields; the null user is the empty byte array.
  static QByteArray toByteArray(const User& user);
  // One ByteArray element per user, in the list's order.
  static QByteArray toByteArray(const QList<User>& users);

  // Empty bytes give the null user, silently. On false, after a critical log of the reader's
  // error text, *user keeps its value. An unknown status is Suspended and unreadable properties
  // are empty, both without failing; elements after the eighth are ignored.
  static bool fromByteArray(const QByteArray& bytes, User* user);
  // In the order of the bytes; read whole or not at all.
  static bool fromByteArray(const QByteArray& bytes, QList<User>* users);
};

}  // namespace protocol_impl
