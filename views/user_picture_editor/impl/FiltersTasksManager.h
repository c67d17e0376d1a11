#pragma once
// Starts a round of filter previews on the editor's worker thread whenever the crop area, the
// picture, the rotation or the zoom changes, and stops the round it replaces. Only the current
// round's previews are handed on.
#include <QImage>
#include <QMap>
#include <QObject>

#include "views/user_picture_editor/impl/model/FilterId.h"
#include "views/user_picture_editor/impl/model/ModelEvent.h"

class MonitoredThread;

namespace user_picture_editor_impl {

class FiltersTask;
class Model;

class FiltersTasksManager : public QObject {
  Q_OBJECT

 public:
  explicit FiltersTasksManager(Model* model);
  // Waits for the running round and the worker thread to end.
  ~FiltersTasksManager() override;

  FiltersTask* currentTask() const { return m_currentTask; }
  QThread* workerThread() const;
  // The current round's previews have been handed over (or there was no round yet).
  bool isIdle() const { return m_deliveredTaskNumber == m_currentTaskNumber; }

 public slots:
  void addTask();
  void onModelEvent(const user_picture_editor_impl::ModelEvent& event);

 signals:
  void taskFinished(QMap<user_picture_editor_impl::FilterId::Value, QImage> previews);
  void startTask();

 private:
  Model* m_model;
  MonitoredThread* m_thread;
  FiltersTask* m_currentTask = nullptr;
  quint64 m_currentTaskNumber = 0;
  quint64 m_deliveredTaskNumber = 0;
};

}  // namespace user_picture_editor_impl
