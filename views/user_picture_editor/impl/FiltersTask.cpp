/*
 * Computes one preview per filter from a single prepared picture. The source is rotated, zoomed,
 * cropped and scaled once, and each filter then works on its own copy of that result. A stop
 * request is looked at on entry and before each filter, not during the preparation.
 */
#include "views/user_picture_editor/impl/FiltersTask.h"

#include <QMetaType>

#include "views/user_picture_editor/impl/AdjustmentsEngine.h"
#include "views/user_picture_editor/impl/FiltersEngine.h"

namespace user_picture_editor_impl {

FiltersTask::FiltersTask(const QImage& source, const QSize& previewSize, const QRect& cropArea, int rotateDegree,
                         int zoom)
    : m_source(source), m_previewSize(previewSize), m_cropArea(cropArea), m_rotateDegree(rotateDegree), m_zoom(zoom) {
  qRegisterMetaType<QMap<FilterId::Value, QImage>>("QMap<FilterId::Value, QImage>");
}

void FiltersTask::doTask() {
  if (isStopped()) return;
  m_workImage = m_source;
  AdjustmentsEngine::rotateImage(&m_workImage, m_rotateDegree);
  AdjustmentsEngine::zoomImage(&m_workImage, m_zoom);
  m_workImage = m_workImage.copy(m_cropArea).scaled(m_previewSize, Qt::KeepAspectRatioByExpanding,
                                                    Qt::SmoothTransformation);
  for (const FilterId& id : FilterId::all()) {
    if (isStopped()) return;
    // The filter changes its image in place; without this copy each preview would carry the
    // effects of the filters before it.
    QImage preview = m_workImage.copy();
    FiltersEngine::applyFilter(&preview, id);
    m_result.insert(id.value(), preview);
  }
  emit taskFinished(m_result);
}

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/moc_FiltersTask.cpp"
