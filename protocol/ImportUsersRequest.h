#pragma once

#include <QList>

#include "protocol/Request.h"
#include "protocol/UserToImport.h"

// Creates many accounts at once, in the order of the import file. The records carry initial
// passwords; the debug text shows only their number.
class ImportUsersRequest : public Request {
 public:
  ImportUsersRequest();
  ImportUsersRequest(int requestId, const QList<UserToImport>& usersToImport);

  const QList<UserToImport>& usersToImport() const { return m_usersToImport; }

  ArgList toArgs() const override;
  // A list of records that cannot be read makes the whole request null.
  static ImportUsersRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QList<UserToImport> m_usersToImport;
};
