#pragma once

#include "protocol/Request.h"

#include <QString>

// Searches users by user name or display name.
class SearchUserRequest : public Request {
 public:
  SearchUserRequest();
  SearchUserRequest(int requestId, const QString& searchPhrase);

  // The text of the find-user field, trimmed at both ends.
  const QString& searchPhrase() const { return m_searchPhrase; }

  ArgList toArgs() const override;
  static SearchUserRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QString m_searchPhrase;
};
