#pragma once
// The container of every dialog-like view. It wraps one content widget (the central widget) and
// shows it either docked, in a frame with a title bar on a dimming overlay over its host, or in a
// top-level tool window. At most one tool widget per non-null key is shown in the application:
// showing another with an equal key raises the one that is open and discards the new one.
// The tool widget ends when its content is destroyed; the focus then returns to the widget that
// had it when the tool widget was made (or to the host), by the rules of FocusReturn: never into
// a hidden page or a widget on its way out, and not away from a window the user has gone on to.
#include <QPointer>
#include <QWidget>

#include "widgets/tool_widget/ToolWidgetKey.h"

class ToolWidget : public QWidget {
  Q_OBJECT

 public:
  // The host becomes the parent; a null central widget can be set later.
  ToolWidget(QWidget* centralWidget, QWidget* host, const ToolWidgetKey& key);
  // Over the window of the widget, without key or content.
  explicit ToolWidget(QWidget* widget);
  ~ToolWidget() override;

  // Makes a tool widget and shows it; the answer may already be on its way out (deleted later)
  // when a tool widget with an equal key was open.
  static ToolWidget* popup(QWidget* centralWidget, QWidget* host, const ToolWidgetKey& key);
  void popup();

  QWidget* centralWidget() const { return m_centralWidget; }
  // Deletes the previous central widget at once. The new one becomes a child that deletes
  // itself on close, and its destruction deletes the tool widget later.
  void setCentralWidget(QWidget* widget);
  QWidget* host() const { return m_host; }
  const ToolWidgetKey& toolWidgetKey() const { return m_key; }
  void setToolWidgetKey(const ToolWidgetKey& key);

  bool isTitleBarVisible() const { return m_isTitleBarVisible; }
  void setTitleBarVisible(bool visible);
  // Needs a non-null key.
  bool isKeepWindowPosIfOnDesktop() const { return m_isKeepWindowPosIfOnDesktop; }
  void setKeepWindowPosIfOnDesktop(bool keep);
  // Needs a non-null key.
  bool isUndockableIfOnDesktop() const { return m_isUndockableIfOnDesktop; }
  void setUndockableIfOnDesktop(bool undockable);
  // A tool window even when there is a host.
  bool isInToolWindowIfOnDesktop() const { return m_isInToolWindowIfOnDesktop; }
  void setInToolWindowIfOnDesktop(bool inToolWindow);
  bool isMaximizedInOverlay() const { return m_isMaximizedInOverlay; }
  void setMaximizedInOverlay(bool maximized);
  // Docked: the overlay closes on key input and the title bar shows its close button.
  bool isClosableIfInOverlay() const { return m_isClosableIfInOverlay; }
  void setClosableIfInOverlay(bool closable);

  // In the order QApplication::allWidgets() gives them.
  ToolWidget* findInAppFirstToolWidgetOtherThanThis(const ToolWidgetKey& key) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  // With content, the content decides: it closes (and deletes itself) or refuses.
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<QWidget> m_centralWidget;
  QPointer<QWidget> m_host;
  // What had the focus when the tool widget was made, or the host.
  QPointer<QWidget> m_focusReturnTarget;
  ToolWidgetKey m_key;
  bool m_isTitleBarVisible = true;
  bool m_isKeepWindowPosIfOnDesktop = false;
  bool m_isUndockableIfOnDesktop = true;
  bool m_isInToolWindowIfOnDesktop = false;
  bool m_isMaximizedInOverlay = false;
  bool m_isClosableIfInOverlay = true;
};
