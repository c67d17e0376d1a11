#pragma once
// The texts of the recent rooms, the navigation history and the pane's tool bar.
#include <QString>

namespace navigation_pane_impl::history_texts {

const QString& recentRoomsToolTip();
const QString& recentRoomsTitle();
const QString& goBack();
const QString& goForward();
const QString& showLog();

}  // namespace navigation_pane_impl::history_texts
