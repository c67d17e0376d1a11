#pragma once
// Computes the digest of a byte range of a file on the process-wide hashing thread, 1 MiB a
// step, checking between steps that the file was neither changed nor deleted.
#include <QCryptographicHash>
#include <QObject>

#include "core/file_hash_calculator/FileHashCalculatorError.h"

namespace qtaux_core_file_hash_calculator_impl {
class FileHashCalculatorImpl;
}

class FileHashCalculator : public QObject {
  Q_OBJECT

 public:
  // endPos is the first byte after the range; -1 hashes to the end of the file.
  FileHashCalculator(QCryptographicHash::Algorithm algorithm, QString const& filePathName, qint64 startPos,
                     qint64 endPos, QObject* parent = nullptr);
  // Deleting a running calculator cancels the run; nothing is reported any more.
  ~FileHashCalculator() override;

  QCryptographicHash::Algorithm algorithm() const;
  QString filePathName() const;
  qint64 startPos() const;
  qint64 endPos() const;

  // The outcome of the last run: NoError before the first run and while one runs.
  FileHashCalculatorError error() const;
  // The raw digest of the last successful run; empty otherwise.
  QByteArray result() const;

  // Starting while a run is going on is logged and ignored.
  void start();

 signals:
  // Intermediate reports count within the range; the final one gives the end position and the file size.
  void progress(qint64 bytesProcessed, qint64 bytesTotal);
  void finished();

 private:
  qtaux_core_file_hash_calculator_impl::FileHashCalculatorImpl* m_impl;
};
