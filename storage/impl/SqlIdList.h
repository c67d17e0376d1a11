#pragma once
// Id sets reach SQL as one bound parameter, a JSON array read back with json_each:
//   "... WHERE ROOM_ID IN (SELECT value FROM json_each(?))"
// so statements with id lists are literals like any other and can be pooled.
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

namespace storage_impl {

// "[1,2,3]"; "[]" for an empty set, which matches nothing.
QString jsonArrayOfIds(const FlatSet<qint64>& ids);

}  // namespace storage_impl
