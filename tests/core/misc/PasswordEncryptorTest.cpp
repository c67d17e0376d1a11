#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QRegularExpression>

#include "core/misc/CryptUtil.h"
#include "core/misc/JavaRandom.h"
#include "core/misc/PasswordEncryptor.h"
#include "core/misc/RandomUtil.h"
#include "support/QtPrinters.h"

#define PINNED_SCRAMBLED_SECRET QString("bic1476m3rfq3dx214fm23aef3")

namespace {

TEST(JavaRandomTest, MatchesThePublishedGenerator) {
  EXPECT_EQ(JavaRandom(0).nextInt32(), -1155484576);
  EXPECT_EQ(JavaRandom(0).nextInt64(), -4962768465676381896LL);
  EXPECT_TRUE(JavaRandom(0).nextBoolean());
  EXPECT_DOUBLE_EQ(JavaRandom(0).nextDouble(), 0.730967787376657);
  JavaRandom gaussian(0);
  EXPECT_DOUBLE_EQ(gaussian.nextGaussian(), 0.8025330637390305);
  EXPECT_DOUBLE_EQ(gaussian.nextGaussian(), -0.9015460884175122);
  EXPECT_EQ(JavaRandom(42).nextInt32(), -1170105035);
  const float f = JavaRandom(0).nextFloat();
  EXPECT_GE(f, 0.0f);
  EXPECT_LT(f, 1.0f);
}

TEST(JavaRandomTest, SetSeedRepeatsTheSequenceAndForgetsAWaitingGaussian) {
  JavaRandom random(7);
  const double first = random.nextGaussian();
  random.setSeed(7);
  EXPECT_EQ(random.nextGaussian(), first);  // not the waiting second value of the pair
  random.setSeed(-123456789);
  QList<int> a;
  for (int i = 0; i < 5; ++i) a << random.nextInt32(1000);
  random.setSeed(-123456789);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(random.nextInt32(1000), a[i]);
}

TEST(JavaRandomTest, BoundedDraws) {
  JavaRandom random(99);
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(random.nextInt32(0), 0);
    EXPECT_EQ(random.nextInt32(1), 0);
    const int negative = random.nextInt32(-10);
    EXPECT_GE(negative, -9);
    EXPECT_LE(negative, 0);
    const int power = random.nextInt32(16);
    EXPECT_GE(power, 0);
    EXPECT_LT(power, 16);
    const int odd = random.nextInt32(1000000007);
    EXPECT_GE(odd, 0);
    EXPECT_LT(odd, 1000000007);
    const int most = random.nextInt32(std::numeric_limits<int>::min());
    EXPECT_LE(most, 0);
  }
}

TEST(PasswordEncryptorTest, RoundTripsEveryText) {
  const QString texts[] = {
      "",
      " ",
      "  spaced  out  ",
      "secret",
      QString::fromUtf8("pässwörd 密码 🙂"),
      QString(QChar(0xD800)) + "x" + QChar(0xDFFF),  // lone surrogates
      QString(QChar(0)) + QChar(0xFFFF),
      QString(300, QChar('a')),
  };
  static const QRegularExpression kDigits("^[0-9a-z]*$");
  for (const QString& text : texts) {
    const QString scrambled = PasswordEncryptor::encryptPassword(text);
    EXPECT_TRUE(kDigits.match(scrambled).hasMatch()) << scrambled.toStdString();
    EXPECT_EQ(PasswordEncryptor::decryptPassword(scrambled), text);
    EXPECT_EQ(PasswordEncryptor::decryptPassword(scrambled.toUpper()), text);
    EXPECT_EQ(PasswordEncryptor::encryptPassword(text), scrambled);
  }
  EXPECT_TRUE(PasswordEncryptor::encryptPassword("").isEmpty());
}

TEST(PasswordEncryptorTest, StoredTextsStayReadable) {
  // Settings written by earlier versions hold this text for "secret": the key stream must not change.
  const QString stored = PasswordEncryptor::encryptPassword("secret");
  EXPECT_EQ(stored, PINNED_SCRAMBLED_SECRET);
  EXPECT_EQ(PasswordEncryptor::decryptPassword(PINNED_SCRAMBLED_SECRET), "secret");
}

TEST(PasswordEncryptorTest, SharedPrefixGivesSharedSuffix) {
  const QString a = PasswordEncryptor::encryptPassword("abcdef");
  const QString b = PasswordEncryptor::encryptPassword("abcxyz");
  const QString prefix = PasswordEncryptor::encryptPassword("abc");
  EXPECT_TRUE(a.endsWith(prefix));
  EXPECT_TRUE(b.endsWith(prefix));
  EXPECT_NE(a, b);
}

TEST(PasswordEncryptorTest, MalformedTextsGiveAnEmptyText) {
  const QString good = PasswordEncryptor::encryptPassword("pw");
  const QString malformed[] = {
      "x!",                // '!' is not a count digit
      "10",                // count digit '0'
      "",                  //
      "-",                 //
      "3!ab",              // a unit that is no digit inside a value
      good + "!",          // garbage in front after reversal
      "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz9",  // value too large for 32 bits
      "z",                 // count 35 with nothing after it
      QString::fromUtf8("ä2"),
  };
  for (const QString& text : malformed) {
    EXPECT_TRUE(PasswordEncryptor::decryptPassword(text).isEmpty()) << text.toStdString();
  }
  // A text cut short still reads as far as its groups go, and never crashes.
  for (int cut = 0; cut <= good.size(); ++cut) {
    (void)PasswordEncryptor::decryptPassword(good.right(cut));
    (void)PasswordEncryptor::decryptPassword(good.left(cut));
  }
}

TEST(RandomUtilTest, BytesAndDecisions) {
  EXPECT_TRUE(RandomUtil::randomByteArray(0).isEmpty());
  EXPECT_TRUE(RandomUtil::randomByteArray(-5).isEmpty());
  EXPECT_EQ(RandomUtil::randomByteArray(16).size(), 16);
  EXPECT_NE(RandomUtil::randomByteArray(32), RandomUtil::randomByteArray(32));
  for (int i = 0; i < 200; ++i) {
    EXPECT_TRUE(RandomUtil::randomDecision(1.0));
    EXPECT_TRUE(RandomUtil::randomDecision(2.5));
    EXPECT_FALSE(RandomUtil::randomDecision(0.0));
    EXPECT_FALSE(RandomUtil::randomDecision(-1.0));
    EXPECT_FALSE(RandomUtil::randomDecision(std::numeric_limits<double>::quiet_NaN()));
  }
  int yes = 0;
  for (int i = 0; i < 4000; ++i) yes += RandomUtil::randomDecision(0.5) ? 1 : 0;
  EXPECT_GT(yes, 1700);
  EXPECT_LT(yes, 2300);
}

// The digest of pieces handed over one by one is that of the whole, however it is cut.
TEST(CryptUtilTest, Sha1OfPiecesIsTheDigestOfTheWhole) {
  QByteArray whole;
  for (int i = 0; i < 100'000; ++i) whole.append(char(i * 31 + 7));
  for (const QList<int>& cuts : QList<QList<int>>{{}, {0}, {1, 63, 64, 65}, {50'000}, {99'999, 100'000}}) {
    Sha1Digest digest;
    int from = 0;
    for (const int cut : cuts) {
      digest.add(whole.mid(from, cut - from));
      from = cut;
    }
    digest.add(whole.mid(from));
    EXPECT_EQ(digest.result(), CryptUtil::sha1Hash(whole)) << cuts.size();
  }
  Sha1Digest nothing;
  EXPECT_EQ(nothing.result(), CryptUtil::sha1Hash(QByteArray()));
}

TEST(CryptUtilTest, Sha1) {
  EXPECT_EQ(CryptUtil::sha1Hash(1), CryptUtil::sha1Hash(QByteArray::fromHex("0100000000000000")));
  EXPECT_EQ(CryptUtil::sha1Hash(QByteArray("abc")).toHex(), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(CryptUtil::sha1Hash(-1), CryptUtil::sha1Hash(QByteArray(8, char(0xFF))));
  EXPECT_EQ(CryptUtil::sha1Hash(QByteArray()).toHex(), "da39a3ee5e6b4b0d3255bfef95601890afd80709");
  // Sizes around the 64-byte block and a chart-sized run give the digest Qt's own hash gives.
  QByteArray bytes(3 * 1024 * 1024 + 7, Qt::Uninitialized);
  for (qsizetype i = 0; i < bytes.size(); ++i)
    bytes[i] = char((i * 131) ^ (i >> 9));
  for (qsizetype size : {qsizetype(55), qsizetype(56), qsizetype(63), qsizetype(64), qsizetype(65), bytes.size()})
    EXPECT_EQ(CryptUtil::sha1Hash(bytes.first(size)), QCryptographicHash::hash(bytes.first(size), QCryptographicHash::Sha1))
        << size;
}

}  // namespace
