/*
 * Checks hex decoding, CRC-32 and a 64-bit string hash against fixed vectors. Decoding is tried
 * both ways: good input must replace the output without logging, and bad input must leave it alone
 * and log one critical message. A round trip through Qt's own toHex covers all 256 byte values.
 */
#include <gtest/gtest.h>

#include "core/prime/ByteArrayUtil.h"
#include "support/LogCapture.h"

namespace {

TEST(ByteArrayUtilTest, FromHexDecodesEitherCase) {
  struct Case {
    QByteArray hex, bytes;
  };
  // The explicit lengths matter: without the 3, a literal that begins with a NUL byte would become
  // an empty array.
  const Case cases[] = {
      {"00FFa0", QByteArray("\x00\xff\xa0", 3)},
      {"0123456789abcdefABCDEF", QByteArray("\x01\x23\x45\x67\x89\xab\xcd\xef\xab\xcd\xef", 11)},
      {"", QByteArray()},
  };
  for (const Case& c : cases) {
    LogCapture log;
    QByteArray out = "old";
    EXPECT_TRUE(ByteArrayUtil::fromHex(c.hex, &out)) << c.hex.constData();
    EXPECT_EQ(out, c.bytes);
    EXPECT_EQ(log.count(), 0);
  }
}

TEST(ByteArrayUtilTest, FromHexRejectsAnythingButDigitPairs) {
  // Signs, blanks and "0x" are listed because strtol-style parsing would accept them, and
  // QByteArray::fromHex would skip them. The length 4 keeps the embedded NUL as part of the input.
  for (const QByteArray& hex : {QByteArray("abc"), QByteArray("0g"), QByteArray("g0"), QByteArray(" f"),
                                QByteArray("+f"), QByteArray("0x"), QByteArray("00 1"), QByteArray("-1"),
                                QByteArray("ab\0c", 4), QByteArray("é0")}) {
    SCOPED_TRACE(hex.toHex().constData());
    LogCapture log;
    QByteArray out = "old";
    EXPECT_FALSE(ByteArrayUtil::fromHex(hex, &out));
    EXPECT_EQ(out, "old");
    EXPECT_EQ(log.messages(QtCriticalMsg).size(), 1);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong hexEncoded arg:"));
  }
  LogCapture log;
  QByteArray out;
  ByteArrayUtil::fromHex("0g", &out);
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"Wrong hexEncoded arg: \"0g\""}));
}

TEST(ByteArrayUtilTest, FromHexRoundTripsQtHex) {
  QByteArray all;
  for (int i = 0; i < 256; ++i)
    all.append(char(i));
  QByteArray out;
  ASSERT_TRUE(ByteArrayUtil::fromHex(all.toHex(), &out));
  EXPECT_EQ(out, all);
}

TEST(ByteArrayUtilTest, Crc32Vectors) {
  struct Case {
    QByteArray data;
    quint32 crc;
  };
  const Case cases[] = {
      {"", 0u},
      {"123456789", 0xCBF43926u},
      {"The quick brown fox jumps over the lazy dog", 0x414FA339u},
      {QByteArray(1, '\0'), 0xD202EF8Du},
      {QByteArray(4, '\xff'), 0xFFFFFFFFu},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ByteArrayUtil::crc32(c.data), c.crc) << c.data.constData();
    EXPECT_EQ(ByteArrayUtil::crc32(c.data.constData(), unsigned(c.data.size())), c.crc);
  }
  EXPECT_EQ(ByteArrayUtil::crc32(nullptr, 0), 0u);
}

TEST(ByteArrayUtilTest, Int64HashCodeTakesBytesAsSigned) {
  EXPECT_EQ(ByteArrayUtil::int64HashCode(QByteArray()), 0);
  EXPECT_EQ(ByteArrayUtil::int64HashCode("abc"), 96354);
  // Worked with factor 31 and signed bytes: -128*29791 - 1*961 + 0*31 + 127 = -3814082. Unsigned
  // bytes would give a positive sum.
  EXPECT_EQ(ByteArrayUtil::int64HashCode(QByteArray("\x80\xff\x00\x7f", 4)), -3814082);
  EXPECT_EQ(ByteArrayUtil::int64HashCode(QByteArray("Привет")), Q_INT64_C(-1300464053112393442));
}

}  // namespace
