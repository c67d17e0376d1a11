#pragma once

#include "protocol/Request.h"

// Starts a pass of the text message checksum cycle: the server answers with one summary checksum
// per room at the given page size.
class TextMessageSummaryChecksumsRequest : public Request {
 public:
  // Readers of lists that carry no page size take this one.
  static constexpr int DefaultTextMessagesPerPage = 10;

  TextMessageSummaryChecksumsRequest();
  TextMessageSummaryChecksumsRequest(int requestId, int textMessagesPerPage);

  // The client always sends 100.
  int textMessagesPerPage() const { return m_textMessagesPerPage; }

  ArgList toArgs() const override;
  // The page size is read only from a list of exactly two elements; any other length gives
  // DefaultTextMessagesPerPage.
  static TextMessageSummaryChecksumsRequest fromArgs(const ArgList& args);
  // Always lists its pairs, the null request too ("isNull()=true, ...").
  QString toString() const override;

 private:
  int m_textMessagesPerPage = 0;
};
