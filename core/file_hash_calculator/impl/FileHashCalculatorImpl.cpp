/*
 * Runs one hashing task at a time and keeps the outcome of the latest run. start() creates a task,
 * keeps its interruption flag and hands it to the task manager; the task's signals come back
 * through onProgress() and onFinished(). A non-null flag pointer is what marks a run as going on.
 */
#include "core/file_hash_calculator/impl/FileHashCalculatorImpl.h"

#include <QDebug>

#include "core/file_hash_calculator/impl/FileHashCalculatorTask.h"
#include "core/file_hash_calculator/impl/TaskManager.h"

namespace qtaux_core_file_hash_calculator_impl {

FileHashCalculatorImpl::FileHashCalculatorImpl(QCryptographicHash::Algorithm algorithm, QString const& filePathName,
                                               qint64 startPos, qint64 endPos, QObject* parent)
    : QObject(parent), m_algorithm(algorithm), m_filePathName(filePathName), m_startPos(startPos), m_endPos(endPos) {}

FileHashCalculatorImpl::~FileHashCalculatorImpl() {
  if (m_runningTaskInterruption) {
    m_runningTaskInterruption->store(true);
  }
}

void FileHashCalculatorImpl::start() {
  if (m_runningTaskInterruption) {
    qCritical() << "Already started;";
    return;
  }
  m_error = FileHashCalculatorError::NoError;
  m_result.clear();
  auto* task = new FileHashCalculatorTask(m_algorithm, m_filePathName, m_startPos, m_endPos);
  // The flag and both connections must be in place before the handover below, after which the
  // worker may run and delete the task.
  m_runningTaskInterruption = task->interruptionFlag();
  connect(task, &FileHashCalculatorTask::progress, this, &FileHashCalculatorImpl::onProgress);
  connect(task, &FileHashCalculatorTask::finished, this, &FileHashCalculatorImpl::onFinished);
  TaskManager::globalInstance()->addTaskAndMoveItToWorkerThread(task);
}

void FileHashCalculatorImpl::onProgress(qint64 bytesProcessed, qint64 bytesTotal) {
  emit progress(bytesProcessed, bytesTotal);
}

void FileHashCalculatorImpl::onFinished(int fileHashCalculatorError, QByteArray result) {
  // Cleared before finished() is emitted, so that a slot connected to it can call start() again at
  // once.
  m_runningTaskInterruption.reset();
  m_error = FileHashCalculatorError::fromInt(fileHashCalculatorError);
  m_result = result;
  emit finished();
}

}  // namespace qtaux_core_file_hash_calculator_impl

#include "core/file_hash_calculator/impl/moc_FileHashCalculatorImpl.cpp"
