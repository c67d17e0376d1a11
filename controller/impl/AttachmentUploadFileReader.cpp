/*
 * Reads a file piecewise from a position kept here and not taken from the file object, so the
 * caller can resume or go back by setting it. With 10 bytes and chunks of 4, reads return 4, 4 and
 * 2 bytes, and hasMoreChunks() then turns false.
 */
#include "controller/impl/AttachmentUploadFileReader.h"

#include <QDebug>

namespace controller_impl {

AttachmentUploadFileReader::AttachmentUploadFileReader(const QString& filePath, QObject* parent)
    : QObject(parent), m_filePath(filePath), m_file(filePath) {
  if (!m_file.open(QIODevice::ReadOnly))
    qCritical() << "Cannot open file for reading:" << m_filePath << ";" << m_file.errorString();
}

AttachmentUploadFileReader::~AttachmentUploadFileReader() { m_file.close(); }

bool AttachmentUploadFileReader::hasMoreChunks() const { return m_file.isOpen() && m_position < m_file.size(); }

QByteArray AttachmentUploadFileReader::readNextChunk(qint64 maxLength) {
  if (!m_file.isOpen()) {
    qCritical() << "File is not open:" << m_filePath << ";" << m_file.errorString();
    return QByteArray();
  }
  if (!m_file.seek(m_position)) {
    qCritical() << "Cannot seek to offset:" << m_position << ";" << m_file.errorString();
    return QByteArray();
  }
  const QByteArray chunk = m_file.read(maxLength);
  // On a failed read the position stays where it was, so the same chunk can be asked for again.
  if (m_file.error() != QFileDevice::NoError) {
    qCritical() << "Cannot read file:" << m_position << ";" << m_file.errorString();
    m_file.unsetError();
    return QByteArray();
  }
  m_position += chunk.size();
  return chunk;
}

}  // namespace controller_impl

#include "controller/impl/moc_AttachmentUploadFileReader.cpp"
