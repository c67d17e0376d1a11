#pragma once

#include "protocol/Request.h"

#include "core/prime/FlatSet.h"

// Fetches text messages by id: the ones that differ between the client and the server in one id
// range of one room, at most 100 per request.
class TextMessagesRequest : public Request {
 public:
  TextMessagesRequest();
  TextMessagesRequest(int requestId, const FlatSet<long long>& textMessageIds);

  const FlatSet<long long>& textMessageIds() const { return m_textMessageIds; }

  // The ids travel as one ByteArray of 8 bytes per id, little-endian, ascending.
  ArgList toArgs() const override;
  // Trailing bytes that make no whole id are dropped; the ids are sorted and their repeats dropped.
  static TextMessagesRequest fromArgs(const ArgList& args);
  // The number of ids only.
  QString toString() const override;

 private:
  FlatSet<long long> m_textMessageIds;
};
