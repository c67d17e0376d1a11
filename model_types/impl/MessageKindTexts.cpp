/*
 * Builds a Tr from a positional array of UTF-8 texts.
 */
#include "model_types/impl/MessageKindTexts.h"

#include <QMap>

namespace model_types_impl {

Tr trOf(const LanguageTexts& texts) {
  // Index i here names the language of texts[i], so both orders must match and texts may hold at
  // most ten entries.
  static constexpr Tr::LanguageId kLanguages[] = {
      Tr::German,  Tr::English, Tr::Spanish, Tr::French,    Tr::Hungarian,
      Tr::Romanian, Tr::Russian, Tr::Turkish, Tr::Ukrainian, Tr::Chinese,
  };
  QMap<Tr::LanguageId, QString> map;
  for (std::size_t i = 0; i < texts.size(); ++i)
    map.insert(kLanguages[i], QString::fromUtf8(texts[i]));
  return Tr(map);
}

}  // namespace model_types_impl
