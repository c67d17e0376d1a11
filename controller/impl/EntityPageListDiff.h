#pragma once
// The first place where the client's pages of one room and the server's part: a range to ask the
// server for, or a range to delete on the client; neither when the lists agree.
#include "model_types/EntityIdRange.h"

class EntityPageList;

namespace controller_impl {

class EntityPageListDiff {
 public:
  EntityPageListDiff(const EntityPageList& clientPages, const EntityPageList& serverPages);

  const EntityIdRange& entityIdRangeToRequestFromServer() const { return m_entityIdRangeToRequestFromServer; }
  const EntityIdRange& entityIdRangeToDeleteOnClient() const { return m_entityIdRangeToDeleteOnClient; }

 private:
  EntityIdRange m_entityIdRangeToRequestFromServer;
  EntityIdRange m_entityIdRangeToDeleteOnClient;
};

}  // namespace controller_impl
