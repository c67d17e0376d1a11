#pragma once
// The top-level window that shows a tool widget on the desktop. It opens centred on the window
// that was active (or on the mouse cursor), inside that screen's available area; Escape and the
// window's close button ask the tool widget to close, and the window goes only with the tool
// widget. Tab never leaves the tool widget.
#include <QPointer>
#include <QRect>
#include <QWidget>

class ToolWidget;
class ToolWidgetKey;

class ToolWindow : public QWidget {
  Q_OBJECT

 public:
  explicit ToolWindow(ToolWidget* toolWidget, QWidget* parent = nullptr);
  ~ToolWindow() override;

  // A new window for the tool widget, keeping its place under the tool widget's key when asked
  // to, shown and hidden with the host's window, shown, raised and activated.
  static ToolWindow* showInToolWindow(ToolWidget* toolWidget);
  // The UI preferences key of a tool window: the tool widget name, then "[" sub key "]" when
  // there is a sub key.
  static QString uiPrefsSubKey(const ToolWidgetKey& key);

  ToolWidget* toolWidget() const { return m_toolWidget; }
  // The frame geometry of the window that was active when this one was made; invalid without one.
  const QRect& activeWindowFrameGeometry() const { return m_activeWindowFrameGeometry; }

  bool hasHeightForWidth() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void relayout();
  void moveToInitialPosition();

  // Guarded: the window outlives the tool widget until its deferred deletion.
  QPointer<ToolWidget> m_toolWidget;
  QRect m_activeWindowFrameGeometry;
};
