#include "views/user_picture_editor/impl/model/AdjustmentsModel.h"

#include <algorithm>

#include "views/user_picture_editor/impl/model/Model.h"

namespace user_picture_editor_impl {

AdjustmentsModel::AdjustmentsModel(Model* model) : QObject(model), m_model(model) {
  connect(model, &Model::modelEvent, this, &AdjustmentsModel::onModelEvent);
}

void AdjustmentsModel::store(int* field, int value, int stored) {
  if (*field == value) return;
  const AdjustmentsSnapshot snapshot = createSnapshot();
  *field = stored;
  emit m_model->modelEvent(AdjustmentsChangedModelEvent(snapshot));
}

void AdjustmentsModel::setBrightness(int value) { store(&m_brightness, value, std::clamp(value, -100, 100)); }

void AdjustmentsModel::setContrast(int value) { store(&m_contrast, value, std::clamp(value, -100, 100)); }

void AdjustmentsModel::setHue(int value) { store(&m_hue, value, std::clamp(value, -180, 180)); }

void AdjustmentsModel::setSaturation(int value) { store(&m_saturation, value, std::clamp(value, -100, 100)); }

void AdjustmentsModel::setLightness(int value) { store(&m_lightness, value, std::clamp(value, -100, 100)); }

void AdjustmentsModel::setRotateDegree(int value) {
  int stored = value;
  if (value > 180)
    stored = value - 360;
  else if (value < -180)
    stored = value + 360;
  store(&m_rotateDegree, value, stored);
}

void AdjustmentsModel::setZoom(int value) { store(&m_zoom, value, std::clamp(value, 100, 250)); }

bool AdjustmentsModel::isModified() const {
  return m_brightness != 0 || m_contrast != 0 || m_saturation != 0 || m_lightness != 0 || m_hue != 0 ||
         m_rotateDegree != 0 || m_zoom != 100;
}

void AdjustmentsModel::reset() {
  if (!isModified()) return;
  const AdjustmentsSnapshot snapshot = createSnapshot();
  m_brightness = m_contrast = m_hue = m_saturation = m_lightness = m_rotateDegree = 0;
  m_zoom = 100;
  emit m_model->modelEvent(AdjustmentsChangedModelEvent(snapshot));
}

AdjustmentsSnapshot AdjustmentsModel::createSnapshot() const {
  return AdjustmentsSnapshot(m_brightness, m_contrast, m_hue, m_saturation, m_lightness, m_rotateDegree, m_zoom);
}

void AdjustmentsModel::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::PictureChangedModelEvent) return;
  if (static_cast<const PictureChangedModelEvent&>(event).isNewPicture()) reset();
}

}  // namespace user_picture_editor_impl
