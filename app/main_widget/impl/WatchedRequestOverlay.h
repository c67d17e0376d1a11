#pragma once
#include <QColor>
#include <QPointer>
#include <QWidget>

class GreenTimer;
class NetworkMessage;
class RequestWatcher;
class ViewContext;

namespace main_widget_impl {

// Dims the window a user's request came from while the server has not answered: unseen for the
// first 1.5 s, then a spinner, from 8 s on "No response from server" with "Stop waiting"; an error
// meant for the user stays up with its text until Ok. Lives on its own as the window's child and
// deletes itself; the focus goes back to where it was.
class WatchedRequestOverlay : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kShowDelayMillis = 1500;
  static constexpr int kTimeoutMillis = 8000;

  // Lays an overlay over the window of the watcher's source, else over the active window; without
  // either, logs and makes none. Returns the overlay for whoever wants to watch it, or null.
  static WatchedRequestOverlay* start(ViewContext* viewContext, RequestWatcher* watcher);

  WatchedRequestOverlay(ViewContext* viewContext, RequestWatcher* watcher, QWidget* window);
  ~WatchedRequestOverlay() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private slots:
  void onNetworkMessage(const NetworkMessage& message);

 private:
  void setStateRequestInProgress();
  void setStateRequestTimeout();
  void setStateResponseError(const QString& text);
  void cleanup();
  void coverWindow();

  ViewContext* m_viewContext;
  int m_requestId;
  bool m_isShowResponseErrorToUser;
  GreenTimer* m_timer;
  QPointer<QWidget> m_focusWidget;
  QColor m_fillColor;
};

}  // namespace main_widget_impl
