#pragma once
// Binds windows to a master window: hiding the master hides them, showing it shows them all again
// and activates them in the order the user last activated them, so the one used last ends on
// top. One repeater per master, a child of it.
#include <QList>
#include <QObject>

class QWidget;

class WindowShowHideRepeater : public QObject {
  Q_OBJECT

 public:
  // The master's repeater, made on first call.
  static WindowShowHideRepeater* instance(QWidget* window);

  void addSlaveWindow(QWidget* window);
  // The master first, then the attached windows from least to most recently activated.
  const QList<QWidget*>& windows() const { return m_windows; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit WindowShowHideRepeater(QWidget* masterWindow);
  void showAll();
  void onWindowDestroyed(QObject* window);

  QWidget* m_masterWindow;
  QList<QWidget*> m_windows;
  bool m_isShowPending = false;
};
