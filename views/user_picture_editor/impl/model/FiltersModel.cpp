#include "views/user_picture_editor/impl/model/FiltersModel.h"

#include "views/user_picture_editor/impl/FiltersTasksManager.h"
#include "views/user_picture_editor/impl/model/Model.h"

namespace user_picture_editor_impl {

FilterModel::FilterModel(Model* model, FilterId filterId, QObject* parent)
    : QObject(parent), m_model(model), m_filterId(filterId) {}

void FilterModel::setImage(const QImage& image) {
  m_image = image;
  emit m_model->modelEvent(FilterChangedModelEvent(m_filterId));
}

FiltersModel::FiltersModel(Model* model) : QObject(model), m_model(model) {
  m_tasksManager = new FiltersTasksManager(model);
  for (const FilterId& id : FilterId::all()) m_filterModels.append(new FilterModel(model, id, this));
  connect(m_tasksManager, &FiltersTasksManager::taskFinished, this, &FiltersModel::setFilters);
  connect(model, &Model::modelEvent, this, &FiltersModel::onModelEvent);
}

void FiltersModel::setFilter(const FilterId& filter) {
  if (filter == m_currentFilter) return;
  const FilterId previous = m_currentFilter;
  m_currentFilter = filter;
  emit m_model->modelEvent(CurrentFilterChangedModelEvent(previous));
}

void FiltersModel::setFilters(const QMap<FilterId::Value, QImage>& previews) {
  for (FilterModel* filterModel : m_filterModels) filterModel->setImage(previews.value(filterModel->filterId().value()));
}

FilterModel* FiltersModel::getFilterModelByFilterEnum(const FilterId& filter) const {
  for (FilterModel* filterModel : m_filterModels)
    if (filterModel->filterId() == filter) return filterModel;
  return nullptr;
}

void FiltersModel::reset() { setFilter(FilterId::NoFilter); }

void FiltersModel::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::PictureChangedModelEvent) return;
  if (static_cast<const PictureChangedModelEvent&>(event).isNewPicture()) reset();
}

}  // namespace user_picture_editor_impl
