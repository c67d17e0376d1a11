#include "views/user_picture_editor/impl/FiltersTasksManager.h"

#include "core/execution_monitor/MonitoredThread.h"
#include "views/user_picture_editor/impl/FiltersTask.h"
#include "views/user_picture_editor/impl/model/AdjustmentsModel.h"
#include "views/user_picture_editor/impl/model/Model.h"
#include "views/user_picture_editor/impl/model/PictureModel.h"
#include "views/user_picture_editor/impl/model/Settings.h"

namespace user_picture_editor_impl {

FiltersTasksManager::FiltersTasksManager(Model* model) : QObject(model), m_model(model) {
  m_thread = new MonitoredThread(this);
  m_thread->start(QThread::TimeCriticalPriority);
  connect(model, &Model::modelEvent, this, &FiltersTasksManager::onModelEvent);
}

FiltersTasksManager::~FiltersTasksManager() {
  if (m_currentTask) m_currentTask->stopTask();
  m_thread->quit();
  m_thread->wait();
  // The thread deleted the replaced tasks on its way out; the current one is ours.
  delete m_currentTask;
}

QThread* FiltersTasksManager::workerThread() const { return m_thread; }

void FiltersTasksManager::onModelEvent(const ModelEvent& event) {
  const AdjustmentsModel* adjustments = m_model->adjustmentsModel();
  if (event.type() == ModelEventType::AdjustmentsChangedModelEvent) {
    const auto& previous = static_cast<const AdjustmentsChangedModelEvent&>(event).previousAdjustments();
    if (previous.rotateDegree != adjustments->rotateDegree() || previous.zoom != adjustments->zoom()) addTask();
  } else if (event.type() == ModelEventType::PictureChangedModelEvent) {
    const auto& pictureEvent = static_cast<const PictureChangedModelEvent&>(event);
    if (pictureEvent.isNewPicture() || pictureEvent.previousCropArea() != m_model->pictureModel()->cropArea())
      addTask();
  }
}

void FiltersTasksManager::addTask() {
  if (m_currentTask) {
    m_currentTask->stopTask();
    m_currentTask->deleteLater();
  }
  const PictureModel* picture = m_model->pictureModel();
  const AdjustmentsModel* adjustments = m_model->adjustmentsModel();
  m_currentTask = new FiltersTask(picture->scaledPicture(), m_model->settings()->filterPreviewSize(),
                                  picture->cropArea(), adjustments->rotateDegree(), adjustments->zoom());
  m_currentTask->moveToThread(m_thread);
  const quint64 number = ++m_currentTaskNumber;
  // A replaced round may have finished before it was stopped; its queued previews are dropped
  // here, so that an older picture never replaces a newer one in the strip.
  connect(m_currentTask, &FiltersTask::taskFinished, this,
          [this, number](const QMap<FilterId::Value, QImage>& previews) {
            if (number != m_currentTaskNumber) return;
            m_deliveredTaskNumber = number;
            emit taskFinished(previews);
          });
  // Only the new task runs on this start; the connection ends once the call is queued.
  const QMetaObject::Connection start = connect(this, &FiltersTasksManager::startTask, m_currentTask, &FiltersTask::doTask);
  emit startTask();
  disconnect(start);
}

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/moc_FiltersTasksManager.cpp"
