#pragma once
// The message search's settings of one profile: the last phrase, put back into the search bar
// when it opens.
#include "config/ConfigSectionBase.h"

namespace search_view_kit_impl {

class SearchConfig : public ConfigSectionBase<SearchConfig> {
 public:
  static const QString ClassName;

  SearchConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const SearchConfig& other) const { return m_searchPhrase == other.m_searchPhrase; }
  bool operator!=(const SearchConfig& other) const { return !(*this == other); }

  QString m_searchPhrase;
};

}  // namespace search_view_kit_impl
