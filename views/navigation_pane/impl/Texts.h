#pragma once
// The pane's own texts in the display language.
#include <QString>

namespace navigation_pane_impl::texts {

const QString& navigationPane();
const QString& normalList();
const QString& compactList();
const QString& roomListDisplayMode();
const QString& youPrefix();

}  // namespace navigation_pane_impl::texts
