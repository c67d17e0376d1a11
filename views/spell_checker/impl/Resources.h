#pragma once
// The spell checker's pictures: the icon of its options page. One instance per process.
#include "look/SvgIcon.h"

namespace spell_checker_impl {

class Resources {
 public:
  static Resources* global();

  const SvgIcon& spellingIcon() const { return m_spellingIcon; }

 private:
  Resources();

  SvgIcon m_spellingIcon;
};

}  // namespace spell_checker_impl
