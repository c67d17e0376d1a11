/*
 * Stores the last search phrase as a config section, written and read under one key.
 */
#include "views/search_view_kit/impl/SearchConfig.h"

namespace search_view_kit_impl {

const QString SearchConfig::ClassName = QStringLiteral("search_view_kit_impl::SearchConfig");

// Reading empty options sets the defaults, so the fallback in fromOpts is their single source.
SearchConfig::SearchConfig() : ConfigSectionBase(QStringLiteral("Search")) { fromOpts(Opts()); }

Opts SearchConfig::toOpts() const {
  Opts opts;
  opts.putString(QStringLiteral("m_searchPhrase"), m_searchPhrase);
  return opts;
}

void SearchConfig::fromOpts(const Opts& opts) {
  m_searchPhrase = opts.getString(QStringLiteral("m_searchPhrase"), QString());
}

bool SearchConfig::onSubclassEquals(const ConfigSection& other) const {
  // The cast requires other to be a SearchConfig too.
  return *this == static_cast<const SearchConfig&>(other);
}

}  // namespace search_view_kit_impl
