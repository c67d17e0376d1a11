#pragma once
// Shows a list of widgets in a grid with as many columns as fit side by side in the list's
// width, up to a maximum; the grid is rebuilt after every change of the list and on every
// resize. The list owns its widgets and its layout.
#include <QList>
#include <QWidget>

class AdaptiveLayoutWidgetList : public QWidget {
 public:
  // Values below 2 give one column.
  explicit AdaptiveLayoutWidgetList(int maxColumns, QWidget* parent = nullptr);
  ~AdaptiveLayoutWidgetList() override;

  int maxColumns() const { return m_maxColumns; }
  const QList<QWidget*>& widgets() const { return m_widgets; }
  // The columns of the current grid; 0 without widgets.
  int columnCount() const;

  // Appends the widgets not yet in the list, in order.
  void addWidgets(const QList<QWidget*>& widgets);
  // The list becomes `widgets` in its order; widgets no longer in it are deleted later.
  void updateWidgets(const QList<QWidget*>& widgets);
  // Deletes every widget at once.
  void clear();

  // As wide as the maximum of columns of the widest widget.
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void relayout();
  void changed();

  int m_maxColumns;
  QList<QWidget*> m_widgets;
};
