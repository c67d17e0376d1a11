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

  // Virtual so that the tray icon's drawing can be shown over a summary of a test's choosing.
  virtual int unreadTextMessagesCount() const;
  virtual bool isTalkToAnyRoomEnabled() const;
  virtual bool isOneOrMoreNetworksOnline() const;
  // False without any main widget.
  virtual bool isAllNetworksOnline() const;

 signals:
  void updated();

 public slots:
  void onMainWidgetCreated(MainWidget* mainWidget);
  void onMainWidgetDeleted(MainWidget* mainWidget);
  void onNetworkStateChanged();
  void onModelEvent(const ModelEvent& modelEvent);

 protected:
  // Without a main window: a summary that answers by itself.
  explicit MainWidgetsSummaryInfo(QObject* parent) : QObject(parent), m_mainWindow(nullptr) {}

 private:
  void connectMainWidget(MainWidget* mainWidget);
  QList<MainWidget*> mainWidgets() const;

  MainWindow* m_mainWindow;
};
