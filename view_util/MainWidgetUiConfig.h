#pragma once
// The layout of one profile's main widget between runs: the current room, the room history, the
// navigation pane's width, the boundary inside the message area, the rooms open side by side, the
// issue filter and each room's view preferences. Per-profile section "main-widget-ui".
#include <QList>

#include "config/ConfigSectionBase.h"
#include "view_util/RoomWidgetPrefs.h"

class MainWidgetUiConfig : public ConfigSectionBase<MainWidgetUiConfig> {
 public:
  static const QString ClassName;

  MainWidgetUiConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const MainWidgetUiConfig& other) const;
  bool operator!=(const MainWidgetUiConfig& other) const { return !(*this == other); }

  qint64 currentRoomId() const { return m_currentRoomId; }
  void setCurrentRoomId(qint64 value) { m_currentRoomId = value; }
  const QList<qint64>& roomHistory() const { return m_roomHistory; }
  void setRoomHistory(const QList<qint64>& value) { m_roomHistory = value; }
  int navigationPaneWidthInDip() const { return m_navigationPaneWidthInDip; }
  void setNavigationPaneWidthInDip(int value) { m_navigationPaneWidthInDip = value; }
  int textMessengerPreferredBoundaryPosition() const { return m_textMessengerPreferredBoundaryPosition; }
  void setTextMessengerPreferredBoundaryPosition(int value) { m_textMessengerPreferredBoundaryPosition = value; }
  const QList<qint64>& openRoomWindows() const { return m_openRoomWindows; }
  void setOpenRoomWindows(const QList<qint64>& value) { m_openRoomWindows = value; }
  const QString& issueFilterData() const { return m_issueFilterData; }
  void setIssueFilterData(const QString& value) { m_issueFilterData = value; }

  // The room's stored preferences, or for a room without any: no remembered screen sharing
  // window, quality 0, side bar shown and 180 units wide.
  RoomWidgetPrefs roomWidgetPrefs(qint64 roomId) const;
  void setRoomWidgetPrefs(const RoomWidgetPrefs& prefs) { m_roomWidgetPrefsMap.insert(prefs); }
  const RoomWidgetPrefsMap& roomWidgetPrefsMap() const { return m_roomWidgetPrefsMap; }

 private:
  qint64 m_currentRoomId = -1;
  QList<qint64> m_roomHistory;
  int m_navigationPaneWidthInDip = 220;
  int m_textMessengerPreferredBoundaryPosition = 0;
  QList<qint64> m_openRoomWindows;
  QString m_issueFilterData;
  RoomWidgetPrefsMap m_roomWidgetPrefsMap;
};
