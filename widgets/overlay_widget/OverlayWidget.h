#pragma once
// The kit's in-window modal surface: a dimmed layer over the whole of a host widget (usually a
// window) that shows one hosted widget on top, centred, at a point kept inside the host with a
// margin, or maximised over the host. The overlay deletes itself when its hosted widget goes
// away, on a click on the dimmed area (when enabled), on a released Escape or Back (when
// enabled) whose press no widget of the content used, also when the focused text field keeps
// the release, and through its floating close button. Keys never reach the host, Tab keeps the
// focus inside the hosted content, and a click on the dimmed area that does not close the overlay
// gives the hosted content the focus. When it goes, the keyboard goes back to what had it before
// (FocusReturn).
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

class QKeyEvent;

class OverlayWidget : public QWidget {
  Q_OBJECT

 public:
  // The host is required: it becomes the parent, and the overlay follows its size. The new
  // overlay is shown at once, above the host's other children.
  explicit OverlayWidget(QWidget* host);
  ~OverlayWidget() override;

  // Hosts the widget centred on a new overlay over the host, with a close button.
  static void showNeatly(QWidget* widget, QWidget* host);

  QWidget* hostedWidget() const { return m_hostedWidget; }
  QPoint hostedWidgetPosition() const { return m_hostedWidgetPosition; }
  // Deletes the previous hosted widget at once; the overlay stays. The widget is re-parented,
  // closes (and so ends the overlay) with Qt::WA_DeleteOnClose and is the overlay's focus proxy.
  // Position (0, 0) centres it; any other is its top left corner, kept inside the margin.
  void setHostedWidget(QWidget* widget, const QPoint& position = QPoint());

  bool isHostedWidgetAlwaysMaximized() const { return m_isHostedWidgetAlwaysMaximized; }
  void setHostedWidgetAlwaysMaximized(bool alwaysMaximized);
  bool isHostedWidgetCurrentlyMaximized() const { return m_isHostedWidgetCurrentlyMaximized; }
  // Logical pixels.
  int hostedWidgetMargin() const { return m_hostedWidgetMargin; }
  void setHostedWidgetMargin(int logicalPixels);
  bool isCloseOnClickOnDimmedArea() const { return m_closeOnClickOnDimmedArea; }
  void setCloseOnClickOnDimmedArea(bool close);
  bool isCloseOnKeyInput() const { return m_closeOnKeyInput; }
  void setCloseOnKeyInput(bool close);
  void setCloseButtonVisible(bool visible);

  // Where the hosted widget belongs now; a null rectangle without one. Updates the maximised
  // state on the way.
  QRect hostedWidgetGeometry();
  void updateHostedWidgetGeometry();
  // Recomputes the maximised state without moving the hosted widget.
  void updateHostedWidgetCurrentlyMaximized();
  // Covers the host's whole rectangle.
  void adjustGeometry();

  // The timer that places the hosted widget again once pending layout work has settled.
  QTimer* geometryTimer() const { return m_geometryTimer; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void hostedWidgetCurrentlyMaximizedChanged(bool isHostedWidgetCurrentlyMaximized);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private slots:
  void onClicked(const QPoint& point);

 private:
  // Stores the state and emits the change; answers the new state.
  bool computeCurrentlyMaximized();
  QWidget* focusContainer() const;
  // The hosted widget, or the overlay itself without one.
  void focusHostedWidget(Qt::FocusReason reason);
  // The focus widget inside the overlay, whose Escape or Back press reached the overlay, is
  // watched for the key's release.
  void watchEscapeReceiver();
  void deliverEscapeRelease(QWidget* receiver, const QKeyEvent* release);
  // Clears the pressed state; closes for the release of a press the overlay saw.
  void takeEscapeRelease(const QKeyEvent* release);

  // What had the keyboard when the overlay was made.
  QPointer<QWidget> m_focusReturnTarget;
  QPointer<QWidget> m_hostedWidget;
  QPoint m_hostedWidgetPosition;
  bool m_isHostedWidgetAlwaysMaximized = false;
  bool m_isHostedWidgetCurrentlyMaximized = false;
  bool m_closeOnClickOnDimmedArea = false;
  bool m_closeOnKeyInput = true;
  int m_hostedWidgetMargin = 0;
  QPointer<QTimer> m_geometryTimer;
  bool m_isEscapePressed = false;
  QPointer<QWidget> m_escapeReceiver;
  // Set while the release is delivered to the receiver.
  const QEvent* m_escapeReleaseCopy = nullptr;
  bool m_hasEscapeReleaseGoneOn = false;
};
