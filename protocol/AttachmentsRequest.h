#pragma once

#include "protocol/Request.h"

#include "core/prime/FlatSet.h"

// Fetches the full records of attachments by id: those missing or older locally in one id range
// of one room, at most 100 per request.
class AttachmentsRequest : public Request {
 public:
  AttachmentsRequest();
  AttachmentsRequest(int requestId, const FlatSet<long long>& attachmentIds);

  const FlatSet<long long>& attachmentIds() const { return m_attachmentIds; }

  // The ids travel as one ByteArray of 8 bytes per id, little-endian, ascending.
  ArgList toArgs() const override;
  // Trailing bytes that make no whole id are dropped; the ids are sorted and their repeats dropped.
  static AttachmentsRequest fromArgs(const ArgList& args);
  // The number of ids only.
  QString toString() const override;

 private:
  FlatSet<long long> m_attachmentIds;
};
