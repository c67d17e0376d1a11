#include "protocol/SearchUserRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SearchUserRequest::SearchUserRequest() : Request(NetworkMessageType::SearchUserRequest) {}

SearchUserRequest::SearchUserRequest(int requestId, const QString& searchPhrase)
    : Request(NetworkMessageType::SearchUserRequest, requestId), m_searchPhrase(searchPhrase) {}

ArgList SearchUserRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendString(m_searchPhrase);
  return args;
}

SearchUserRequest SearchUserRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QString searchPhrase = reader.nextString();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SearchUserRequest();
  }
  return SearchUserRequest(requestId, searchPhrase);
}

QString SearchUserRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SearchUserRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_searchPhrase"), m_searchPhrase);
  return helper.toString();
}
