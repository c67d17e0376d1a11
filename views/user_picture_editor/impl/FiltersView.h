#pragma once
// The filters as a horizontal strip of preview tiles; a click selects a filter and the selected
// tile wears a white frame. Without a picture the strip is an empty half-transparent band.
#include <QList>
#include <QWidget>

#include "views/user_picture_editor/impl/model/FilterId.h"
#include "views/user_picture_editor/impl/model/ModelEvent.h"

class MScrollArea;

namespace user_picture_editor_impl {

class Model;

class FilterWidget : public QWidget {
  Q_OBJECT

 public:
  FilterWidget(Model* model, const FilterId& filterId, QWidget* parent = nullptr);

  FilterId filterId() const { return m_filterId; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void onModelEvent(const ModelEvent& event);

  Model* m_model;
  FilterId m_filterId;
};

class FiltersView : public QWidget {
  Q_OBJECT

 public:
  FiltersView(Model* model, QWidget* parent = nullptr);

  const QList<FilterWidget*>& filterWidgets() const { return m_filterWidgets; }
  MScrollArea* scrollArea() const { return m_scrollArea; }
  // The tiles' parent.
  QWidget* wrapper() const;

 private:
  void layoutControls();
  void onModelEvent(const ModelEvent& event);
  void updateScrollArea();

  Model* m_model;
  QList<FilterWidget*> m_filterWidgets;
  MScrollArea* m_scrollArea = nullptr;
};

}  // namespace user_picture_editor_impl
