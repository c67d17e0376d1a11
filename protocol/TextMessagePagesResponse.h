#pragma once

#include "protocol/Response.h"

#include "model_types/EntityPageList.h"

// The pages of one room's id-to-last-modified map at the requested page size. The error is not on
// the wire: a response read from it never has one.
class TextMessagePagesResponse : public Response {
 public:
  TextMessagePagesResponse();
  TextMessagePagesResponse(int requestId, long long roomId, const EntityPageList& textMessagePages);

  // The room of the request.
  long long roomId() const { return m_roomId; }
  // Ascending by id; each page with its lowest and highest id and its checksum.
  const EntityPageList& textMessagePages() const { return m_textMessagePages; }

  ArgList toArgs() const override;
  // A page list that cannot be read makes the null response.
  static TextMessagePagesResponse fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  EntityPageList m_textMessagePages;
};
