#pragma once
// Reports every show and hide of a widget.
#include <QObject>

class QWidget;

class WidgetVisibilityWatcher : public QObject {
  Q_OBJECT

 public:
  WidgetVisibilityWatcher(QWidget* widget, QObject* parent);

  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void visibilityChanged(bool isWatchedWidgetVisible);

 private:
  QWidget* m_widget;
};
