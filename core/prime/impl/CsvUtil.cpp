/*
 * Converts between a list of fields and one CSV line. Writing quotes a field only where needed;
 * reading walks the line once, with fieldBegun and insideQuotes as its state, and leaves the
 * caller's list as it was when it returns false.
 */
#include "core/prime/CsvUtil.h"

namespace {

bool needsQuotes(const QString& field) {
  // Outer white space needs quotes because fromCsv drops blanks before an unquoted field and
  // before the comma after it.
  if (field.trimmed().size() != field.size())
    return true;
  for (QChar c : field) {
    if (c == QLatin1Char(',') || c == QLatin1Char('"') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
      return true;
  }
  return false;
}

}  // namespace

QString CsvUtil::toCsv(const QStringList& fields) {
  QString line;
  for (qsizetype i = 0; i < fields.size(); ++i) {
    if (i > 0)
      line += QLatin1Char(',');
    QString field = fields.at(i);
    const bool quoted = needsQuotes(field);
    field.replace(QLatin1Char('"'), QLatin1String("\"\""));
    if (quoted)
      line += QLatin1Char('"') + field + QLatin1Char('"');
    else
      line += field;
  }
  return line;
}

bool CsvUtil::fromCsv(const QString& line, QStringList* fields) {
  // An empty line means no fields, not one empty field.
  if (line.isEmpty()) {
    fields->clear();
    return true;
  }
  QStringList result;
  QString buffer;
  bool fieldBegun = false;
  bool insideQuotes = false;
  const qsizetype n = line.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = line.at(i);
    if (insideQuotes) {
      if (c != QLatin1Char('"')) {
        buffer += c;
        ++i;
        continue;
      }
      // What follows the quote, after any blanks, decides its meaning: the end of the line or a
      // comma closes the field, another quote stands for one literal quote, and anything else
      // makes the line invalid.
      qsizetype next = i + 1;
      while (next < n && line.at(next).isSpace())
        ++next;
      if (next == n) {
        insideQuotes = false;
        i = n;
      } else if (line.at(next) == QLatin1Char('"')) {
        buffer += QLatin1Char('"');
        i = next + 1;
      } else if (line.at(next) == QLatin1Char(',')) {
        result.append(buffer);  // quoted content is kept as written
        buffer.clear();
        fieldBegun = false;
        insideQuotes = false;
        i = next + 1;
      } else {
        return false;
      }
      continue;
    }
    if (c.isSpace()) {
      if (fieldBegun)
        buffer += c;
    } else if (c == QLatin1Char(',')) {
      result.append(buffer.trimmed());
      buffer.clear();
      fieldBegun = false;
    } else if (c == QLatin1Char('"')) {
      if (fieldBegun)
        return false;
      fieldBegun = true;
      insideQuotes = true;
    } else {
      if (!fieldBegun) {
        buffer.clear();
        fieldBegun = true;
      }
      buffer += c;
    }
    ++i;
  }
  // After a comma the last field counts even when empty: "a," gives "a" and "". A line of blanks
  // alone gives an empty list.
  if (!result.isEmpty() || !buffer.isEmpty())
    result.append(buffer);
  *fields = result;
  return true;
}
