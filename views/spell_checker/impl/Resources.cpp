#include "views/spell_checker/impl/Resources.h"

#include <QtGlobal>

// Outside every namespace: the resource's init function is declared where the macro stands.
void initResource_spell_checker_impl() { Q_INIT_RESOURCE(spell_checker); }

namespace spell_checker_impl {

Resources* Resources::global() {
  static Resources resources;
  return &resources;
}

Resources::Resources() {
  initResource_spell_checker_impl();
  m_spellingIcon.load(QStringLiteral(":/spell_checker_impl/") + QStringLiteral("spelling-icon.svg"));
}

}  // namespace spell_checker_impl
