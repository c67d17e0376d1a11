/*
 * Checks the severity type, the logger configuration and the binary record, also written as hex
 * text, that a configuration is stored in. Configurations are turned into bytes or hex and read
 * back, and some expected bytes are spelled out, so the layout itself is pinned. The record()
 * helpers build records by hand, since broken ones cannot come from the encoder. Two kinds of bad
 * input have different results: a number out of range is replaced and the record kept, while a
 * wrong version, length or hex digit gives a null configuration.
 */
#include <gtest/gtest.h>

#include <QtEndian>

#include "logger/ApplicationLoggerConfig.h"
#include "logger/LogSeverity.h"
#include "logger/impl/ConfigUtil.h"
#include "support/LogCapture.h"
#include "ByteSizes.h"

using application_logger_impl::ConfigUtil;

namespace {

// A version-1 record with the given fields; the filter length can be given apart from the text
// to make broken records.
QByteArray record(qint8 severity, qint64 size, qint32 count, const QByteArray& filter, qint32 filterLength) {
  // Console on and file off are fixed here, as is the filter switch further down. The fixed part
  // comes to 4 + 8 + 4 + 1 + 4 = 21 bytes, or 42 hex digits.
  QByteArray bytes;
  bytes.append(char(1)).append(char(1)).append(char(0)).append(char(severity));
  char buffer[8];
  qToLittleEndian<qint64>(size, buffer);
  // The explicit length is needed because these numbers contain zero bytes, at which a plain
  // append would stop. MiB, for example, is 00 00 10 00 00 00 00 00.
  bytes.append(buffer, 8);
  qToLittleEndian<qint32>(count, buffer);
  bytes.append(buffer, 4);
  bytes.append(char(1));
  qToLittleEndian<qint32>(filterLength, buffer);
  bytes.append(buffer, 4);
  bytes.append(filter);
  return bytes;
}

// Fills in the true length in bytes, so the record is well formed. A call with three or four
// arguments can only mean this overload.
QByteArray record(qint8 severity, qint64 size, qint32 count, const QByteArray& filter = QByteArray()) {
  return record(severity, size, count, filter, qint32(filter.size()));
}

}  // namespace

// These numbers are also what a record holds in its severity byte (04 for Debug, 03 for Info in
// the hex texts below), so a new order would change the meaning of stored settings.
TEST(LogSeverityTest, NamesNumbersAndOrder) {
  const QList<LogSeverity> all = LogSeverity::all();
  const QStringList names = {"Fatal", "Critical", "Warning", "Info", "Debug"};
  ASSERT_EQ(all.size(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(all[i].toInt(), i);
    EXPECT_EQ(all[i].name(), names[i]);
    EXPECT_EQ(LogSeverity::fromInt(i), all[i]);
  }
}

TEST(LogSeverityTest, OutOfRangeNumbersAreLoggedAndBecomeDebug) {
  for (int value : {-1, 5, 7, 1000}) {
    LogCapture capture;
    EXPECT_EQ(LogSeverity::fromInt(value), LogSeverity::Debug);
    EXPECT_TRUE(capture.contains(QtCriticalMsg, QString("Unexpected value: %1").arg(value)));
  }
  LogCapture capture;
  // The cast bypasses fromInt and its fallback, so name() meets a value without a name: it gives
  // the number as text and logs it.
  EXPECT_EQ(LogSeverity(static_cast<LogSeverity::Value>(9)).name(), "9");
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "Unexpected m_value: 9"));
}

TEST(ApplicationLoggerConfigTest, NullDefaultAndFullConstructors) {
  // A null configuration holds values the full constructor does not give: it would raise a size
  // and a count of 0 to MiB and 1, as the next test shows.
  const ApplicationLoggerConfig null;
  EXPECT_TRUE(null.isNull());
  EXPECT_FALSE(null.writeLogEventsToSystemConsole());
  EXPECT_FALSE(null.writeLogEventsToLogFile());
  EXPECT_EQ(null.logSeverity(), LogSeverity::Critical);
  EXPECT_EQ(null.logFileMaximumSizeInBytes(), 0);
  EXPECT_EQ(null.logFilesMaximumNumber(), 0);

  const ApplicationLoggerConfig defaults = ApplicationLoggerConfig::defaultConfiguration();
  EXPECT_FALSE(defaults.isNull());
  EXPECT_TRUE(defaults.writeLogEventsToSystemConsole());
  EXPECT_TRUE(defaults.writeLogEventsToLogFile());
  EXPECT_EQ(defaults.logSeverity(), LogSeverity::Debug);
  EXPECT_EQ(defaults.logFileMaximumSizeInBytes(), MiB);
  EXPECT_EQ(defaults.logFilesMaximumNumber(), 10);
  EXPECT_FALSE(defaults.isLogFilterEnabled());
  EXPECT_TRUE(defaults.logEventFilterConfig().isEmpty());
  EXPECT_TRUE(defaults.logFilesDirectory().isEmpty());

  const ApplicationLoggerConfig full(true, false, LogSeverity::Info, 2 * MiB, 3, true, "Net*", "/tmp/x");
  EXPECT_FALSE(full.isNull());
  EXPECT_TRUE(full.writeLogEventsToSystemConsole());
  EXPECT_FALSE(full.writeLogEventsToLogFile());
  EXPECT_EQ(full.logSeverity(), LogSeverity::Info);
  EXPECT_EQ(full.logFileMaximumSizeInBytes(), 2 * MiB);
  EXPECT_EQ(full.logFilesMaximumNumber(), 3);
  EXPECT_TRUE(full.isLogFilterEnabled());
  EXPECT_EQ(full.logEventFilterConfig(), "Net*");
  EXPECT_EQ(full.logFilesDirectory(), "/tmp/x");
}

TEST(ApplicationLoggerConfigTest, FullConstructorClampsSizeAndCount) {
  struct Case {
    long long size;
    int count;
    long long expectedSize;
    int expectedCount;
  };
  // The cases sit on and beside both ends of each range. The last size needs 64 bits: cut to 32
  // bits, 5,000,000,000 would become 705,032,704, which lies inside the range and would pass
  // unclamped.
  const Case cases[] = {
      {0, 0, MiB, 1},
      {-5, -5, MiB, 1},
      {MiB - 1, 1, MiB, 1},
      {MiB, 1024, MiB, 1024},
      {GiB, 1025, GiB, 1024},
      {GiB + 1, 5000, GiB, 1024},
      {5'000'000'000LL, 7, GiB, 7},
  };
  for (const Case& c : cases) {
    const ApplicationLoggerConfig config(false, false, LogSeverity::Debug, c.size, c.count, false, {}, {});
    EXPECT_EQ(config.logFileMaximumSizeInBytes(), c.expectedSize) << c.size;
    EXPECT_EQ(config.logFilesMaximumNumber(), c.expectedCount) << c.count;
  }
}

TEST(ApplicationLoggerConfigTest, EqualityIgnoresOnlyTheNullFlag) {
  // Each variant below differs from this one in a single field. Their sizes and counts stay inside
  // the limits, so clamping cannot make one equal to it again.
  const ApplicationLoggerConfig base(true, true, LogSeverity::Debug, MiB, 10, false, {}, {});
  EXPECT_EQ(base, ApplicationLoggerConfig::defaultConfiguration());

  // Every field but the null flag counts; the texts by content and case.
  const ApplicationLoggerConfig variants[] = {
      {false, true, LogSeverity::Debug, MiB, 10, false, {}, {}},
      {true, false, LogSeverity::Debug, MiB, 10, false, {}, {}},
      {true, true, LogSeverity::Info, MiB, 10, false, {}, {}},
      {true, true, LogSeverity::Debug, 2 * MiB, 10, false, {}, {}},
      {true, true, LogSeverity::Debug, MiB, 11, false, {}, {}},
      {true, true, LogSeverity::Debug, MiB, 10, true, {}, {}},
      {true, true, LogSeverity::Debug, MiB, 10, false, "a", {}},
      {true, true, LogSeverity::Debug, MiB, 10, false, {}, "/logs"},
  };
  for (const ApplicationLoggerConfig& variant : variants) {
    EXPECT_NE(variant, base) << variant.toString().toStdString();
  }
  EXPECT_NE(ApplicationLoggerConfig(true, true, LogSeverity::Debug, MiB, 10, false, "Net*", {}),
            ApplicationLoggerConfig(true, true, LogSeverity::Debug, MiB, 10, false, "net*", {}));
}

TEST(ApplicationLoggerConfigTest, DebugText) {
  const ApplicationLoggerConfig config(true, false, LogSeverity::Warning, 2 * MiB, 3, true, "Net*", "/l");
  EXPECT_EQ(config.toString(),
            "ApplicationLoggerConfig[m_writeLogEventsToSystemConsole=true, m_writeLogEventsToLogFile=false, "
            "m_logSeverity=Warning, m_logFileMaximumSizeInBytes=2097152 , m_logFilesMaximumNumber=3 , "
            "m_isLogFilterEnabled=true , m_logEventFilterConfig=Net*, m_logFilesDirectory=/l]");
}

TEST(ApplicationLoggerConfigTest, DefaultConfigurationHexText) {
  // In order: version 1, console and file on, severity 4, the size 0x100000 with its lowest byte
  // first, the count 10, the filter off and a text length of 0. A changed layout would misread
  // texts saved in this one.
  EXPECT_EQ(ApplicationLoggerConfig::defaultConfiguration().toHex(),
            "010101040000100000000000" "0a000000" "00" "00000000");
  EXPECT_EQ(ApplicationLoggerConfig::defaultConfiguration().toHex().size(), 42);
}

TEST(ApplicationLoggerConfigTest, RoundTripKeepsEverythingButTheFolder) {
  const QString filter = "# comment\r\nNetwork*\n  *login  \rÜber::größe\n数据*";
  const ApplicationLoggerConfig config(false, true, LogSeverity::Warning, 3 * MiB + 7, 42, true, filter, "/my/logs");
  const QString hex = config.toHex();
  EXPECT_EQ(hex, hex.toLower());
  // The filter counts in UTF-8 bytes and not in characters: ü adds four digits, 数 adds six.
  EXPECT_EQ(hex.size(), 42 + 2 * filter.toUtf8().size());

  const ApplicationLoggerConfig decoded = ApplicationLoggerConfig::fromHex(hex);
  EXPECT_FALSE(decoded.isNull());
  EXPECT_EQ(decoded.logEventFilterConfig(), filter);
  EXPECT_EQ(decoded.logEventFilterConfig().toUtf8(), filter.toUtf8());
  EXPECT_TRUE(decoded.logFilesDirectory().isEmpty());
  EXPECT_NE(decoded, config);  // the folder is not stored
  const ApplicationLoggerConfig withoutFolder(false, true, LogSeverity::Warning, 3 * MiB + 7, 42, true, filter, {});
  EXPECT_EQ(decoded, withoutFolder);

  // Upper-case digits read the same.
  EXPECT_EQ(ApplicationLoggerConfig::fromHex(hex.toUpper()), withoutFolder);
}

TEST(ApplicationLoggerConfigTest, EveryRecordFieldSitsAtItsOffset) {
  // The four low bytes of the size all differ, so a wrong byte order shows in the hex below. Both
  // numbers lie inside their limits (0x0203 is 515), or clamping would alter them first.
  const ApplicationLoggerConfig config(true, false, LogSeverity::Info, 0x0A0B0C0DLL, 0x0203, true, "ab", {});
  const QByteArray bytes = ConfigUtil::toByteArray(config);
  ASSERT_EQ(bytes.size(), 23);
  EXPECT_EQ(bytes.toHex(), "01010003" "0d0c0b0a00000000" "03020000" "01" "02000000" "6162");
}

TEST(ApplicationLoggerConfigTest, BadHexTextGivesNullAndIsLogged) {
  struct Case {
    const char* text;
    bool logged;
  };
  // The last three have an even length and fail on a single character, so the length check cannot
  // hide a lenient digit check.
  const Case cases[] = {
      {"", false},                                            // nothing stored: silently null
      {"0", true},                                            // odd length
      {"0101010400001000000000000a0000000000000000z", true},  // odd length
      {"0101010400001000000000000a000000000000000g", true},   // not a digit
      {"0101010400001000000000000a00000000000000 0", true},   // blanks are no digits
      {"0101010400001000000000000a000000000000-000", true},
  };
  for (const Case& c : cases) {
    LogCapture capture;
    const ApplicationLoggerConfig config = ApplicationLoggerConfig::fromHex(c.text);
    EXPECT_TRUE(config.isNull()) << c.text;
    EXPECT_EQ(capture.contains(QtCriticalMsg, "Wrong hexEncoded arg:"), c.logged) << c.text;
    if (c.logged) {
      EXPECT_TRUE(capture.contains(QString("\"%1\"").arg(c.text))) << c.text;
    }
  }
}

TEST(ApplicationLoggerConfigTest, HexDecoderLeavesOutputAloneOnFailure) {
  // The first pair of "01zz" is valid, so a decoder that wrote while reading would already have
  // changed the output.
  QByteArray out = "keep";
  LogCapture capture;
  EXPECT_FALSE(ConfigUtil::fromHex(QByteArray("01zz"), &out));
  EXPECT_EQ(out, "keep");
  EXPECT_TRUE(ConfigUtil::fromHex(QByteArray("00fFA1"), &out));
  EXPECT_EQ(out, QByteArray::fromHex("00ffa1"));
  EXPECT_TRUE(ConfigUtil::fromHex(QByteArray(), &out));
  EXPECT_TRUE(out.isEmpty());
}

TEST(ApplicationLoggerConfigTest, RecordLimitsAreClampedNotRefused) {
  struct Case {
    qint64 size;
    qint32 count;
    long long expectedSize;
    int expectedCount;
  };
  // The same limits as the constructor's, reached through the bytes. A stored -1 is all ff bytes;
  // read as unsigned it would end at the maximum instead of the minimum.
  const Case cases[] = {
      {0, 0, MiB, 1},
      {5'000'000'000LL, 5000, GiB, 1024},
      {-1, -1, MiB, 1},
      {4 * MiB, 12, 4 * MiB, 12},
  };
  for (const Case& c : cases) {
    const ApplicationLoggerConfig config = ConfigUtil::fromByteArray(record(LogSeverity::Info, c.size, c.count));
    EXPECT_FALSE(config.isNull());
    EXPECT_EQ(config.logFileMaximumSizeInBytes(), c.expectedSize);
    EXPECT_EQ(config.logFilesMaximumNumber(), c.expectedCount);
    EXPECT_EQ(config.logSeverity(), LogSeverity::Info);
  }
}

TEST(ApplicationLoggerConfigTest, UnknownSeverityByteBecomesDebugAndIsLogged) {
  LogCapture capture;
  const ApplicationLoggerConfig config = ConfigUtil::fromByteArray(record(7, MiB, 10));
  EXPECT_FALSE(config.isNull());
  EXPECT_EQ(config.logSeverity(), LogSeverity::Debug);
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "Unexpected value: 7"));
}

TEST(ApplicationLoggerConfigTest, BrokenRecordsAreRefusedAsAWhole) {
  const QByteArray valid = record(LogSeverity::Info, MiB, 10, "abc");
  QByteArray otherVersion = valid;
  otherVersion[0] = 2;
  // The valid record has 21 + 3 = 24 bytes. The last length is there for the arithmetic:
  // 0x7fffffff + 21 does not fit in a signed 32-bit number.
  const QByteArray cases[] = {
      QByteArray(),
      valid.left(20),                                   // shorter than the header
      valid.left(valid.size() - 1),                     // truncated filter text
      valid + "x",                                      // trailing byte
      otherVersion,
      record(LogSeverity::Info, MiB, 10, "abc", -1),    // negative length
      record(LogSeverity::Info, MiB, 10, "abc", 0x7fffffff),
  };
  for (const QByteArray& bytes : cases) {
    EXPECT_TRUE(ConfigUtil::fromByteArray(bytes).isNull()) << bytes.toHex().constData();
    EXPECT_TRUE(ApplicationLoggerConfig::fromHex(QString::fromLatin1(bytes.toHex())).isNull());
  }
  EXPECT_FALSE(ConfigUtil::fromByteArray(valid).isNull());
}

TEST(ApplicationLoggerConfigTest, SeverityByteIsCheckedEvenWhenTheLengthIsWrong) {
  LogCapture capture;
  // The length says 2 where 3 bytes follow, so the record is refused, yet its severity is decoded
  // and logged before that. Checking the length first would lose the message.
  EXPECT_TRUE(ConfigUtil::fromByteArray(record(9, MiB, 10, "abc", 2)).isNull());
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "Unexpected value: 9"));
}
