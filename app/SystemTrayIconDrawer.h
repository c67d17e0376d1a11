#pragma once
// Draws the tray icon from the summary over all main widgets: grey when no profile is online, a
// grey dot when only some are, and on 500 ms ticks the unread count tag and the light red tint of
// intercom talk taking turns. Redraws are coalesced to one per turn of the event loop.
#include <QIcon>
#include <QImage>
#include <QObject>

class ConfigUpdatedEvent;
class GreenTimer;
class MainWidgetsSummaryInfo;
class MainWindow;

class SystemTrayIconDrawer : public QObject {
  Q_OBJECT

 public:
  SystemTrayIconDrawer(MainWindow* mainWindow, QObject* parent);
  SystemTrayIconDrawer(MainWidgetsSummaryInfo* summaryInfo, QObject* parent);

  const QIcon& icon() const { return m_icon; }
  int tickCount() const { return m_tickCount; }
  bool isAnimationRunning() const;

  QImage drawExtras(const QImage& image) const;

 signals:
  void iconUpdated();

 public slots:
  void refreshIcon();
  void onAnimatorTimerTick();
  void onConfigUpdated(const ConfigUpdatedEvent& event);
  void onMainWidgetsSummaryInfoUpdated();

 private:
  bool isAnimationRequired() const;
  void startOrStopAnimationTimer();
  QIcon drawIcon() const;
  void drawTalkToRoomIcon(QImage* image) const;
  void drawUnreadTextMessageCount(int count, QImage* image) const;

  MainWidgetsSummaryInfo* m_summaryInfo;
  GreenTimer* m_animationTimer;
  QIcon m_icon;
  int m_tickCount = 0;
  bool m_isRefreshPending = false;
};
