#pragma once
// What a room's view remembers between runs: its side bar and the screen sharing window of the
// room. Stored per room in the layout settings of a profile, as the hexadecimal text of its
// argument list.
#include <QMap>
#include <QRect>
#include <QString>
#include <QtGlobal>

class ArgList;
class Opts;

class RoomWidgetPrefs {
 public:
  // The null value.
  RoomWidgetPrefs() = default;
  RoomWidgetPrefs(qint64 roomId, const QRect& screenSharingFrameGeometry, qint8 screenSharingPictureQuality,
                  bool isRoomSidebarVisible, int roomSidebarWidthInDip);

  bool isNull() const { return m_isNull; }
  qint64 roomId() const { return m_roomId; }
  const QRect& screenSharingFrameGeometry() const { return m_screenSharingFrameGeometry; }
  qint8 screenSharingPictureQuality() const { return m_screenSharingPictureQuality; }
  bool isRoomSidebarVisible() const { return m_isRoomSidebarVisible; }
  int roomSidebarWidthInDip() const { return m_roomSidebarWidthInDip; }

  bool operator==(const RoomWidgetPrefs& other) const;
  bool operator!=(const RoomWidgetPrefs& other) const { return !(*this == other); }

  // Room id, geometry, quality, side bar shown, side bar width; the null flag is not written.
  ArgList toArgs() const;
  // Leaves *out unchanged (logged) unless the first five elements have the types toArgs writes.
  static bool fromArgs(const ArgList& args, RoomWidgetPrefs* out);
  // Lower-case, two digits per byte.
  QString toHexString() const;
  static bool fromHexString(const QString& text, RoomWidgetPrefs* out);

  QString toString() const;

 private:
  bool m_isNull = true;
  qint64 m_roomId = 0;
  QRect m_screenSharingFrameGeometry;
  qint8 m_screenSharingPictureQuality = 0;
  bool m_isRoomSidebarVisible = false;
  int m_roomSidebarWidthInDip = 0;
};

// The preferences of every room that has any, in ascending room id.
class RoomWidgetPrefsMap {
 public:
  // Replaces an earlier value of the same room.
  void insert(const RoomWidgetPrefs& prefs);
  // The null value when the room has none.
  RoomWidgetPrefs find(qint64 roomId) const;
  const QMap<qint64, RoomWidgetPrefs>& map() const { return m_map; }

  bool operator==(const RoomWidgetPrefsMap& other) const { return m_map == other.m_map; }
  bool operator!=(const RoomWidgetPrefsMap& other) const { return m_map != other.m_map; }

  // One key "RoomWidgetPrefs[<room id>]" per room.
  void saveTo(Opts* opts) const;
  // Replaces the map by the rooms of those keys; other keys are not its own and are passed over,
  // a key or value that does not read is logged and skipped.
  void loadFrom(const Opts& opts);

 private:
  QMap<qint64, RoomWidgetPrefs> m_map;
};
