/*
 * Returns the page list of one room's messages. The list is packed into a single byte array behind
 * the request id and the room id, and fromArgs() first reads the arguments and then unpacks that
 * array. A failure in either step is logged and gives the null response.
 */
#include "protocol/TextMessagePagesResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "protocol/impl/NetworkMessageUtil.h"

#include <QDebug>

using protocol_impl::NetworkMessageUtil;

TextMessagePagesResponse::TextMessagePagesResponse() : Response(NetworkMessageType::TextMessagePagesResponse) {}

// The error part is a default ResponseError and is not among the arguments that toArgs() writes.
TextMessagePagesResponse::TextMessagePagesResponse(int requestId, long long roomId,
                                                   const EntityPageList& textMessagePages)
    : Response(NetworkMessageType::TextMessagePagesResponse, requestId, ResponseError()),
      m_roomId(roomId),
      m_textMessagePages(textMessagePages) {}

ArgList TextMessagePagesResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_roomId);
  args.appendByteArray(NetworkMessageUtil::toByteArray(m_textMessagePages));
  return args;
}

TextMessagePagesResponse TextMessagePagesResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long roomId = reader.nextInt64();
  const QByteArray pagesBytes = reader.nextByteArray();
  EntityPageList textMessagePages;
  // A failed argument read skips the decoding. The partly filled local list is dropped on failure,
  // so no incomplete page list leaves this method.
  if (reader.hasError() || !NetworkMessageUtil::fromByteArray(pagesBytes, &textMessagePages)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TextMessagePagesResponse();
  }
  return TextMessagePagesResponse(requestId, roomId, textMessagePages);
}

QString TextMessagePagesResponse::toString() const {
  ToStringHelper helper(QStringLiteral("TextMessagePagesResponse"), Response::toString());
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_textMessagePages"), m_textMessagePages.toString());
  return helper.toString();
}
