/*
 * Keeps three images in a chain: the source, the source scaled to cover the crop area, and the
 * edited copy. A new source or crop size redoes the scaling, while a changed filter or adjustment
 * redoes only the last step. Results are announced through the model's own signal, which this
 * class also listens to.
 */
#include "views/user_picture_editor/impl/model/PictureModel.h"

#include "views/user_picture_editor/UserPictureEditorNeeds.h"
#include "views/user_picture_editor/impl/AdjustmentsEngine.h"
#include "views/user_picture_editor/impl/FiltersEngine.h"
#include "views/user_picture_editor/impl/model/AdjustmentsModel.h"
#include "views/user_picture_editor/impl/model/FiltersModel.h"
#include "views/user_picture_editor/impl/model/Model.h"
#include "views/user_picture_editor/impl/model/Settings.h"

namespace user_picture_editor_impl {

PictureModel::PictureModel(Model* model) : QObject(model), m_model(model) {
  // Needs the model's settings to be in place already. It runs before the connection, so the event
  // it emits does not come back here.
  reset();
  connect(model, &Model::modelEvent, this, &PictureModel::onModelEvent);
}

// Only the size of the crop area matters, not its position. A 400 × 200 picture with a 100 × 100
// crop area becomes 200 × 100: the shorter side fits and the longer one leaves room to move the
// area.
void PictureModel::rescale() {
  if (m_picture.isNull() || m_cropArea.isEmpty()) {
    m_scaledPicture = QImage();
    return;
  }
  const QImage scaled =
      m_picture.scaled(m_cropArea.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
  // The filters work on 32-bit pixels only; a picture of another format (a palette PNG, a
  // grayscale JPEG) is converted once here.
  m_scaledPicture =
      scaled.convertToFormat(scaled.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

void PictureModel::setPicture(const QImage& picture) {
  const QRect previous = m_cropArea;
  m_picture = picture;
  rescale();
  // A deep copy, here still without filter and adjustments.
  m_editedPicture = m_scaledPicture.copy();
  // The old offset belonged to the old picture; the size stays.
  m_cropArea.moveTo(0, 0);
  emit m_model->modelEvent(PictureChangedModelEvent(previous, true));
}

void PictureModel::setCropArea(const QRect& area) {
  if (area == m_cropArea) return;
  const QRect previous = m_cropArea;
  m_cropArea = area;
  // A mere move changes no pixels and sends one event. A resize sends two: update() announces the
  // new area as the previous one, then the event below carries the real previous area.
  if (area.size() != previous.size()) {
    rescale();
    update();
  }
  emit m_model->modelEvent(PictureChangedModelEvent(previous, false));
}

void PictureModel::update() {
  m_editedPicture = m_scaledPicture.copy();
  if (!m_editedPicture.isNull()) {
    const AdjustmentsModel* adjustments = m_model->adjustmentsModel();
    // Each step works in place on the result of the one before, so their order is part of the
    // look. Starting from the scaled picture keeps changes from piling up: brightness 10 and then
    // 20 gives 20, not 30.
    FiltersEngine::applyFilter(&m_editedPicture, m_model->filtersModel()->currentFilter());
    AdjustmentsEngine::rotateImage(&m_editedPicture, adjustments->rotateDegree());
    AdjustmentsEngine::zoomImage(&m_editedPicture, adjustments->zoom());
    AdjustmentsEngine::adjustBrightness(&m_editedPicture, adjustments->brightness());
    AdjustmentsEngine::adjustContrast(&m_editedPicture, adjustments->contrast());
    AdjustmentsEngine::adjustSaturation(&m_editedPicture, adjustments->saturation());
    AdjustmentsEngine::adjustLightness(&m_editedPicture, adjustments->lightness());
    AdjustmentsEngine::adjustHue(&m_editedPicture, adjustments->hue());
  }
  emit m_model->modelEvent(PictureChangedModelEvent(m_cropArea, false));
}

void PictureModel::reset() {
  // Taken before the area is overwritten; during construction it is still a null rectangle.
  const QRect previous = m_cropArea;
  m_picture = QImage();
  m_scaledPicture = QImage();
  m_editedPicture = QImage();
  m_cropArea = QRect(QPoint(0, 0), m_model->settings()->cropAreaSize());
  emit m_model->modelEvent(PictureChangedModelEvent(previous, true));
}

bool PictureModel::isModified() const { return m_picture != m_model->needs()->userPicture(); }

// A picture change must stay out of this condition: update() emits one itself and would call
// itself without end.
void PictureModel::onModelEvent(const ModelEvent& event) {
  const ModelEventType type = event.type();
  if (type == ModelEventType::AdjustmentsChangedModelEvent || type == ModelEventType::CurrentFilterChangedModelEvent)
    update();
}

}  // namespace user_picture_editor_impl
