#pragma once
#include <QCryptographicHash>
#include <QObject>
#include <atomic>
#include <memory>

#include "core/file_hash_calculator/FileHashCalculatorError.h"

class QFileInfo;

namespace qtaux_core_file_hash_calculator_impl {

// One run of a calculator, served step by step on the hashing thread.
class FileHashCalculatorTask : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 kStepBytes = 1048576;
  static constexpr qint64 kProgressIntervalMSecs = 500;

  FileHashCalculatorTask(QCryptographicHash::Algorithm algorithm, QString const& filePathName, qint64 startPos,
                         qint64 endPos);
  ~FileHashCalculatorTask() override;

  // One step: checks the file, then reads and hashes at most kStepBytes.
  void onService();
  void finish(FileHashCalculatorError const& error);

  bool isFinished() const { return m_finished; }
  FileHashCalculatorError error() const { return m_error; }
  QString const& filePathName() const { return m_filePathName; }
  qint64 currentPos() const { return m_currentPos; }
  // Raised by the owning calculator when it is deleted; shared so that either side may go first.
  std::shared_ptr<std::atomic<bool>> const& interruptionFlag() const { return m_interrupted; }

 signals:
  void finished(int fileError, QByteArray result);
  void progress(qint64 bytesProcessed, qint64 bytesTotal);

 private:
  void serviceStep();
  bool takeFirstLook(QFileInfo const& info);
  void finishAfterEmptyRead();

  QString m_filePathName;
  qint64 m_startPos;
  qint64 m_endPos;
  qint64 m_fileSize = -1;
  qint64 m_modificationTime = -1;
  qint64 m_currentPos = -1;
  std::shared_ptr<std::atomic<bool>> m_interrupted = std::make_shared<std::atomic<bool>>(false);
  bool m_finished = false;
  FileHashCalculatorError m_error = FileHashCalculatorError::UnspecifiedError;
  qint64 m_nextProgressTime;
  QCryptographicHash m_hash;
};

}  // namespace qtaux_core_file_hash_calculator_impl
