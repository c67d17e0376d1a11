#pragma once
// Clicks on the application's icon in the dock, as a signal: the main window shows and raises
// itself on it. Linux docks start the application again instead of telling the running one; the
// single-instance guard hands that start over to the running client, which passes it to
// handleReopen().
#include <QObject>

class MacDockPanelPrivate;

class MacDockPanel : public QObject {
  Q_OBJECT

 public:
  // Made on first call, without a parent; lives until the process ends.
  static MacDockPanel* global();

 public slots:
  // The user asked for the running client from the dock or launcher: emits dockIconClicked with
  // whether any of its windows is on screen (shown and not minimised).
  void handleReopen();

 signals:
  void dockIconClicked(bool hasVisibleWindows, QPrivateSignal);

 private:
  friend class MacDockPanelPrivate;
  MacDockPanel() = default;
};
