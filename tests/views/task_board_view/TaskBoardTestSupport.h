#pragma once
// Shared pieces of the task board tests: a strict RFC 4180 reader for the exported files.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace task_board_test {

// Fields separated by commas, records ended by CRLF, quoted fields with doubled quotes; anything
// else (a lone quote, a bare CR or LF outside quotes, a missing final CRLF) fails the read.
inline bool readStrictCsv(const QByteArray& bytes, QList<QStringList>* records) {
  const QString text = QString::fromUtf8(bytes);
  QStringList record;
  QString field;
  qsizetype i = 0;
  const qsizetype n = text.size();
  bool fieldStarted = false;
  while (i < n) {
    const QChar c = text.at(i);
    if (!fieldStarted && c == QLatin1Char('"')) {
      ++i;
      for (;;) {
        if (i >= n) return false;
        if (text.at(i) == QLatin1Char('"')) {
          if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
            field += QLatin1Char('"');
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += text.at(i++);
      }
      fieldStarted = true;
      if (i < n && text.at(i) != QLatin1Char(',') && text.at(i) != QLatin1Char('\r')) return false;
      continue;
    }
    if (c == QLatin1Char(',')) {
      record << field;
      field.clear();
      fieldStarted = false;
      ++i;
    } else if (c == QLatin1Char('\r')) {
      if (i + 1 >= n || text.at(i + 1) != QLatin1Char('\n')) return false;
      record << field;
      records->append(record);
      record.clear();
      field.clear();
      fieldStarted = false;
      i += 2;
    } else if (c == QLatin1Char('\n') || c == QLatin1Char('"')) {
      return false;
    } else {
      field += c;
      fieldStarted = true;
      ++i;
    }
  }
  return record.isEmpty() && field.isEmpty() && !fieldStarted;
}

}  // namespace task_board_test
