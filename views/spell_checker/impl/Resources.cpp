#include "views/spell_checker/impl/Resources.h"

#include "core/prime/Resources.h"

QUELDA_RESOURCES(spell_checker);

namespace spell_checker_impl {

Resources* Resources::global() {
  static Resources resources;
  return &resources;
}

Resources::Resources() {
  ensure_spell_checker_resources();
  m_spellingIcon.load(QStringLiteral(":/spell_checker_impl/") + QStringLiteral("spelling-icon.svg"));
}

}  // namespace spell_checker_impl
