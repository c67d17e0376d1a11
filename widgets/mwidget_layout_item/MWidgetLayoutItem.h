#pragma once
// A layout item for one widget that keeps margins free around it and shifts it by a fixed offset
// after it has been placed, inside any Qt layout: single widgets get indented or nudged by a few
// pixels without wrapper widgets. The hints include the margins; the offset changes no hint.
#include <QMargins>
#include <QPoint>
#include <QWidgetItemV2>

class QLayout;

class MWidgetLayoutItem : public QWidgetItemV2 {
 public:
  explicit MWidgetLayoutItem(QWidget* widget, Qt::Alignment alignment = {});
  // Stored as given.
  MWidgetLayoutItem(QWidget* widget, const QMargins& margins, const QPoint& offset, Qt::Alignment alignment = {});
  ~MWidgetLayoutItem() override;

  // Adds a new item to the layout, which owns it; the widget moves to the layout's widget when
  // it has another parent.
  static MWidgetLayoutItem* addToLayout(QLayout* layout, QWidget* widget, const QMargins& margins,
                                        const QPoint& offset = QPoint(), Qt::Alignment alignment = {});

  QMargins margins() const { return m_margins; }
  // Negative components count as 0.
  void setMargins(const QMargins& margins);
  QPoint offset() const { return m_offset; }
  void setOffset(const QPoint& offset);

  QSize sizeHint() const override;
  QSize minimumSize() const override;
  QSize maximumSize() const override;
  void setGeometry(const QRect& rect) override;
  // The widget's geometry grown by the margins.
  QRect geometry() const override;
  int heightForWidth(int width) const override;
  int minimumHeightForWidth(int width) const override;

 private:
  class BareScope;

  void changed();

  // Zero while the base class computes, so that the hints it asks this item for are the bare
  // widget's.
  mutable QMargins m_margins;
  QPoint m_offset;
};
