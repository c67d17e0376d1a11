#include "controller/impl/EntityPageListDiff.h"

#include "model_types/EntityPageList.h"
#include "protocol/TextMessageSyncRules.h"

namespace controller_impl {

// The server compares with the same rules, so both ends agree on what the next step is.
EntityPageListDiff::EntityPageListDiff(const EntityPageList& clientPages, const EntityPageList& serverPages) {
  const auto difference = TextMessageSyncRules::comparePageLists(clientPages, serverPages);
  switch (difference.action) {
    case TextMessageSyncRules::PageListDifference::RequestRange:
      m_entityIdRangeToRequestFromServer = difference.range;
      break;
    case TextMessageSyncRules::PageListDifference::DeleteRange:
      m_entityIdRangeToDeleteOnClient = difference.range;
      break;
    case TextMessageSyncRules::PageListDifference::None:
      break;
  }
}

}  // namespace controller_impl
