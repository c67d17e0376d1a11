#include "core/file_hash_calculator/impl/FileHashCalculatorTask.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "core/file_hash_calculator/impl/TaskSeams.h"

namespace qtaux_core_file_hash_calculator_impl {

namespace {

bool isRegularFile(QFileInfo const& info) { return info.exists() && info.isFile(); }

qint64 modificationTimeOf(QFileInfo const& info) { return info.lastModified().toMSecsSinceEpoch(); }

}  // namespace

FileHashCalculatorTask::FileHashCalculatorTask(QCryptographicHash::Algorithm algorithm, QString const& filePathName,
                                               qint64 startPos, qint64 endPos)
    : m_filePathName(filePathName),
      m_startPos(startPos),
      m_endPos(endPos),
      m_nextProgressTime(TaskSeams::nowMillis() + kProgressIntervalMSecs),
      m_hash(algorithm) {}

FileHashCalculatorTask::~FileHashCalculatorTask() { qDebug() << "Deleted"; }

void FileHashCalculatorTask::onService() {
  if (!m_finished) {
    serviceStep();
  }
  TaskSeams::runStepHook(*this, StepPoint::AfterStep);
}

void FileHashCalculatorTask::finish(FileHashCalculatorError const& error) {
  m_error = error;
  m_finished = true;
  emit finished(int(FileHashCalculatorError::Value(error)),
                error == FileHashCalculatorError::NoError ? m_hash.result() : QByteArray());
}

// First step only: takes the file's size and time and checks the range. False when finished.
bool FileHashCalculatorTask::takeFirstLook(QFileInfo const& info) {
  if (!isRegularFile(info)) {
    finish(FileHashCalculatorError::NoSuchFileError);
    return false;
  }
  m_fileSize = info.size();
  if (m_endPos == -1) {
    m_endPos = m_fileSize;
  }
  m_modificationTime = modificationTimeOf(info);
  if (m_startPos < 0 || m_startPos > m_fileSize) {
    qCritical() << "Invalid m_startPos=" << m_startPos << "; m_fileSize=" << m_fileSize;
    finish(FileHashCalculatorError::RangeIsOutOfBoundsError);
    return false;
  }
  m_currentPos = m_startPos;
  if (m_endPos < m_startPos || m_endPos > m_fileSize) {
    qCritical() << "Invalid m_endPos=" << m_endPos << "; m_startPos=" << m_startPos << ", m_fileSize=" << m_fileSize;
    finish(FileHashCalculatorError::RangeIsOutOfBoundsError);
    return false;
  }
  return true;
}

void FileHashCalculatorTask::serviceStep() {
  if (m_interrupted->load()) {
    finish(FileHashCalculatorError::InterruptedError);
    return;
  }
  const QFileInfo info(m_filePathName);
  if (m_fileSize == -1 && !takeFirstLook(info)) {
    return;
  }
  if (!isRegularFile(info)) {
    finish(FileHashCalculatorError::FileDeletedDuringProcessingError);
    return;
  }
  if (info.size() != m_fileSize || modificationTimeOf(info) != m_modificationTime) {
    finish(FileHashCalculatorError::FileModifiedDuringProcessingError);
    return;
  }
  if (m_currentPos < 0 || m_currentPos > m_fileSize) {
    qCritical() << "Invalid m_currentPos=" << m_currentPos << "; m_fileSize=" << m_fileSize;
    finish(FileHashCalculatorError::RangeIsOutOfBoundsError);
    return;
  }

  TaskSeams::runStepHook(*this, StepPoint::BeforeRead);
  QFile file(m_filePathName);
  if (!file.open(QIODevice::ReadOnly) || !file.seek(m_currentPos) || file.pos() != m_currentPos) {
    finish(FileHashCalculatorError::FileReadError);
    return;
  }
  const qint64 wanted = std::min(m_endPos - m_currentPos, kStepBytes);
  const QByteArray bytes = file.read(wanted);
  file.close();
  if (wanted > 0 && bytes.isEmpty()) {
    // The position would not move and the task would be served again forever.
    finishAfterEmptyRead();
    return;
  }
  m_currentPos += bytes.size();
  m_hash.addData(bytes);

  if (m_currentPos > m_endPos) {
    qCritical() << "m_endPos < m_currentPos";
    finish(FileHashCalculatorError::RangeIsOutOfBoundsError);
    return;
  }
  if (m_currentPos == m_endPos) {
    emit progress(m_endPos, m_fileSize);
    finish(FileHashCalculatorError::NoError);
    qDebug() << m_hash.result().toHex();
    return;
  }
  const qint64 now = TaskSeams::nowMillis();
  if (m_nextProgressTime < now) {
    m_nextProgressTime = now + kProgressIntervalMSecs;
    emit progress(m_currentPos - m_startPos, m_endPos - m_startPos);
  }
}

// A read gave nothing although the range goes on: the file shrank under us, or it cannot be
// read (a device error, or a file whose stated size is more than it gives).
void FileHashCalculatorTask::finishAfterEmptyRead() {
  qCritical() << "Nothing read at m_currentPos=" << m_currentPos << "; m_endPos=" << m_endPos
              << ", m_fileSize=" << m_fileSize;
  const QFileInfo info(m_filePathName);
  if (!isRegularFile(info)) {
    finish(FileHashCalculatorError::FileDeletedDuringProcessingError);
  } else if (info.size() != m_fileSize || modificationTimeOf(info) != m_modificationTime) {
    finish(FileHashCalculatorError::FileModifiedDuringProcessingError);
  } else {
    finish(FileHashCalculatorError::FileReadError);
  }
}

}  // namespace qtaux_core_file_hash_calculator_impl

#include "core/file_hash_calculator/impl/moc_FileHashCalculatorTask.cpp"
