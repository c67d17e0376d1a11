#pragma once
// One snip for one window, from the permission check to the window's return: the window is hidden,
// the user drags a rectangle over the frozen screens, screenshotReady brings its picture, and the
// window comes back 100 ms after the selection ended (with or without a picture). The helper
// deletes itself; connect to screenshotReady right after construction, it never comes earlier.
#include <QImage>
#include <QObject>
#include <QPointer>

class QWidget;

class ScreenSnippingHelper : public QObject {
  Q_OBJECT

 public:
  // The widget's window is the one hidden during the snip.
  ScreenSnippingHelper(QWidget* widget, QObject* parent);

 signals:
  void screenshotReady(const QImage& image);

 private slots:
  void prepareScreenSnipping();
  void startScreenSnipping();
  void finishScreenSnipping();

 private:
  QPointer<QWidget> m_widget;
  QPointer<QWidget> m_hiddenWindow;
};
