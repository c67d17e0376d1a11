#pragma once
// What the tray icon and the Dock badge show over all main widgets: no counts of its own, every
// question walks the current main widgets.
#include <QObject>

class MainWidget;
class MainWindow;
class ModelEvent;

class MainWidgetsSummaryInfo : public QObject {
  Q_OBJECT

 public:
  MainWidgetsSummaryInfo(MainWindow* mainWindow, QObject* parent);

  int unreadTextMessagesCount() const;
  bool isTalkToAnyRoomEnabled() const;
  bool isOneOrMoreNetworksOnline() const;
  // False without any main widget.
  bool isAllNetworksOnline() const;

 signals:
  void updated();

 public slots:
  void onMainWidgetCreated(MainWidget* mainWidget);
  void onMainWidgetDeleted(MainWidget* mainWidget);
  void onNetworkStateChanged();
  void onModelEvent(const ModelEvent& modelEvent);

 private:
  void connectMainWidget(MainWidget* mainWidget);
  QList<MainWidget*> mainWidgets() const;

  MainWindow* m_mainWindow;
};
