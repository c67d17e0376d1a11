#pragma once
// One place the user looked at: a room (or a discussion in it), its first visible message and
// where that message was shown.
#include <QtGlobal>

class NavigationHistoryRoomEntry {
 public:
  // The null entry: every field -1.
  NavigationHistoryRoomEntry() = default;
  // parentTextMessageId: the top-level message of the open discussion, 0 for the room's history.
  NavigationHistoryRoomEntry(qint64 roomId, qint64 textMessageId, qint64 parentTextMessageId, int verticalMargin)
      : isNull(false),
        roomId(roomId),
        textMessageId(textMessageId),
        parentTextMessageId(parentTextMessageId),
        verticalMargin(verticalMargin) {}

  static NavigationHistoryRoomEntry createForRoom(qint64 roomId, qint64 textMessageId, int verticalMargin) {
    return NavigationHistoryRoomEntry(roomId, textMessageId, 0, verticalMargin);
  }
  static NavigationHistoryRoomEntry createForRoomDiscussion(qint64 roomId, qint64 textMessageId,
                                                            qint64 parentTextMessageId, int verticalMargin) {
    return NavigationHistoryRoomEntry(roomId, textMessageId, parentTextMessageId, verticalMargin);
  }

  bool operator==(const NavigationHistoryRoomEntry& other) const {
    return isNull == other.isNull && roomId == other.roomId && textMessageId == other.textMessageId &&
           parentTextMessageId == other.parentTextMessageId && verticalMargin == other.verticalMargin;
  }
  bool operator!=(const NavigationHistoryRoomEntry& other) const { return !(*this == other); }

  bool isNull = true;
  qint64 roomId = -1;
  qint64 textMessageId = -1;
  qint64 parentTextMessageId = -1;
  int verticalMargin = -1;
};
