#pragma once
#include <QColor>
#include <QtGlobal>

class RoomIntercomSummary;

namespace navigation_pane_impl {

class RoomItemUtil {
 public:
  // Red while the user transmits audio or video to the room, orange while only others do, else
  // invalid (no tint).
  static QColor indicatorColor(const RoomIntercomSummary& summary, qint64 userId);
};

}  // namespace navigation_pane_impl
