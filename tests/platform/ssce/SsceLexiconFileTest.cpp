#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "SsceTestLexicons.h"
#include "platform/ssce/SsceLexiconFile.h"

namespace {

QByteArray bigEndian32(quint32 value) {
  QByteArray out;
  for (int shift = 24; shift >= 0; shift -= 8) out.append(char((value >> shift) & 0xff));
  return out;
}

// A compressed lexicon with a hand-made body: "QCLX", version 1, the count, the deflated body.
QByteArray handMadeLexicon(quint32 count, const QByteArray& body) {
  return QByteArrayLiteral("QCLX") + char(1) + bigEndian32(count) + qCompress(body);
}

}  // namespace

TEST(SsceLexiconFileTest, CompressedLexiconKeepsEveryWordSortedOnce) {
  const QStringList words{QStringLiteral("zebra"), QStringLiteral("apple"), QStringLiteral("applesauce"),
                          QStringLiteral("Apple"), QStringLiteral("apple"), QString(),
                          QStringLiteral("Äpfel"), QStringLiteral("\U0001F600smile"), QStringLiteral("\U0001F601")};
  QStringList decoded;
  ASSERT_TRUE(SsceLexiconFile::decodeCompressed(SsceLexiconFile::encodeCompressed(words), &decoded));
  QStringList expected = words;
  expected.removeAll(QString());
  expected.sort();
  expected.removeDuplicates();
  EXPECT_EQ(decoded, expected);

  ASSERT_TRUE(SsceLexiconFile::decodeCompressed(SsceLexiconFile::encodeCompressed({}), &decoded));
  EXPECT_TRUE(decoded.isEmpty());
}

TEST(SsceLexiconFileTest, WholeAmericanWordListSurvivesAndShrinks) {
  const QStringList words = ssce_test::americanWords();
  ASSERT_GT(words.size(), 50000) << "install wamerican (scripts/install-deps.sh)";
  const QByteArray encoded = SsceLexiconFile::encodeCompressed(words);
  QStringList decoded;
  ASSERT_TRUE(SsceLexiconFile::decodeCompressed(encoded, &decoded));
  QStringList expected = words;
  expected.sort();
  expected.removeDuplicates();
  EXPECT_EQ(decoded, expected);
  EXPECT_LT(encoded.size(), words.join('\n').toUtf8().size() / 2);
}

TEST(SsceLexiconFileTest, BrokenCompressedLexiconsAreRefused) {
  const QByteArray good = SsceLexiconFile::encodeCompressed({QStringLiteral("cat"), QStringLiteral("dog")});
  QByteArray wrongVersion = good;
  wrongVersion[4] = 2;
  QByteArray wrongCount = good;
  wrongCount[8] = char(wrongCount.at(8) + 1);
  QByteArray hugeClaim = good.left(9) + bigEndian32(0x7fffffff) + good.mid(13);
  // Each entry: shared units, rest length, rest bytes.
  const QByteArray descending = QByteArrayLiteral("\x00\x03" "dog" "\x00\x03" "cat");
  const QByteArray repeated = QByteArrayLiteral("\x00\x03" "cat" "\x02\x01" "t");
  const QByteArray sharesTooMuch = QByteArrayLiteral("\x00\x03" "cat" "\x05\x01" "s");
  const QByteArray restPastEnd = QByteArrayLiteral("\x00\x03" "cat" "\x00\x09" "dog");
  const QByteArray badUtf8 = QByteArrayLiteral("\x00\x02" "\xc3\x28");
  const QByteArray trailingBytes = QByteArrayLiteral("\x00\x03" "cat" "\x00");

  const struct {
    const char* name;
    QByteArray data;
  } cases[] = {
      {"empty", QByteArray()},
      {"magic only", QByteArrayLiteral("QCLX")},
      {"text lexicon", QByteArrayLiteral("cat\ndog\n")},
      {"wrong version", wrongVersion},
      {"truncated", good.left(good.size() - 3)},
      {"count differs from body", wrongCount},
      {"claims a huge body", hugeClaim},
      {"descending words", handMadeLexicon(2, descending)},
      {"repeated word", handMadeLexicon(2, repeated)},
      {"shares more than the word before", handMadeLexicon(2, sharesTooMuch)},
      {"rest past the end", handMadeLexicon(2, restPastEnd)},
      {"invalid UTF-8", handMadeLexicon(1, badUtf8)},
      {"bytes after the last word", handMadeLexicon(1, trailingBytes)},
      {"count beyond the body", handMadeLexicon(1000000, QByteArrayLiteral("\x00\x03" "cat"))},
  };
  for (const auto& c : cases) {
    QStringList words{QStringLiteral("untouched")};
    EXPECT_FALSE(SsceLexiconFile::decodeCompressed(c.data, &words)) << c.name;
    EXPECT_EQ(words, QStringList{QStringLiteral("untouched")}) << c.name;
  }
  QStringList words;
  EXPECT_TRUE(SsceLexiconFile::decodeCompressed(handMadeLexicon(2, QByteArrayLiteral("\x00\x03" "cat" "\x03\x01" "s")),
                                                &words));
  EXPECT_EQ(words, (QStringList{QStringLiteral("cat"), QStringLiteral("cats")}));
}

TEST(SsceLexiconFileTest, WordListTakesOneWordALine) {
  const QByteArray text = QByteArrayLiteral("\xef\xbb\xbf" "one\r\n\r\n  two \n\tthree\nvier\xc3\xa4\n\n");
  EXPECT_EQ(SsceLexiconFile::parseWordList(text),
            (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
                         QStringLiteral("vierä")}));
  EXPECT_TRUE(SsceLexiconFile::parseWordList(QByteArray()).isEmpty());
}

TEST(SsceLexiconFileTest, ToolMakesACompressedLexiconFromAWordList) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString list = dir.filePath("words.txt");
  const QString lexicon = dir.filePath("words.clx");
  ASSERT_TRUE(SsceLexiconFile::writeText({"pear", "apple", "pear", "fig"}, list));

  QProcess tool;
  tool.start(QStringLiteral(QUELDA_SSCE_MAKE_CLX), {list, lexicon});
  ASSERT_TRUE(tool.waitForFinished(30000));
  EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
  QFile file(lexicon);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QStringList words;
  ASSERT_TRUE(SsceLexiconFile::decodeCompressed(file.readAll(), &words));
  EXPECT_EQ(words, (QStringList{"apple", "fig", "pear"}));

  tool.start(QStringLiteral(QUELDA_SSCE_MAKE_CLX), {dir.filePath("missing.txt"), lexicon});
  ASSERT_TRUE(tool.waitForFinished(30000));
  EXPECT_EQ(tool.exitCode(), 1);
  tool.start(QStringLiteral(QUELDA_SSCE_MAKE_CLX), {list});
  ASSERT_TRUE(tool.waitForFinished(30000));
  EXPECT_EQ(tool.exitCode(), 2);
}
