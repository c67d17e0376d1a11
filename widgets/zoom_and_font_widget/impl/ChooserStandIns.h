#pragma once
// Where the font chooser meets parts of the kit that are not here yet: the tool widgets that show
// a dialog-like view over its host, and the adaptive list that fits as many columns as its width
// allows. Each stands in behind one call, so that the real part replaces that call.
#include <QList>
#include <QPointer>
#include <QWidget>

namespace zoom_and_font_widget_impl {

// Shows the chooser as a tool window over the host's window; closing the window deletes it.
void showChooserOverWindowOf(QWidget* chooser, QWidget* host);

// The widgets in a grid, row by row, 8 dip apart, with as many columns (up to a maximum) as fit
// the grid's width by the widgets' size hints. It asks for the width of the maximum.
class WidgetGrid : public QWidget {
 public:
  WidgetGrid(const QList<QWidget*>& widgets, int maxColumns);
  ~WidgetGrid() override;

  int columns() const { return m_columns; }
  QSize sizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  int fittingColumns() const;
  void relayout();
  int spacing() const;

  QList<QPointer<QWidget>> m_widgets;
  int m_maxColumns;
  int m_columns = 0;
};

}  // namespace zoom_and_font_widget_impl
