/*
 * Turns the fuzzer's bytes into one line of text and reads it as texts, as int and as qint64,
 * checking properties that must hold for whatever line comes in. The checks run in turn, and a
 * failed one is reported by its message.
 */
#include "CsvFuzzEntries.h"

#include <QStringList>

#include "FuzzCheck.h"
#include "core/prime/CsvUtil.h"

namespace csv_fuzz {

namespace {

QString checkTexts(const QString& line) {
  // A sentinel rather than an empty list, so that a refused read which merely cleared its output
  // is noticed too.
  const QStringList untouched{QStringLiteral("untouched")};
  QStringList fields = untouched;
  if (!CsvUtil::fromCsv(line, &fields)) {
    FUZZ_CHECK(fields == untouched, "a refused line changed the fields");
    return {};
  }
  qsizetype length = 0;
  for (const QString& field : fields) length += field.size();
  // Splitting and unquoting can only drop characters, never add them.
  FUZZ_CHECK(length <= line.size(), "the fields hold more than the line");
  // One empty field writes as an empty line, which reads as no field at all.
  const QStringList expected = fields == QStringList{QString()} ? QStringList() : fields;
  const QString written = CsvUtil::toCsv(fields);
  QStringList again;
  FUZZ_CHECK(CsvUtil::fromCsv(written, &again), "a written line does not read");
  FUZZ_CHECK(again == expected, "a written line reads other fields");
  FUZZ_CHECK(CsvUtil::toCsv(again) == CsvUtil::toCsv(expected), "writing is not stable");
  return {};
}

template <typename T>
QString checkIntegers(const QString& line, int base) {
  const QList<T> untouched{T(7)};
  QList<T> values = untouched;
  QStringList fields;
  // The reading as texts is the yardstick for the numbers: a line that gives numbers must also
  // split into as many fields.
  const bool textsRead = CsvUtil::fromCsv(line, &fields);
  if (!CsvUtil::fromCsv(line, &values, base)) {
    FUZZ_CHECK(values == untouched, "a refused line changed the numbers");
    return {};
  }
  FUZZ_CHECK(textsRead, "numbers read from a line that does not read as texts");
  FUZZ_CHECK(values.size() == fields.size(), "not one number per field");
  QList<T> again;
  // The base goes to both writing and reading, since digits written in base 16 would mean
  // something else in base 10.
  FUZZ_CHECK(CsvUtil::fromCsv(CsvUtil::toCsv(values, base), &again, base), "written numbers do not read");
  FUZZ_CHECK(again == values, "written numbers read otherwise");
  return {};
}

}  // namespace

QString checkCsvInput(const QByteArray& input) {
  const QString line = fuzz_text::textOf(input);
  FUZZ_CHECK_NESTED(checkTexts(line));
  FUZZ_CHECK_NESTED(checkIntegers<int>(line, 10));
  FUZZ_CHECK_NESTED(checkIntegers<qint64>(line, 10));
  FUZZ_CHECK_NESTED(checkIntegers<qint64>(line, 16));
  return {};
}

}  // namespace csv_fuzz
