#pragma once
// The translated display names of the message and issue kinds, one row of ten texts per value.
#include <QString>

#include <cstddef>

#include "core/internationalization/Tr.h"

namespace model_types_impl {

template <typename Value>
struct ValueTexts {
  Value value;
  Tr::Texts texts;
};

// The display name of the value in the current display language, or a null text when the table
// lacks the value (the caller then falls back to its name()).
template <typename Value, std::size_t N>
QString displayTextOf(const ValueTexts<Value> (&table)[N], Value value) {
  for (const ValueTexts<Value>& row : table) {
    if (row.value == value)
      return Tr(row.texts).text();
  }
  return QString();
}

}  // namespace model_types_impl
