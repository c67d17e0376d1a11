/*
 * Checks how text is split into word, link, e-mail and separator tokens, and the token value and
 * cache types behind it. SpellChecker::tokenizer makes a tokenizer for a text and a cursor
 * position; the helpers here drain it and turn its tokens into short prefixed strings, so that a
 * table row can state the whole expected split. The walking tests then cover the state a tokenizer
 * carries, its current position, including copies, stepping back and running out. The last tests
 * build tokens and a cache directly, without a tokenizer.
 */
#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "views/spell_checker/SpellChecker.h"
#include "views/spell_checker/SpellCheckerTextTokenizer.h"
#include "views/spell_checker/impl/SpellCheckerTextTokenCache.h"

namespace {

using Type = SpellCheckerTextToken::TokenType;

// The end index is exclusive: "world" at 7 gets the range 7 to 12. The range length must equal the
// data length, or the constructor yields a null token.
SpellCheckerTextToken tokenOf(Type type, const QString& data, int start) {
  return SpellCheckerTextToken(type, data, StartEndRange(start, start + int(data.size())));
}

// Takes the tokenizer by value, so draining it here leaves the caller's own position alone.
QList<SpellCheckerTextToken> allTokens(SpellCheckerTextTokenizer tokenizer) {
  QList<SpellCheckerTextToken> tokens;
  while (tokenizer.hasNextToken()) tokens.append(tokenizer.nextToken());
  return tokens;
}

// "w:" word, "s:" separator, "u:" link, "e:" e-mail address.
QStringList described(const QList<SpellCheckerTextToken>& tokens) {
  // Indexed by the numeric token type, so the order must follow the enum's values: word, link,
  // e-mail, separator. A changed enum order would mislabel tokens here.
  static const char* const kPrefixes[] = {"w:", "u:", "e:", "s:"};
  QStringList result;
  for (const SpellCheckerTextToken& token : tokens) {
    result.append(QLatin1String(kPrefixes[token.tokenType()]) + token.data());
  }
  return result;
}

}  // namespace

TEST(SpellCheckerTokenizerTest, HelloWorldGivesWordsAndSeparatorsWithTheirRanges) {
  const QList<SpellCheckerTextToken> tokens = allTokens(SpellChecker::tokenizer("Hello, world!", 0));
  const QList<SpellCheckerTextToken> expected{
      tokenOf(Type::TokenTypeWord, "Hello", 0),      tokenOf(Type::TokenTypeSeparator, ",", 5),
      tokenOf(Type::TokenTypeSeparator, " ", 6),     tokenOf(Type::TokenTypeWord, "world", 7),
      tokenOf(Type::TokenTypeSeparator, "!", 12),
  };
  // Equality covers type, data and range together, so a right split with shifted indexes fails
  // too.
  EXPECT_EQ(tokens, expected);
}

TEST(SpellCheckerTokenizerTest, WordsSplitOnlyAtSeparators) {
  const struct {
    QString text;
    QStringList tokens;
  } cases[] = {
      {"don't", {"w:don't"}},
      {QStringLiteral("rock’n’roll"), {QStringLiteral("w:rock’n’roll")}},
      {"e-mail", {"w:e", "s:-", "w:mail"}},
      {"a1b2", {"w:a1b2"}},
      {QStringLiteral("20°C"), {QStringLiteral("w:20°C")}},
      {"x+y", {"w:x", "s:+", "w:y"}},
      {QStringLiteral("5€"), {"w:5", QStringLiteral("s:€")}},
      {"a  b", {"w:a", "s: ", "s: ", "w:b"}},
      {QStringLiteral("caf\u00e9\u00a0ol\u00e9"), {QStringLiteral("w:caf\u00e9"), QStringLiteral("s:\u00a0"), QStringLiteral("w:ol\u00e9")}},
      {QStringLiteral("hi\U0001F600there"), {QStringLiteral("w:hi\U0001F600there")}},
      {QStringLiteral("x\ufffcy"), {"w:x", QStringLiteral("s:\ufffc"), "w:y"}},
      {"^tab\there|", {"s:^", "w:tab", "s:\t", "w:here", "s:|"}},
  };
  // Apostrophes, digits, the degree sign and emoji stay inside a word, while hyphen, plus, the
  // euro sign and the object replacement character end one. Separators are not merged: the two
  // spaces in "a  b" give two tokens.
  for (const auto& c : cases) {
    EXPECT_EQ(described(allTokens(SpellChecker::tokenizer(c.text, 0))), c.tokens) << c.text.toStdString();
  }
}

TEST(SpellCheckerTokenizerTest, LinksAndAddressesAreWholeTokensAndTokensCoverTheText) {
  const QString text = "Write to someone@example.com or see https://example.com/a-b?x=1 today";
  const QList<SpellCheckerTextToken> tokens = allTokens(SpellChecker::tokenizer(text, 0));
  EXPECT_EQ(described(tokens),
            (QStringList{"w:Write", "s: ", "w:to", "s: ", "e:someone@example.com", "s: ", "w:or", "s: ", "w:see",
                         "s: ", "u:https://example.com/a-b?x=1", "s: ", "w:today"}));
  // Walks the ranges to show that they leave no gap and do not overlap: "Write" ends at 5, so the
  // space after it must start at 5, and the last token must end at the text's size.
  int expectedStart = 0;
  for (const SpellCheckerTextToken& token : tokens) {
    EXPECT_EQ(token.charRange().startIndex(), expectedStart);
    EXPECT_EQ(token.data(), text.mid(token.charRange().startIndex(), token.charRange().length()));
    expectedStart = token.charRange().endIndex();
  }
  EXPECT_EQ(expectedStart, text.size());
}

TEST(SpellCheckerTokenizerTest, CursorPositionChoosesTheFirstToken) {
  const QString text = "Hello, world!";
  const struct {
    int cursor;
    QString first;
    int count;
  } cases[] = {{0, "Hello", 5}, {3, "Hello", 5}, {7, "world", 2}, {11, "world", 2}, {12, "!", 1}, {100, "!", 1},
               {-4, "Hello", 5}};
  // A cursor within a token starts at that token's beginning: 11 lies in "world" (7 to 12), so
  // "world" and "!" remain. A position on a boundary belongs to the token starting there, as 12
  // does to "!". Negative positions start at the first token, positions past the end at the last.
  for (const auto& c : cases) {
    const QList<SpellCheckerTextToken> tokens = allTokens(SpellChecker::tokenizer(text, c.cursor));
    ASSERT_EQ(tokens.size(), c.count) << c.cursor;
    EXPECT_EQ(tokens.first().data(), c.first) << c.cursor;
  }
}

TEST(SpellCheckerTokenizerTest, WalkingBackAndForthAndPosition) {
  SpellCheckerTextTokenizer tokenizer = SpellChecker::tokenizer("ab cd", 0);
  EXPECT_EQ(tokenizer.text(), "ab cd");
  EXPECT_EQ(tokenizer.position(), 0);
  tokenizer.stepBack();  // at the first token: nothing
  EXPECT_EQ(tokenizer.nextToken().data(), "ab");
  // position() is the start index of the token that nextToken() would return next, not of the one
  // just returned.
  EXPECT_EQ(tokenizer.position(), 2);
  EXPECT_EQ(tokenizer.nextToken().data(), " ");
  EXPECT_EQ(tokenizer.position(), 3);
  EXPECT_EQ(tokenizer.nextToken().data(), "cd");
  EXPECT_EQ(tokenizer.position(), -1);  // nothing left: never reads past the last token
  EXPECT_FALSE(tokenizer.hasNextToken());
  EXPECT_TRUE(tokenizer.nextToken().isNull());
  // The null token returned at the end did not move the position, so one step back is enough to
  // reach "cd" again.
  tokenizer.stepBack();
  EXPECT_EQ(tokenizer.position(), 3);
  EXPECT_EQ(tokenizer.nextToken().data(), "cd");
}

TEST(SpellCheckerTokenizerTest, CopiesWalkOnTheirOwn) {
  SpellCheckerTextTokenizer original = SpellChecker::tokenizer("one two three", 0);
  original.nextToken();
  original.nextToken();
  // The copy takes over the position, here before "two", but shares no later movement: two steps
  // of the copy leave the original at "two".
  SpellCheckerTextTokenizer copy = original;
  EXPECT_EQ(copy.nextToken().data(), "two");
  EXPECT_EQ(copy.nextToken().data(), " ");
  EXPECT_EQ(original.nextToken().data(), "two");

  SpellCheckerTextTokenizer assigned;
  assigned = copy;
  EXPECT_EQ(assigned.nextToken().data(), "three");
  EXPECT_EQ(copy.nextToken().data(), "three");
  // Assigning a default tokenizer drops the text and position taken over before.
  assigned = SpellCheckerTextTokenizer();
  EXPECT_TRUE(assigned.isNull());
  EXPECT_FALSE(assigned.hasNextToken());
}

TEST(SpellCheckerTokenizerTest, NullAndEmptyTokenizersHaveNoTokens) {
  SpellCheckerTextTokenizer null;
  EXPECT_EQ(null.text(), QString());
  EXPECT_EQ(null.position(), 0);
  EXPECT_FALSE(null.hasNextToken());
  EXPECT_TRUE(null.nextToken().isNull());
  null.stepBack();

  SpellCheckerTextTokenizer empty = SpellChecker::tokenizer(QString(), 0);
  EXPECT_FALSE(empty.hasNextToken());
  EXPECT_TRUE(empty.nextToken().isNull());
  // An exhausted tokenizer reports -1, and one for an empty text is exhausted from the start. The
  // default one above reports 0 instead, so position() alone does not tell whether a token is
  // left.
  EXPECT_EQ(empty.position(), -1);
}

TEST(SpellCheckerTokenizerTest, SeparatorClasses) {
  const struct {
    char16_t unit;
    bool separator;
  } cases[] = {
      {u'\'', false}, {0x2019, false}, {u'-', true},   {0xfffc, true},  {u',', true},  {u'"', true},
      {u' ', true},   {u'\t', true},   {0x0085, true}, {0x00a0, true},  {0x2003, true}, {0x0001, true},
      {u'+', true},   {u'$', true},    {u'^', true},   {u'a', false},   {u'7', false}, {0x00b0, false},
      {0x0301, false}, {0xe000, false}, {0xd83d, false}, {0x0416, false},
  };
  // Each case is a single UTF-16 unit. 0xd83d, the first half of a surrogate pair, must not
  // separate, or an emoji inside a word would be cut in two; the combining accent 0x0301 likewise
  // keeps a decomposed letter whole.
  for (const auto& c : cases) {
    EXPECT_EQ(SpellCheckerTextTokenizer::isSeparator(c.unit), c.separator) << std::hex << int(c.unit);
  }
}

TEST(SpellCheckerTokenizerTest, TokenValuesAndTheirTexts) {
  LogCapture log;
  const SpellCheckerTextToken word = tokenOf(Type::TokenTypeWord, "abc", 4);
  EXPECT_EQ(word.toString(),
            "SpellCheckerTextToken[m_tokenType=TokenTypeWord, m_data=abc, m_charRange=StartEndRange[m_startIndex=4, "
            "m_endIndex=7]]");
  EXPECT_EQ(SpellCheckerTextToken().toString(), "SpellCheckerTextToken[Null]");
  EXPECT_NE(word, tokenOf(Type::TokenTypeSeparator, "abc", 4));
  EXPECT_NE(word, tokenOf(Type::TokenTypeWord, "abd", 4));

  // Three characters against a range of length 2: the constructor logs the mismatch and gives a
  // token equal to the default one instead of keeping half of the data.
  const SpellCheckerTextToken mismatched(Type::TokenTypeWord, "abc", StartEndRange(0, 2));
  EXPECT_TRUE(mismatched.isNull());
  EXPECT_EQ(mismatched, SpellCheckerTextToken());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "data.length() != charRange.length()"));

  const SpellCheckerTextToken odd(static_cast<Type>(7), "x", StartEndRange(0, 1));
  // The first 45 characters end just after the type name, so the check does not depend on how data
  // and range are printed.
  EXPECT_EQ(odd.toString().left(45), "SpellCheckerTextToken[m_tokenType=Unknown, m_");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Must never enter here."));
}

TEST(SpellCheckerTokenizerTest, TokenCacheOrdersByStartIndex) {
  spell_checker_impl::SpellCheckerTextTokenCache cache;
  EXPECT_TRUE(cache.isEmpty());
  EXPECT_TRUE(cache.findTokenByIndex(0).isNull());
  // Inserted out of order on purpose: lookups go by rank in start order, so "ab" is at index 0
  // although it came second.
  cache.insert(tokenOf(Type::TokenTypeWord, "cd", 3));
  cache.insert(tokenOf(Type::TokenTypeWord, "ab", 0));
  cache.insert(tokenOf(Type::TokenTypeSeparator, " ", 2));
  cache.insert(tokenOf(Type::TokenTypeWord, "xy", 3));  // replaces "cd"
  ASSERT_EQ(cache.size(), 3);
  EXPECT_EQ(cache.findTokenByIndex(0).data(), "ab");
  EXPECT_EQ(cache.findTokenByIndex(1).data(), " ");
  EXPECT_EQ(cache.findTokenByIndex(2).data(), "xy");
  EXPECT_TRUE(cache.findTokenByIndex(3).isNull());
  // Cursor positions map to ranks in the same way: 1 is inside "ab" (0 to 2), 2 is where the space
  // starts, and 50, past all tokens, gives the last index.
  EXPECT_EQ(cache.getIndexByCursorPosition(0), 0);
  EXPECT_EQ(cache.getIndexByCursorPosition(1), 0);
  EXPECT_EQ(cache.getIndexByCursorPosition(2), 1);
  EXPECT_EQ(cache.getIndexByCursorPosition(50), 2);
}
