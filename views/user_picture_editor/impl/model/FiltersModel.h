#pragma once
// The selected filter and one preview image per filter.
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>

#include "views/user_picture_editor/impl/model/FilterId.h"
#include "views/user_picture_editor/impl/model/ModelEvent.h"

namespace user_picture_editor_impl {

class FiltersTasksManager;
class Model;

class FilterModel : public QObject {
 public:
  FilterModel(Model* model, FilterId filterId, QObject* parent);

  FilterId filterId() const { return m_filterId; }
  // Null until the first previews arrive.
  const QImage& image() const { return m_image; }
  // Announces the preview even when it did not change.
  void setImage(const QImage& image);

 private:
  Model* m_model;
  FilterId m_filterId;
  QImage m_image;
};

class FiltersModel : public QObject {
 public:
  explicit FiltersModel(Model* model);

  FilterId currentFilter() const { return m_currentFilter; }
  void setFilter(const FilterId& filter);
  void setFilters(const QMap<FilterId::Value, QImage>& previews);
  FilterModel* getFilterModelByFilterEnum(const FilterId& filter) const;
  FiltersTasksManager* tasksManager() const { return m_tasksManager; }
  bool isModified() const { return m_currentFilter != FilterId::NoFilter; }
  void reset();

 private:
  void onModelEvent(const ModelEvent& event);

  Model* m_model;
  FilterId m_currentFilter = FilterId::NoFilter;
  QList<FilterModel*> m_filterModels;
  FiltersTasksManager* m_tasksManager;
};

}  // namespace user_picture_editor_impl
