/*
 * Turns the view preferences of one room into text and back, and keeps a map of them by room id
 * that is saved to and loaded from options. Saving packs the fields into an ArgList by position
 * and writes its bytes as hex; loading undoes these steps in reverse order. A step that fails is
 * logged and leaves the caller's object as it was. The map stores one option per room, with the
 * room id inside the key.
 */
#include "view_util/RoomWidgetPrefs.h"

#include <QDebug>

#include "config/Opts.h"
#include "core/prime/ByteArrayUtil.h"
#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

namespace {
const QString kRoomWidgetPrefsKeyPrefix = QStringLiteral("RoomWidgetPrefs[");
}  // namespace

// Clears m_isNull, so whatever fromArgs() reads back counts as real preferences.
RoomWidgetPrefs::RoomWidgetPrefs(qint64 roomId, const QRect& screenSharingFrameGeometry,
                                 qint8 screenSharingPictureQuality, bool isRoomSidebarVisible,
                                 int roomSidebarWidthInDip)
    : m_isNull(false),
      m_roomId(roomId),
      m_screenSharingFrameGeometry(screenSharingFrameGeometry),
      m_screenSharingPictureQuality(screenSharingPictureQuality),
      m_isRoomSidebarVisible(isRoomSidebarVisible),
      m_roomSidebarWidthInDip(roomSidebarWidthInDip) {}

bool RoomWidgetPrefs::operator==(const RoomWidgetPrefs& other) const {
  return m_isNull == other.m_isNull && m_roomId == other.m_roomId &&
         m_screenSharingFrameGeometry == other.m_screenSharingFrameGeometry &&
         m_screenSharingPictureQuality == other.m_screenSharingPictureQuality &&
         m_isRoomSidebarVisible == other.m_isRoomSidebarVisible &&
         m_roomSidebarWidthInDip == other.m_roomSidebarWidthInDip;
}

// The order is the storage format: fromArgs() reads the same fields at indexes 0 to 4, so moving
// one here without moving it there breaks the strings already saved. m_isNull is not stored.
ArgList RoomWidgetPrefs::toArgs() const {
  ArgList args;
  args.appendInt64(m_roomId);
  args.appendRect(m_screenSharingFrameGeometry);
  args.appendInt8(m_screenSharingPictureQuality);
  args.appendBool(m_isRoomSidebarVisible);
  args.appendInt32(m_roomSidebarWidthInDip);
  return args;
}

bool RoomWidgetPrefs::fromArgs(const ArgList& args, RoomWidgetPrefs* out) {
  // Read into locals first, so that *out changes only when all five fields were there.
  long long roomId = 0;
  QRect geometry;
  signed char quality = 0;
  bool isSidebarVisible = false;
  int sidebarWidth = 0;
  if (!args.getInt64(0, &roomId) || !args.getRect(1, &geometry) || !args.getInt8(2, &quality) ||
      !args.getBool(3, &isSidebarVisible) || !args.getInt32(4, &sidebarWidth)) {
    qCritical() << "Wrong args:" << args.toString();
    return false;
  }
  *out = RoomWidgetPrefs(roomId, geometry, quality, isSidebarVisible, sidebarWidth);
  return true;
}

QString RoomWidgetPrefs::toHexString() const { return QString::fromLatin1(toArgs().data().toHex()); }

// Fails at the first stage that does not fit: the hex digits, then the ArgList bytes, then the
// fields themselves.
bool RoomWidgetPrefs::fromHexString(const QString& text, RoomWidgetPrefs* out) {
  QByteArray bytes;
  if (!ByteArrayUtil::fromHex(text.toUtf8(), &bytes)) {
    qCritical() << "Wrong hexString:" << text;
    return false;
  }
  ArgList args;
  if (!ArgList::fromByteArray(bytes, &args)) {
    qCritical() << "Wrong serializedArgs:" << bytes.toHex();
    return false;
  }
  return fromArgs(args, out);
}

QString RoomWidgetPrefs::toString() const {
  ToStringHelper helper(QStringLiteral("RoomWidgetPrefs"));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  // A frame at 10,20 that is 300 wide and 200 high is shown as "10,20 300x200".
  const QRect& frame = m_screenSharingFrameGeometry;
  helper.append(QStringLiteral("m_screenSharingFrameGeometry"),
                QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));
  helper.append(QStringLiteral("m_screenSharingPictureQuality"), int(m_screenSharingPictureQuality));
  helper.append(QStringLiteral("m_isRoomSidebarVisible"), m_isRoomSidebarVisible);
  helper.append(QStringLiteral("m_roomSidebarWidthInDip"), m_roomSidebarWidthInDip);
  return helper.toString();
}

// A second insert for the same room replaces the first.
void RoomWidgetPrefsMap::insert(const RoomWidgetPrefs& prefs) { m_map.insert(prefs.roomId(), prefs); }

// A room that is not in the map gets default-made preferences.
RoomWidgetPrefs RoomWidgetPrefsMap::find(qint64 roomId) const { return m_map.value(roomId); }

// Room 42 goes under the key "RoomWidgetPrefs[42]". Nothing is removed from opts, so entries of
// rooms outside the map stay there.
void RoomWidgetPrefsMap::saveTo(Opts* opts) const {
  for (auto it = m_map.cbegin(); it != m_map.cend(); ++it) {
    opts->putString(kRoomWidgetPrefsKeyPrefix + QString::number(it.key()) + QLatin1Char(']'), it->toHexString());
  }
}

void RoomWidgetPrefsMap::loadFrom(const Opts& opts) {
  // Loading replaces the map's content rather than adding to it.
  m_map.clear();
  for (const auto& entry : opts.values().entries()) {
    const QString& key = entry.m_key;
    if (!key.startsWith(kRoomWidgetPrefsKeyPrefix)) {
      continue;
    }
    // Whatever closes the key is dropped unread.
    const QString rest = key.mid(kRoomWidgetPrefsKeyPrefix.size());
    // "42]" becomes "42". The empty case is kept apart because chopped(1) needs at least one
    // character; an empty number then fails the conversion below.
    const QString number = rest.isEmpty() ? rest : rest.chopped(1);
    bool isNumber = false;
    const qint64 roomId = number.toLongLong(&isNumber);
    // A bad key or value costs only its own entry: it is logged, and the loop goes on with the
    // rest.
    if (!isNumber) {
      qCritical() << "Wrong key:" << key;
      continue;
    }
    RoomWidgetPrefs prefs;
    if (!RoomWidgetPrefs::fromHexString(entry.m_value, &prefs)) {
      qCritical() << "Wrong value:" << entry.m_value;
      continue;
    }
    m_map.insert(roomId, prefs);
  }
}
