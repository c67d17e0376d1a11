#pragma once
// The most recent log lines in memory, at most 1 MiB of them, for the error report.
#include <QByteArray>
#include <QList>
#include <QString>

namespace application_logger_impl {

class LogTail {
 public:
  static constexpr qint64 MaximumSizeInBytes = 1024 * 1024;

  LogTail() = default;

  // Appends the line and drops the oldest lines until the tail fits again; a single line
  // longer than the limit leaves the tail empty.
  void append(const QByteArray& line);
  qint64 size() const { return m_size; }
  QByteArray join() const;
  // The first byteCount bytes of the joined lines (all when negative or not smaller than the
  // total), decoded as UTF-8; a character cut in half becomes a replacement character.
  QString head(qint64 byteCount) const;

 private:
  QList<QByteArray> m_lines;  // oldest first
  qint64 m_size = 0;
};

}  // namespace application_logger_impl
