#include "logger/impl/LogTail.h"

namespace application_logger_impl {

void LogTail::append(const QByteArray& line) {
  m_lines.append(line);
  m_size += line.size();
  while (!m_lines.isEmpty() && m_size > MaximumSizeInBytes) {
    m_size -= m_lines.constFirst().size();
    m_lines.removeFirst();
  }
}

QByteArray LogTail::join() const {
  QByteArray result;
  result.reserve(m_size);
  for (const QByteArray& line : m_lines) {
    result.append(line);
  }
  return result;
}

QString LogTail::head(qint64 byteCount) const {
  QByteArray text = join();
  if (byteCount >= 0 && byteCount < text.size()) {
    text.truncate(byteCount);
  }
  return QString::fromUtf8(text);
}

}  // namespace application_logger_impl
