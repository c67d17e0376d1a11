/*
 * Packs the logger settings into a fixed header followed by the filter text, and reads them back.
 * toHex wraps toByteArray; in the other direction the fromHex that takes a QString decodes the
 * text and hands the bytes to fromByteArray. Writer and reader share the offsets below and the
 * version byte, so they must change together. A record that fails a check is refused as a whole,
 * and none of its fields reach the caller.
 */
#include "logger/impl/ConfigUtil.h"

#include <QDebug>
#include <QtEndian>

#include "logger/ApplicationLoggerConfig.h"

namespace application_logger_impl {

namespace {

// The offsets follow from the field widths: the 8-byte size at 4 ends before 12, the 4-byte count
// ends before 16, the flag takes 16, and the 4-byte length at 17 ends at 21, which is HeaderSize.
constexpr int VersionOffset = 0;
constexpr int ConsoleOffset = 1;
constexpr int LogFileOffset = 2;
constexpr int SeverityOffset = 3;
constexpr int SizeOffset = 4;
constexpr int CountOffset = 12;
constexpr int FilterEnabledOffset = 16;
constexpr int FilterLengthOffset = 17;

template <typename T>
void appendLittleEndian(QByteArray* out, T value) {
  char bytes[sizeof(T)];
  qToLittleEndian(value, bytes);
  out->append(bytes, sizeof(T));
}

template <typename T>
T readLittleEndian(const QByteArray& record, int offset) {
  // Reads through a byte pointer, so an offset such as 17 needs no alignment. The caller must have
  // checked that the record holds sizeof(T) bytes from there.
  return qFromLittleEndian<T>(record.constData() + offset);
}

int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

QByteArray ConfigUtil::toByteArray(const ApplicationLoggerConfig& config) {
  const QByteArray filter = config.logEventFilterConfig().toUtf8();
  QByteArray record;
  record.reserve(HeaderSize + filter.size());
  // These appends carry no offsets, so their order alone puts each field where the reader looks
  // for it.
  record.append(RecordVersion);
  record.append(char(config.writeLogEventsToSystemConsole() ? 1 : 0));
  record.append(char(config.writeLogEventsToLogFile() ? 1 : 0));
  // Keeps the low byte only: -1 is stored as 0xff, and the reader's qint8 cast turns it back into
  // -1.
  record.append(char(config.logSeverity().toInt() & 0xff));
  appendLittleEndian<qint64>(&record, config.logFileMaximumSizeInBytes());
  appendLittleEndian<qint32>(&record, config.logFilesMaximumNumber());
  record.append(char(config.isLogFilterEnabled() ? 1 : 0));
  // Counts UTF-8 bytes, not characters, because the reader compares it with the record's size in
  // bytes.
  appendLittleEndian<qint32>(&record, qint32(filter.size()));
  record.append(filter);
  return record;
}

QString ConfigUtil::toHex(const ApplicationLoggerConfig& config) {
  return QString::fromLatin1(toByteArray(config).toHex());
}

ApplicationLoggerConfig ConfigUtil::fromHex(const QString& text) {
  QByteArray record;
  if (!fromHex(text.toUtf8(), &record)) {
    return ApplicationLoggerConfig();
  }
  return fromByteArray(record);
}

bool ConfigUtil::fromHex(const QByteArray& hexEncoded, QByteArray* out) {
  if (hexEncoded.size() % 2 != 0) {
    qCritical() << "Wrong hexEncoded arg:" << hexEncoded;
    return false;
  }
  // Decoded into a local array, since a bad digit can turn up after good pairs.
  QByteArray bytes;
  bytes.reserve(hexEncoded.size() / 2);
  for (qsizetype i = 0; i < hexEncoded.size(); i += 2) {
    const int high = hexDigitValue(hexEncoded.at(i));
    const int low = hexDigitValue(hexEncoded.at(i + 1));
    if (high < 0 || low < 0) {
      qCritical() << "Wrong hexEncoded arg:" << hexEncoded;
      return false;
    }
    // "1f" gives 1 and 15, so (1 << 4) | 15 = 31.
    bytes.append(char((high << 4) | low));
  }
  *out = bytes;
  return true;
}

ApplicationLoggerConfig ConfigUtil::fromByteArray(const QByteArray& record) {
  // Must precede every read at a fixed offset. Empty text decodes without error to an empty record
  // and is refused here.
  if (record.size() < HeaderSize) {
    return ApplicationLoggerConfig();
  }
  if (record.at(VersionOffset) != RecordVersion) {
    return ApplicationLoggerConfig();
  }
  // The severity is checked (and an odd one reported) before the length: a stored value that is
  // out of range is worth a line even when the rest of the record is refused.
  const LogSeverity severity = LogSeverity::fromInt(qint8(record.at(SeverityOffset)));
  const qint64 size = readLittleEndian<qint64>(record, SizeOffset);
  const qint32 count = readLittleEndian<qint32>(record, CountOffset);
  const bool filterEnabled = record.at(FilterEnabledOffset) != 0;
  const qint32 filterLength = readLittleEndian<qint32>(record, FilterLengthOffset);
  // Summed in 64 bits so that a huge stored length cannot overflow. A 26-byte record passes only
  // with length 5; a negative length never fits, as the record has at least 21 bytes.
  if (qint64(record.size()) != qint64(HeaderSize) + filterLength) {
    return ApplicationLoggerConfig();
  }
  return ApplicationLoggerConfig(record.at(ConsoleOffset) != 0, record.at(LogFileOffset) != 0, severity, size, count,
                                 filterEnabled, QString::fromUtf8(record.mid(HeaderSize)), QString());
}

}  // namespace application_logger_impl
