#pragma once
// The display language is process-wide: a test that switches it puts the one before back when it
// ends, also when an assertion ends it early. Tests that use it link core_internationalization.
#include "core/internationalization/Tr.h"

class DisplayLanguageGuard {
 public:
  explicit DisplayLanguageGuard(Tr::LanguageId language) : m_previous(Tr::displayLanguage()) {
    Tr::setDisplayLanguage(language);
  }
  ~DisplayLanguageGuard() { Tr::setDisplayLanguage(m_previous); }
  DisplayLanguageGuard(const DisplayLanguageGuard&) = delete;
  DisplayLanguageGuard& operator=(const DisplayLanguageGuard&) = delete;

 private:
  Tr::LanguageId m_previous;
};
