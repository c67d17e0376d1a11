#pragma once
#include <QCryptographicHash>
#include <QObject>
#include <atomic>
#include <memory>

#include "core/file_hash_calculator/FileHashCalculatorError.h"

namespace qtaux_core_file_hash_calculator_impl {

// The state of one calculator, on its owner's thread.
class FileHashCalculatorImpl : public QObject {
  Q_OBJECT

 public:
  FileHashCalculatorImpl(QCryptographicHash::Algorithm algorithm, QString const& filePathName, qint64 startPos,
                         qint64 endPos, QObject* parent);
  // Interrupts the running task, which ends at its next step.
  ~FileHashCalculatorImpl() override;

  QCryptographicHash::Algorithm algorithm() const { return m_algorithm; }
  QString const& filePathName() const { return m_filePathName; }
  qint64 startPos() const { return m_startPos; }
  qint64 endPos() const { return m_endPos; }
  FileHashCalculatorError error() const { return m_error; }
  QByteArray const& result() const { return m_result; }
  bool isRunning() const { return bool(m_runningTaskInterruption); }

  void start();

 signals:
  void progress(qint64 bytesProcessed, qint64 bytesTotal);
  void finished();

 public slots:
  void onProgress(qint64 bytesProcessed, qint64 bytesTotal);
  void onFinished(int fileHashCalculatorError, QByteArray result);

 private:
  QCryptographicHash::Algorithm m_algorithm;
  QString m_filePathName;
  qint64 m_startPos;
  qint64 m_endPos;
  // The running task's interruption flag, shared with the task: the worker may delete the
  // finished task before its finished() reaches us, so the task itself is never touched here.
  std::shared_ptr<std::atomic<bool>> m_runningTaskInterruption;
  FileHashCalculatorError m_error = FileHashCalculatorError::NoError;
  QByteArray m_result;
};

}  // namespace qtaux_core_file_hash_calculator_impl
