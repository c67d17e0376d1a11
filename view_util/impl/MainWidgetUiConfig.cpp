#include "view_util/MainWidgetUiConfig.h"

namespace {
const QString kCurrentRoomIdKey = QStringLiteral("m_currentRoomId");
const QString kRoomHistoryKey = QStringLiteral("m_roomHistory");
const QString kNavigationPaneWidthKey = QStringLiteral("m_navigationPaneWidthInDip");
const QString kBoundaryPositionKey = QStringLiteral("m_textMessengerPreferredBoundaryPosition");
const QString kOpenRoomWindowsKey = QStringLiteral("m_openRoomWindows");
const QString kIssueFilterDataKey = QStringLiteral("m_issueFilterData");

constexpr int kDefaultRoomSidebarWidthInDip = 180;
}  // namespace

const QString MainWidgetUiConfig::ClassName = QStringLiteral("MainWidgetUiConfig");

MainWidgetUiConfig::MainWidgetUiConfig() : ConfigSectionBase(QStringLiteral("main-widget-ui")) { fromOpts(Opts()); }

Opts MainWidgetUiConfig::toOpts() const {
  Opts opts;
  opts.putInt64(kCurrentRoomIdKey, m_currentRoomId);
  opts.putInt64List(kRoomHistoryKey, m_roomHistory);
  opts.putInt32(kNavigationPaneWidthKey, m_navigationPaneWidthInDip);
  opts.putInt32(kBoundaryPositionKey, m_textMessengerPreferredBoundaryPosition);
  opts.putInt64List(kOpenRoomWindowsKey, m_openRoomWindows);
  opts.putString(kIssueFilterDataKey, m_issueFilterData);
  m_roomWidgetPrefsMap.saveTo(&opts);
  return opts;
}

void MainWidgetUiConfig::fromOpts(const Opts& opts) {
  m_currentRoomId = opts.getInt64(kCurrentRoomIdKey, -1);
  m_roomHistory = opts.getInt64List(kRoomHistoryKey, QList<qint64>());
  m_navigationPaneWidthInDip = opts.getInt32(kNavigationPaneWidthKey, 220);
  m_textMessengerPreferredBoundaryPosition = opts.getInt32(kBoundaryPositionKey, 0);
  m_openRoomWindows = opts.getInt64List(kOpenRoomWindowsKey, QList<qint64>());
  m_issueFilterData = opts.getString(kIssueFilterDataKey, QString());
  m_roomWidgetPrefsMap.loadFrom(opts);
}

bool MainWidgetUiConfig::onSubclassEquals(const ConfigSection& other) const {
  return *this == static_cast<const MainWidgetUiConfig&>(other);
}

bool MainWidgetUiConfig::operator==(const MainWidgetUiConfig& other) const {
  return m_currentRoomId == other.m_currentRoomId && m_roomHistory == other.m_roomHistory &&
         m_navigationPaneWidthInDip == other.m_navigationPaneWidthInDip &&
         m_textMessengerPreferredBoundaryPosition == other.m_textMessengerPreferredBoundaryPosition &&
         m_openRoomWindows == other.m_openRoomWindows && m_issueFilterData == other.m_issueFilterData &&
         m_roomWidgetPrefsMap == other.m_roomWidgetPrefsMap;
}

RoomWidgetPrefs MainWidgetUiConfig::roomWidgetPrefs(qint64 roomId) const {
  const RoomWidgetPrefs stored = m_roomWidgetPrefsMap.find(roomId);
  if (!stored.isNull()) {
    return stored;
  }
  return RoomWidgetPrefs(roomId, QRect(), 0, true, kDefaultRoomSidebarWidthInDip);
}
