#pragma once
// The byte form of the sessions of a user inside protocol messages: one session as an argument
// list of its id hash, start time, IPv4 address and client type; a list of sessions as an argument
// list of one ByteArray per session. The null session and the empty list are the empty byte array.
#include <QByteArray>

class UserSessionInfo;
class UserSessionInfoList;

namespace protocol_impl {

class UserSessionInfoSerializer {
 public:
  UserSessionInfoSerializer() = delete;

  static QByteArray toByteArray(const UserSessionInfo& info);
  static QByteArray toByteArray(const UserSessionInfoList& infos);

  // Empty bytes give the null session. On false, after a critical log of the reader's error text,
  // *info keeps its value. A client type outside the table is Unknown; elements after the fourth
  // are ignored.
  static bool fromByteArray(const QByteArray& bytes, UserSessionInfo* info);
  // Read whole or not at all: the first element that fails leaves *infos as it was. An empty
  // element is a null session and stays in the list.
  static bool fromByteArray(const QByteArray& bytes, UserSessionInfoList* infos);
};

}  // namespace protocol_impl
