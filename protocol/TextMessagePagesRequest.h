#pragma once

#include "protocol/Request.h"

// Asks for the pages of one room's id-to-last-modified map, after its summary checksum differed.
class TextMessagePagesRequest : public Request {
 public:
  // Readers of lists that carry no page size take this one.
  static constexpr int DefaultTextMessagesPerPage = 10;

  TextMessagePagesRequest();
  TextMessagePagesRequest(int requestId, long long roomId, int textMessagesPerPage);

  long long roomId() const { return m_roomId; }
  // The client always sends 100.
  int textMessagesPerPage() const { return m_textMessagesPerPage; }

  ArgList toArgs() const override;
  // The page size is read only from a list of exactly three elements; any other length gives
  // DefaultTextMessagesPerPage.
  static TextMessagePagesRequest fromArgs(const ArgList& args);
  // Always lists its pairs, the null request too ("isNull()=true, ...").
  QString toString() const override;

 private:
  long long m_roomId = 0;
  int m_textMessagesPerPage = 0;
};
