/*
 * Passes calls through to a child implementation object and relays that object's signals outward.
 * The getters read its state directly, so after finished() they show the outcome of the run that
 * just ended.
 */
#include "core/file_hash_calculator/FileHashCalculator.h"

#include "core/file_hash_calculator/impl/FileHashCalculatorImpl.h"

using qtaux_core_file_hash_calculator_impl::FileHashCalculatorImpl;

// Passing this as the parent hands ownership of m_impl to QObject.
FileHashCalculator::FileHashCalculator(QCryptographicHash::Algorithm algorithm, QString const& filePathName,
                                       qint64 startPos, qint64 endPos, QObject* parent)
    : QObject(parent), m_impl(new FileHashCalculatorImpl(algorithm, filePathName, startPos, endPos, this)) {
  connect(m_impl, &FileHashCalculatorImpl::progress, this, &FileHashCalculator::progress);
  connect(m_impl, &FileHashCalculatorImpl::finished, this, &FileHashCalculator::finished);
}

// No delete is needed: the QObject base destructor deletes m_impl as a child, and that child's
// destructor raises the interruption flag of a running task.
FileHashCalculator::~FileHashCalculator() = default;

QCryptographicHash::Algorithm FileHashCalculator::algorithm() const { return m_impl->algorithm(); }

QString FileHashCalculator::filePathName() const { return m_impl->filePathName(); }

qint64 FileHashCalculator::startPos() const { return m_impl->startPos(); }

qint64 FileHashCalculator::endPos() const { return m_impl->endPos(); }

FileHashCalculatorError FileHashCalculator::error() const { return m_impl->error(); }

QByteArray FileHashCalculator::result() const { return m_impl->result(); }

void FileHashCalculator::start() { m_impl->start(); }

#include "core/file_hash_calculator/moc_FileHashCalculator.cpp"
