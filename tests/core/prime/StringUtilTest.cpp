/*
 * Checks the text helpers of StringUtil: trimming, list operations, display filtering, hashing,
 * splitting, unescaping, class names from signatures and loading from resources. The wider tests
 * loop over a local table of cases and put the input into the failure message. Where a helper
 * reports through the log, a LogCapture lives around the call, so result and messages are checked
 * together. The tests share no state, but the decoding test needs its three files under
 * :/string_util_test built into the test program.
 */
#include <gtest/gtest.h>

#include <QResource>

#include "core/prime/StringUtil.h"
#include "support/LogCapture.h"

namespace {

// The characters form a set, not a prefix or suffix: with "xy", the left side of "xyaxb" loses x
// and y and stops at a, while the right side stops at once at b. An empty set trims nothing, not
// even blanks.
TEST(StringUtilTest, TrimmedByCharacters) {
  struct Case {
    QString text, chars, both, left, right;
  };
  const Case cases[] = {
      {"xxaxx", "x", "a", "axx", "xxa"},
      {"xyaxb", "xy", "axb", "axb", "xyaxb"},
      {"xxx", "x", QString(), QString(), QString()},
      {"", "x", QString(), QString(), QString()},
      {"a b", "", "a b", "a b", "a b"},
      {" a ", "", " a ", " a ", " a "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString() + " / " + c.chars.toStdString());
    EXPECT_EQ(StringUtil::trimmed(c.text, c.chars), c.both);
    EXPECT_EQ(StringUtil::trimmedLeft(c.text, c.chars), c.left);
    EXPECT_EQ(StringUtil::trimmedRight(c.text, c.chars), c.right);
  }
  // QString's == takes null and empty as equal, so the table cannot tell them apart; this pins
  // that text trimmed to nothing comes back null.
  EXPECT_TRUE(StringUtil::trimmed("xxx", "x").isNull());
}

TEST(StringUtilTest, TrimmedByWhiteSpace) {
  const QString nbsp(QChar(0x00A0));
  EXPECT_EQ(StringUtil::trimmedLeft(" \t\r\na b "), "a b ");
  EXPECT_EQ(StringUtil::trimmedRight(" a b \n\t"), " a b");
  EXPECT_EQ(StringUtil::trimmedLeft(nbsp + "a"), "a");
  EXPECT_EQ(StringUtil::trimmedRight("a" + QString(QChar(0x2028))), "a");
  EXPECT_TRUE(StringUtil::trimmedLeft(" \t ").isNull());
  EXPECT_TRUE(StringUtil::trimmedRight(" \t ").isNull());
  EXPECT_EQ(StringUtil::trimmedLeft("a"), "a");
}

// Trimming and case changes return one entry for each one given, so "  " becomes an empty string
// and keeps its place. removeEmptyStrings goes by length alone and keeps "  ".
TEST(StringUtilTest, ListOperationsKeepOrder) {
  const QStringList list{" a ", "B", "", "  ", "c "};
  EXPECT_EQ(StringUtil::trimmedAll(list), QStringList({"a", "B", "", "", "c"}));
  EXPECT_EQ(StringUtil::trimmedLeftAll(list), QStringList({"a ", "B", "", "", "c "}));
  EXPECT_EQ(StringUtil::trimmedRightAll(list), QStringList({" a", "B", "", "", "c"}));
  EXPECT_EQ(StringUtil::toUpperAll({"abc", "ßtraße", "i"}), QStringList({"ABC", "SSTRASSE", "I"}));
  EXPECT_EQ(StringUtil::toLowerAll({"ABC", "ÄÖ", "I"}), QStringList({"abc", "äö", "i"}));
  EXPECT_EQ(StringUtil::removeEmptyStrings(list), QStringList({" a ", "B", "  ", "c "}));
  EXPECT_TRUE(StringUtil::trimmedAll({}).isEmpty());
}

TEST(StringUtilTest, ContainsAndReversed) {
  EXPECT_TRUE(StringUtil::containsAnyOfChars("hello", "xyzo"));
  EXPECT_FALSE(StringUtil::containsAnyOfChars("hello", "xyzO"));
  EXPECT_FALSE(StringUtil::containsAnyOfChars("hello", ""));
  EXPECT_FALSE(StringUtil::containsAnyOfChars("", "abc"));
  EXPECT_TRUE(StringUtil::contains("a,b", QChar(',')));
  EXPECT_FALSE(StringUtil::contains("ab", QChar('A')));
  EXPECT_EQ(StringUtil::reversed("abc"), "cba");
  EXPECT_EQ(StringUtil::reversed(""), "");
  EXPECT_EQ(StringUtil::reversed("Мир"), "риМ");
}

// Names from other users: what is shown must be what is stored, in the order it is stored.
TEST(StringUtilTest, DisplaySafeDropsWhatReordersOrHidesAndKeepsEveryVisibleCharacter) {
  struct Case {
    const char16_t* given;
    const char16_t* shown;
  };
  // Dropped characters are deleted, not replaced by a blank, so "tab\tnew" becomes "tabnew". A
  // zero width joiner needs a pictograph on both sides to survive, and the side before it is
  // judged past a variation selector or skin tone: ❤ U+FE0F U+200D 🔥 stays whole.
  const Case cases[] = {
      {u"Bob \u202Eexe.txt", u"Bob exe.txt"},                       // right-to-left override
      {u"invoice\u202Egpj.exe", u"invoicegpj.exe"},
      {u"\u202Dleft\u202C \u202Aemb\u202C \u202Bemb\u202C", u"left emb emb"},  // overrides, embeddings, pop
      {u"\u2066a\u2069 \u2067b\u2069 \u2068c\u2069", u"a b c"},           // isolates
      {u"\u200Ea\u200Fb\u061Cc", u"abc"},                               // direction marks
      {u"pho\u200Bto.j\u200Dp\u200Cg\uFEFF", u"photo.jpg"},             // zero widths, joiners, BOM
      {u"a\u2060b\u2061c\u2062d\u2063e\u2064f\u00ADg\u180Eh", u"abcdefgh"},  // word joiner, invisibles, soft hyphen
      {u"tab\tnew\nline\u2028para\u2029end\u0085\u007F", u"tabnewlineparaend"},  // controls and separators
      {u"\uFFF9a\uFFFAb\uFFFB", u"ab"},                                // interlinear annotation
      // Visible text stays as it is, right-to-left scripts included.
      {u"Ана Мария", u"Ана Мария"},
      {u"\u05E9\u05DC\u05D5\u05DD abc \u0633\u0644\u0627\u0645", u"\u05E9\u05DC\u05D5\u05DD abc \u0633\u0644\u0627\u0645"},
      {u"日本語 😀", u"日本語 😀"},
      // A joiner inside an emoji sequence joins pictographs only; elsewhere it goes.
      {u"👨\u200D👩\u200D👧", u"👨\u200D👩\u200D👧"},
      {u"❤\uFE0F\u200D🔥", u"❤\uFE0F\u200D🔥"},
      {u"👍🏽\u200D👍", u"👍🏽\u200D👍"},
      {u"a\u200D👩", u"a👩"},
      {u"👩\u200Db", u"👩b"},
      {u"👩\u200D", u"👩"},
      {u"\u200D👩", u"👩"},
      {u"", u""},
      {u"\u202E\u200B", u""},
  };
  for (const Case& c : cases) {
    const QString given = QString::fromUtf16(c.given);
    SCOPED_TRACE(given.toStdString());
    EXPECT_EQ(StringUtil::displaySafe(given), QString::fromUtf16(c.shown));
  }
}

// Java's rule is h = 31 * h + c over the UTF-16 units, from h = 0: "abc" gives 97, then 97 * 31 +
// 98 = 3105, then 3105 * 31 + 99 = 96354. Overflow wraps, so the 32-bit value equals the low half
// of the 64-bit one.
TEST(StringUtilTest, HashCodesWrapLikeJava) {
  struct Case {
    QString text;
    int hash32;
    qint64 hash64;
  };
  const Case cases[] = {
      {"", 0, 0},
      {"abc", 96354, 96354},
      {"hello world", 1794106052, Q_INT64_C(88006926820958916)},
      {"The quick brown fox jumps over the lazy dog", -609428141, Q_INT64_C(-157985669603599021)},
      {"Привет, мир", -182151000, Q_INT64_C(894425809633450152)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    EXPECT_EQ(StringUtil::hashCode(c.text), c.hash32);
    EXPECT_EQ(StringUtil::int64HashCode(c.text), c.hash64);
  }
}

// CR LF counts as one break, a lone LF or CR as one each: "a\n\r\n\rb" has three breaks and so
// four lines, two of them empty. Likewise empty text is one empty line, and "a\n" ends in one.
TEST(StringUtilTest, SplitTextToLines) {
  EXPECT_EQ(StringUtil::splitTextToLines(""), QStringList({""}));
  EXPECT_EQ(StringUtil::splitTextToLines("a\n"), QStringList({"a", ""}));
  EXPECT_EQ(StringUtil::splitTextToLines("a\r\nb\rc\nd"), QStringList({"a", "b", "c", "d"}));
  EXPECT_EQ(StringUtil::splitTextToLines("a\n\r\n\rb"), QStringList({"a", "", "", "b"}));
  EXPECT_EQ(StringUtil::splitTextToLines("\r\n"), QStringList({"", ""}));
  EXPECT_EQ(StringUtil::joinLinesToText({"a", "", "b"}), "a\n\nb");
  // The empty last line brings the final line end back. Joining writes LF, so text with CR or CR
  // LF ends would not come back the same.
  EXPECT_EQ(StringUtil::joinLinesToText(StringUtil::splitTextToLines("x\ny\n")), "x\ny\n");
}

TEST(StringUtilTest, SplitTextToTrimmedNonBlankLines) {
  EXPECT_TRUE(StringUtil::splitTextToTrimmedNonBlankLines(" \n\t\r\n \r").isEmpty());
  EXPECT_TRUE(StringUtil::splitTextToTrimmedNonBlankLines("").isEmpty());
  EXPECT_EQ(StringUtil::splitTextToTrimmedNonBlankLines("  one \r\n\r\ntwo\rthree  \n"),
            QStringList({"one", "two", "three"}));
}

TEST(StringUtilTest, EqualsCaseInsensitive) {
  EXPECT_TRUE(StringUtil::equalsCaseInsensitive("Hello", "hELLO"));
  EXPECT_TRUE(StringUtil::equalsCaseInsensitive("ПРИВЕТ", "привет"));
  EXPECT_TRUE(StringUtil::equalsCaseInsensitive("", ""));
  EXPECT_FALSE(StringUtil::equalsCaseInsensitive("Hello", "Hello "));
}

// With the ampersand replaced first, "&amp;lt;" would become "&lt;" and then "<", undoing two
// levels of escaping in one call.
TEST(StringUtilTest, FromHtmlEscapedReplacesAmpersandLast) {
  const QString nbsp(QChar(0x00A0));
  struct Case {
    QString in, out;
  };
  const Case cases[] = {
      {"&lt;b&gt; &quot;x&quot;&nbsp;&amp;", "<b> \"x\" &"},
      {"&amp;lt;", "&lt;"},
      {"&amp;quot;", "&quot;"},
      {"&amp;nbsp;", "&nbsp;"},
      {"&amp;amp;", "&amp;"},
      {"&apos; &#39; plain", "&apos; &#39; plain"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringUtil::fromHtmlEscaped(c.in), c.out) << c.in.toStdString();
  // The result is an ordinary blank, not U+00A0. The two look alike in a failure message, so the
  // code is compared as a number.
  EXPECT_EQ(StringUtil::fromHtmlEscaped("&nbsp;").at(0).unicode(), 32);
}

TEST(StringUtilTest, SplitCamelCase) {
  struct Case {
    QString identifier;
    QStringList words;
  };
  const Case cases[] = {
      {"ScreenSharingConfig", {"Screen", "Sharing", "Config"}},
      {"HTTPServer", {"HTTPServer"}},
      {"userId2Name", {"user", "Id2Name"}},
      {"snake_Case", {"snake_Case"}},
      {"aB", {"a", "B"}},
      {"a", {"a"}},
      {"", {}},
      {"größeÄnderung", {"größe", "Änderung"}},
      {"привет Мир", {"привет Мир"}},
      {"приветМир", {"привет", "Мир"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StringUtil::splitCamelCase(c.identifier), c.words) << c.identifier.toStdString();
}

// The last "::" is the cut, even inside a parameter list. The full name is what stands before it,
// and the short name is the part of that after the preceding "::": "void a::b::C::d()" gives "void
// a::b::C" and "C". With no earlier "::" the return type stays in both.
TEST(StringUtilTest, ClassNamesFromSignatures) {
  struct Case {
    QString signature, shortName, fullName;
  };
  const Case cases[] = {
      {"static void ns::Dialog::popup(qint64)", "Dialog", "static void ns::Dialog"},
      {"void ns::Foo::bar()", "Foo", "void ns::Foo"},
      {"QString HostPort::toString() const", "QString HostPort", "QString HostPort"},
      {"void a::b::C::d()", "C", "void a::b::C"},
      {"void Foo::bar(const std::string &)", "bar(const std", "void Foo::bar(const std"},
      {"::X::y", "X", "X"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.signature.toStdString());
    LogCapture log;
    EXPECT_EQ(StringUtil::shortClassNameFromFullMethodName(c.signature), c.shortName);
    EXPECT_EQ(StringUtil::fullClassNameFromFullMethodName(c.signature), c.fullName);
    EXPECT_EQ(log.count(), 0);
  }
  // Q_FUNC_INFO names the class that TEST generates from the suite and test names, so renaming
  // this test changes the expected text. The enclosing namespace supplies the earlier "::" that
  // keeps the return type out.
  EXPECT_EQ(StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO), "StringUtilTest_ClassNamesFromSignatures_Test");
}

TEST(StringUtilTest, ClassNamesFromBadSignaturesLogAndGiveNull) {
  for (const QString& signature : {QString("int main()"), QString("::main()::")}) {
    LogCapture log;
    EXPECT_TRUE(StringUtil::shortClassNameFromFullMethodName(signature).isNull());
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong fullMethodName: \"" + signature + "\""));
    // Otherwise the first call's message would still be there to satisfy the second check.
    log.clear();
    EXPECT_TRUE(StringUtil::fullClassNameFromFullMethodName(signature).isNull());
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong fullMethodName:"));
  }
  LogCapture log;
  EXPECT_TRUE(StringUtil::shortClassNameFromFullMethodName("").isNull());
  EXPECT_TRUE(StringUtil::fullClassNameFromFullMethodName("").isNull());
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"fullMethodName is empty", "fullMethodName is empty"}));
}

TEST(StringUtilTest, LoadFromResourceDecodesEveryStoredForm) {
  QString expected;
  {
    QResource plain(":/string_util_test/plain.txt");
    ASSERT_TRUE(plain.isValid());
    ASSERT_EQ(plain.compressionAlgorithm(), QResource::NoCompression);
    expected = QString::fromUtf8(plain.uncompressedData());
  }
  ASSERT_TRUE(expected.startsWith(QString::fromUtf8("Grüße, Мир, 世界\n")));
  // Were these files stored uncompressed, the loop below would pass without any decompression, so
  // their stored form is checked first.
  EXPECT_EQ(QResource(":/string_util_test/zlib.txt").compressionAlgorithm(), QResource::ZlibCompression);
  EXPECT_EQ(QResource(":/string_util_test/zstd.txt").compressionAlgorithm(), QResource::ZstdCompression);
  for (const char* path : {":/string_util_test/plain.txt", ":/string_util_test/zlib.txt", ":/string_util_test/zstd.txt"}) {
    SCOPED_TRACE(path);
    LogCapture log;
    QString text;
    EXPECT_TRUE(StringUtil::loadFromResource(path, &text));
    EXPECT_EQ(text, expected);
    EXPECT_EQ(log.count(), 0);
  }
}

// A failed load must leave the output argument as it was; the preset text makes a stray write
// visible.
TEST(StringUtilTest, LoadFromMissingResourceLogsAndKeepsText) {
  LogCapture log;
  QString text = "unchanged";
  EXPECT_FALSE(StringUtil::loadFromResource(":/string_util_test/missing.txt", &text));
  EXPECT_EQ(text, "unchanged");
  EXPECT_TRUE(log.contains(QtCriticalMsg,
                           "Cannot load QString by resourcePathName= \":/string_util_test/missing.txt\""));
}

}  // namespace
