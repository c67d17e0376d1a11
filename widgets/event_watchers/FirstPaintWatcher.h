#pragma once
// Runs a function once, one turn of the event loop after a widget was painted for the first time,
// when that picture has been handed to the screen: start-up work that the first window does not
// need waits for it instead of delaying the window.
#include <QObject>

#include <functional>

class QWidget;

class FirstPaintWatcher : public QObject {
  Q_OBJECT

 public:
  // The watcher belongs to the widget; when the widget goes before its first paint, the function
  // is never run.
  static void runAfterFirstPaint(QWidget* widget, std::function<void()> function);

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FirstPaintWatcher(QWidget* widget, std::function<void()> function);

  std::function<void()> m_function;
};
