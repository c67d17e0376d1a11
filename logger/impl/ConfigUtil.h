#pragma once
// The stored form of a logger configuration: a versioned byte record, written as hexadecimal text.
#include <QByteArray>
#include <QString>

class ApplicationLoggerConfig;

namespace application_logger_impl {

class ConfigUtil {
 public:
  static constexpr char RecordVersion = 1;
  static constexpr int HeaderSize = 21;

  static QByteArray toByteArray(const ApplicationLoggerConfig& config);
  static QString toHex(const ApplicationLoggerConfig& config);
  // The null configuration when the text is not hexadecimal or the record is not readable.
  static ApplicationLoggerConfig fromHex(const QString& text);
  // Hexadecimal text to bytes; on failure logs the text, leaves `out` unchanged and returns false.
  static bool fromHex(const QByteArray& hexEncoded, QByteArray* out);
  static ApplicationLoggerConfig fromByteArray(const QByteArray& record);
};

}  // namespace application_logger_impl
