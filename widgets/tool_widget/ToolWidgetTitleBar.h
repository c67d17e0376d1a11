#pragma once
// The title bar of a docked tool widget: the tool widget's window title, elided, then an undock
// and a close button where the tool widget allows them. It only asks; the frame acts.
#include <QWidget>

class MButton;
class MLabel;

class ToolWidgetTitleBar : public QWidget {
  Q_OBJECT

 public:
  ToolWidgetTitleBar(QWidget* toolWidget, QWidget* parent);
  ~ToolWidgetTitleBar() override;

  // A ToolWidget's closable-in-overlay flag; true for any other widget.
  static bool isClosable(QWidget* toolWidget);
  // Only a ToolWidget with the undockable flag and a non-null key.
  static bool isUndockable(QWidget* toolWidget);

  MLabel* titleLabel() const { return m_titleLabel; }
  MButton* undockButton() const { return m_undockButton; }
  MButton* closeButton() const { return m_closeButton; }

 signals:
  void closeRequested();
  void undockRequested();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void relayout();

  MLabel* m_titleLabel;
  MButton* m_undockButton;
  MButton* m_closeButton;
};
