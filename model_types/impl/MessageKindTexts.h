#pragma once
// The translated display names of the message and issue kinds, one row of ten texts per value.
#include <QString>

#include <array>
#include <cstddef>

#include "core/internationalization/Tr.h"

namespace model_types_impl {

// German, English, Spanish, French, Hungarian, Romanian, Russian, Turkish, Ukrainian, Chinese:
// the order of Tr::LanguageId.
using LanguageTexts = std::array<const char*, 10>;

template <typename Value>
struct ValueTexts {
  Value value;
  LanguageTexts texts;
};

Tr trOf(const LanguageTexts& texts);

// The display name of the value in the current display language, or a null text when the table
// lacks the value (the caller then falls back to its name()).
template <typename Value, std::size_t N>
QString displayTextOf(const ValueTexts<Value> (&table)[N], Value value) {
  for (const ValueTexts<Value>& row : table) {
    if (row.value == value)
      return trOf(row.texts).text();
  }
  return QString();
}

}  // namespace model_types_impl
