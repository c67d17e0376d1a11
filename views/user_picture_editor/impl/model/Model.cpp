#include "views/user_picture_editor/impl/model/Model.h"

#include "views/user_picture_editor/impl/model/AdjustmentsModel.h"
#include "views/user_picture_editor/impl/model/FiltersModel.h"
#include "views/user_picture_editor/impl/model/PictureModel.h"
#include "views/user_picture_editor/impl/model/Settings.h"

namespace user_picture_editor_impl {

Model::Model(UserPictureEditorNeeds* needs, Settings* settings, QObject* parent)
    : QObject(parent), m_needs(needs), m_settings(settings) {
  // The order of construction is the order in which the sub-models hear every event.
  m_adjustmentsModel = new AdjustmentsModel(this);
  m_pictureModel = new PictureModel(this);
  m_filtersModel = new FiltersModel(this);
  m_settings->setParent(this);
}

Model::~Model() = default;

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/model/moc_Model.cpp"
