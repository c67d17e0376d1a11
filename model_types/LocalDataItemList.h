#pragma once
// Local data items in the order they were selected.
#include <QList>

#include "model_types/LocalDataItem.h"

using LocalDataItemList = QList<LocalDataItem>;
