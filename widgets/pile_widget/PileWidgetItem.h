#pragma once
// One row of a PileWidget. The pile measures and places every item, but an item holds a real
// widget only while it intersects the visible area: subclasses create it in onViewportEnter() as
// a child of the pile's viewport and assign it to m_widget (the item owns it), and the default
// onViewportLeave() deletes it again. Without a widget an item measures as its cached height.
#include <QPointer>
#include <QRect>
#include <QWidget>

class PileWidget;

class PileWidgetItem {
 public:
  // The item is not inserted: the caller hands it to the pile afterwards.
  explicit PileWidgetItem(PileWidget* pileWidget);
  virtual ~PileWidgetItem();
  PileWidgetItem(const PileWidgetItem&) = delete;
  PileWidgetItem& operator=(const PileWidgetItem&) = delete;

  PileWidget* pileWidget() const { return m_pileWidget; }
  // Null while the item is outside the visible area (unless a subclass keeps it hidden).
  QWidget* widget() const { return m_widget; }
  // -1 when the item is not in its pile.
  int itemIndex() const;
  // In content coordinates: the item's place as the pile last laid it out.
  QRect itemGeometry() const;
  // The rectangle the pile last gave the item, in viewport coordinates.
  QRect widgetGeometryInViewport() const;
  // A zero-height item counts as one pixel row at its top.
  bool isInViewport() const;

  // With a widget: its height for the width within its minimum and maximum, which also becomes
  // the cached height. Without one: the cached height.
  virtual int heightForWidth(int width) const;
  // Called on every layout that finds the item visible: create the widget here unless it exists.
  virtual void onViewportEnter();
  // Deletes the widget; a subclass may hide it instead.
  virtual void onViewportLeave();
  // Stores the rectangle and gives it to the widget, if any.
  //
  // A scroll step calls these two only for the rows on screen, those entering or leaving it and
  // those past it that still hold a widget; the other rows past it follow the step without a
  // call, and widgetGeometryInViewport() works out where the step put them.
  virtual void setWidgetGeometryInViewport(const QRect& rect);

 protected:
  // What the item measures as without a widget; a subclass may set a better estimate.
  mutable int m_cachedHeight = 128;
  QPointer<QWidget> m_widget;

 private:
  friend class PileWidget;

  PileWidget* const m_pileWidget;
  // Without the pile's pending shift (see PileWidget::topOf).
  int m_top = 0;
  int m_height = 0;
  QRect m_widgetGeometryInViewport;
  // Until a rectangle is given, the item stands as an empty row at the top of the viewport's content.
  bool m_hasWidgetGeometry = false;
  // Which placement of the rows past the visible ones the stored rectangle is as new as.
  quint64 m_geometryGeneration = 0;
  int m_index = -1;
  bool m_tracked = false;
};
