#pragma once

#include "protocol/Request.h"

#include "core/prime/FlatSet.h"

// Adds a user to several public rooms at once.
class AddUserToPublicRoomsRequest : public Request {
 public:
  AddUserToPublicRoomsRequest();
  AddUserToPublicRoomsRequest(int requestId, long long userId, const FlatSet<long long>& roomIds);

  long long userId() const { return m_userId; }
  const FlatSet<long long>& roomIds() const { return m_roomIds; }

  ArgList toArgs() const override;
  static AddUserToPublicRoomsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_userId = 0;
  FlatSet<long long> m_roomIds;
};
