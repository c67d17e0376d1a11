#pragma once
// The picker's vertical scroll area that shows one grid at a time: the current category's.
#include <QList>
#include <QScrollArea>

namespace emoticons_impl {

class EmoticonListWidget;

class EmoticonListScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  explicit EmoticonListScrollArea(QWidget* parent = nullptr);

  void addEmoticonsListWidget(EmoticonListWidget* grid);
  // -1 for none; an index out of range is logged and taken as -1.
  void setCurrentIndex(int index);
  int currentIndex() const { return m_currentIndex; }
  int count() const { return int(m_grids.size()); }
  EmoticonListWidget* widgetAt(int index) const;
  // Of the first grid; the grid's defaults without one.
  int emoticonsSize() const;
  int spacing() const;
  // Sizes every grid to the area's width again, as after a resize.
  void updateGridSizes(int width);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QList<EmoticonListWidget*> m_grids;
  int m_currentIndex = -1;
};

}  // namespace emoticons_impl
