#pragma once
// The frame of a docked tool widget inside its overlay: the title bar above the tool widget,
// one pixel of outline around them when the frame does not fill the overlay. It undocks the tool
// widget into a tool window and closes it on the title bar's requests, and goes with it.
#include <QPointer>
#include <QWidget>

class ToolWidget;
class ToolWidgetTitleBar;

class ToolWidgetFrame : public QWidget {
  Q_OBJECT

 public:
  ToolWidgetFrame(ToolWidget* toolWidget, QWidget* parent);
  ~ToolWidgetFrame() override;

  ToolWidget* toolWidget() const { return m_toolWidget; }
  ToolWidgetTitleBar* titleBar() const { return m_titleBar; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private slots:
  void onUndockRequested();
  void onCloseRequested();

 private:
  QPointer<ToolWidget> m_toolWidget;
  ToolWidgetTitleBar* m_titleBar;
};
