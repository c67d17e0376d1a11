// The built-in emoticon set: its rows, categories, lookups and the trie of unicode texts.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>

#include "core/internationalization/Tr.h"
#include "look/SvgIcon.h"
#include "views/emoticons/Emoticon.h"
#include "views/emoticons/EmoticonCategory.h"
#include "views/emoticons/EmoticonList.h"
#include "views/emoticons/impl/EmoticonCategoryImpl.h"
#include "views/emoticons/impl/EmoticonListImpl.h"
#include "views/emoticons/impl/EmoticonPictures.h"
#include "views/emoticons/impl/EmoticonSearchDictionary.h"

namespace {

const EmoticonList* emoticonListForTest() { return EmoticonList::instance(); }

// Turns a failed lookup into a text, so that hits and misses fit in one table of expected names
// and a failure prints a readable name instead of a pointer.
QString emoticonListTestName(const Emoticon* emoticon) {
  return emoticon ? emoticon->name() : QStringLiteral("<null>");
}

// A code point above 0xFFFF becomes two UTF-16 units, a surrogate pair, and a lower one stays a
// single unit: 0x1F600 gives a string of size 2, 0x2639 one of size 1. The offsets and lengths in
// the tests below count these units.
QString fromCodePoint(char32_t codePoint) { return QString::fromUcs4(&codePoint, 1); }

}  // namespace

TEST(EmoticonListTest, HoldsTheTableInEightCategories) {
  const EmoticonList* list = emoticonListForTest();
  EXPECT_EQ(list->emoticonsAll().size(), 734);
  EXPECT_EQ(list->emoticonsWithSigns().size(), 59);
  // The order is the list's own and does not follow the number in the name: 08-hand-signs comes
  // second.
  EXPECT_EQ(list->categoryNames(),
            QStringList({"01-smiles", "08-hand-signs", "02-animals-and-nature", "03-food-and-drink",
                         "04-travel-and-places", "05-activities", "06-objects", "07-symbols"}));
  const QList<QPair<QString, int>> sizes = {{"01-smiles", 143},
                                            {"08-hand-signs", 14},
                                            {"02-animals-and-nature", 110},
                                            {"03-food-and-drink", 105},
                                            {"04-travel-and-places", 93},
                                            {"05-activities", 38},
                                            {"06-objects", 168},
                                            {"07-symbols", 63}};
  // Runs parallel to sizes: the entry at an index is the name of the first emoticon in the
  // category at the same index.
  const QStringList firsts = {"grinning-face",  "ok-hand",       "monkey-face", "grapes", "globe-showing-europe-africa",
                              "jack-o-lantern", "shopping-bags", "warning"};
  int total = 0;
  for (int i = 0; i < sizes.size(); ++i) {
    SCOPED_TRACE(sizes[i].first.toStdString());
    const QList<const Emoticon*>& emoticons = list->emoticonsByCategory(sizes[i].first);
    // Has to be fatal, because first() must not be called on an empty list.
    ASSERT_EQ(emoticons.size(), sizes[i].second);
    EXPECT_EQ(emoticons.first()->name(), firsts[i]);
    // Both ways to a category have to give the same pointers in the same order.
    EXPECT_EQ(list->findCategoryByName(sizes[i].first)->emoticons(), emoticons);
    for (const Emoticon* emoticon : emoticons) EXPECT_EQ(emoticon->category(), sizes[i].first);
    total += emoticons.size();
  }
  // Matches the size of emoticonsAll, so a row filed under a category outside these eight would
  // make the sum fall short.
  EXPECT_EQ(total, 734);
}

TEST(EmoticonListTest, EveryRowIsOneCodePointWithAUniqueNameAndItsPicturePath) {
  QSet<QString> names;
  QSet<QString> paths;
  int outsideBmp = 0;
  for (const Emoticon* emoticon : emoticonListForTest()->emoticonsAll()) {
    SCOPED_TRACE(emoticon->name().toStdString());
    // toUcs4 joins surrogate pairs, so a size of 1 means one code point, whether it takes one
    // UTF-16 unit or two. A row stored with a variation selector would fail here.
    const QList<uint> codePoints = emoticon->unicodeText().toUcs4();
    ASSERT_EQ(codePoints.size(), 1);
    if (codePoints.first() > 0xFFFF) ++outsideBmp;
    EXPECT_FALSE(names.contains(emoticon->name()));
    names.insert(emoticon->name());
    paths.insert(emoticon->svgPath());
    EXPECT_TRUE(emoticon->svgPath().startsWith(emoticon->category() + "/"));
    // The prefix :/ addresses Qt's resource system, so the pictures have to be registered there
    // and not merely lie on disk.
    EXPECT_TRUE(QFile::exists(":/svg_emoticons_impl/" + emoticon->svgPath()));
  }
  EXPECT_EQ(outsideBmp, 650);
  EXPECT_EQ(paths.size(), 734);
  // The name is thumbs-up but the file is thumbs-up-sign.svg: a picture's path cannot be derived
  // from the emoticon's name.
  const Emoticon* thumbsUp = emoticonListForTest()->emoticonByUnicodeCharacter(fromCodePoint(0x1F44D));
  ASSERT_TRUE(thumbsUp);
  EXPECT_EQ(thumbsUp->svgPath(), "08-hand-signs/thumbs-up-sign.svg");
}

TEST(EmoticonListTest, PicturesAreSquareSvgsThatRender) {
  for (const char* name : {"grinning-face", "thumbs-down", "information"}) {
    const Emoticon* emoticon = nullptr;
    // Walks the whole list; names are unique, so at most one candidate matches.
    for (const Emoticon* candidate : emoticonListForTest()->emoticonsAll()) {
      if (candidate->name() == name) emoticon = candidate;
    }
    ASSERT_TRUE(emoticon) << name;
    const SvgIcon icon = emoticon->svgIcon();
    ASSERT_FALSE(icon.isNull()) << name;
    // Parses the raw data apart from toImage below, so a broken SVG and a failed drawing show up
    // as different failures.
    QSvgRenderer renderer(icon.data());
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.defaultSize().width(), renderer.defaultSize().height());
    // In a 32 by 32 image the pixel at 16, 16 lies in the middle and has to be painted, while the
    // corner has to stay transparent: the picture brings no filled background.
    const QImage image = icon.toImage(QSize(32, 32));
    EXPECT_GT(qAlpha(image.pixel(16, 16)), 0) << name << ": the centre of the glyph is drawn";
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << name;
  }
}

TEST(EmoticonListTest, RegisteringThePicturesAgainChangesNothing) {
  // Registering pictures that are registered already also reports success.
  EXPECT_TRUE(emoticons_impl::registerEmoticonPictures());
  EXPECT_TRUE(emoticons_impl::registerEmoticonPictures());
  emoticons_impl::unregisterEmoticonPictures();
  // The second registration added nothing, so one unregistration removes the bundle.
  EXPECT_FALSE(QFile::exists(":/svg_emoticons_impl/01-smiles/grinning-face.svg"));
  // Puts the bundle back, since the other tests read the pictures from the same resources.
  EXPECT_TRUE(emoticons_impl::registerEmoticonPictures());
  EXPECT_TRUE(QFile::exists(":/svg_emoticons_impl/01-smiles/grinning-face.svg"));
}

TEST(EmoticonListTest, LooksUpByUnicodeText) {
  const EmoticonList* list = emoticonListForTest();
  // The whole text has to be one emoticon: two in a row, half a surrogate pair, an empty text and
  // a typed sign all give null. For 0x1F3AF this lookup answers direct-hit, while the dictionary's
  // match for the same text gives bullseye, because two rows share that code point.
  const struct {
    QString text;
    QString expected;
  } cases[] = {
      {fromCodePoint(0x1F3AF), "direct-hit"},
      {fromCodePoint(0x1F600), "grinning-face"},
      {fromCodePoint(0x2639), "frowning-face"},
      {fromCodePoint(0x2B07), "down-arrow"},
      {fromCodePoint(0x1F600) + fromCodePoint(0x1F603), "<null>"},
      {fromCodePoint(0x1F600).left(1), "<null>"},
      {"", "<null>"},
      {":-)", "<null>"},
      // As other clients send them: with the selector of the emoji form, or of the text form.
      {QStringLiteral("\u2764\uFE0F"), "red-heart"},
      {QStringLiteral("\u2764\uFE0E"), "red-heart"},
      {QStringLiteral("\u263A\uFE0F"), "smiling-face"},
      {QStringLiteral("\u270C\uFE0F"), "v-hand"},
      {QStringLiteral("\u2600\uFE0F"), "sun"},
      {fromCodePoint(0x1F44D) + QChar(0xFE0F), "thumbs-up"},
      {fromCodePoint(0x1F3AF) + QChar(0xFE0F), "direct-hit"},
      // Selectors leave no other emoji, nor a second one, nor a sequence the set lacks.
      {QStringLiteral("\uFE0F"), "<null>"},
      {QStringLiteral("\u2764\uFE0F\u2764\uFE0F"), "<null>"},
      {QStringLiteral("1\uFE0F\u20E3"), "<null>"},
      {QStringLiteral("\u261D\uFE0F"), "<null>"},
      {QStringLiteral("\u2764\uFE0F\u200D") + fromCodePoint(0x1F525), "<null>"},
  };
  for (const auto& c : cases) EXPECT_EQ(emoticonListTestName(list->emoticonByUnicodeCharacter(c.text)), c.expected);
}

TEST(EmoticonListTest, LooksUpBySignCaseSensitively) {
  const EmoticonList* list = emoticonListForTest();
  // Signs are compared exactly. Both :d and :D are found because each is a sign of its own,
  // whereas :-d is not one although :-D is. Nothing is trimmed either: a trailing space makes :-)
  // unknown.
  const QList<QPair<QString, QString>> cases = {{":-D", "grinning-face-with-big-eyes"},
                                                {":d", "grinning-face-with-big-eyes"},
                                                {":D", "grinning-face-with-big-eyes"},
                                                {":-d", "<null>"},
                                                {":-)", "slightly-smiling-face"},
                                                {":)", "slightly-smiling-face"},
                                                {":s", "confused-face"},
                                                {":S", "confused-face"},
                                                {":'(", "crying-face"},
                                                {"<:o)", "partying-face"},
                                                {"(bah)", "ewe"},
                                                {"(8)", "musical-score"},
                                                {"(x)", "girl"},
                                                {"", "<null>"},
                                                {":-) ", "<null>"}};
  for (const auto& c : cases)
    EXPECT_EQ(emoticonListTestName(list->emoticonBySign(c.first)), c.second) << c.first.toStdString();
}

TEST(EmoticonListTest, EmoticonsWithSignsAreInTheirOrder) {
  const QList<const Emoticon*>& withSigns = emoticonListForTest()->emoticonsWithSigns();
  ASSERT_EQ(withSigns.size(), 59);
  EXPECT_EQ(withSigns.first()->name(), "slightly-smiling-face");
  EXPECT_EQ(withSigns.last()->name(), "girl");
  QSet<QString> signs;
  int signsCount = 0;
  for (int i = 0; i < withSigns.size(); ++i) {
    const EmoticonSignInfo& info = withSigns[i]->signInfo();
    EXPECT_FALSE(info.isNull());
    EXPECT_FALSE(info.displayName().isEmpty());
    EXPECT_FALSE(info.legacyName().isEmpty());
    // The order numbers have to rise but need not be consecutive; 43 is not in use.
    EXPECT_NE(info.order(), 43);
    if (i > 0) {
      // Strictly less, so two emoticons with the same order number fail as well.
      EXPECT_LT(withSigns[i - 1]->signInfo().order(), info.order());
    }
    for (const QString& sign : info.signs()) signs.insert(sign);
    signsCount += info.signs().size();
  }
  // The set drops duplicates and the counter does not. A sign held by two emoticons, or twice by
  // one, would make the set smaller, and emoticonBySign could not tell which emoticon is meant.
  EXPECT_EQ(signs.size(), signsCount) << "no sign occurs twice";
  const Emoticon* smile = withSigns.first();
  EXPECT_EQ(smile->signInfo().signs(), QStringList({":-)", ":)"}));
  EXPECT_EQ(smile->signInfo().displayName(), "Smile");
  EXPECT_EQ(smile->signInfo().legacyName(), "smile");
  EXPECT_EQ(smile->signInfo().order(), 1);
  // The first row has no signs. It still answers signInfo(), with a null info whose list of signs
  // is empty, so a loop over the signs needs no check first.
  const Emoticon* grinning = emoticonListForTest()->emoticonsAll().first();
  EXPECT_TRUE(grinning->signInfo().isNull());
  EXPECT_TRUE(grinning->signInfo().signs().isEmpty());
}

TEST(EmoticonListTest, LooksUpByLegacyHtmlTag) {
  const EmoticonList* list = emoticonListForTest();
  // The key is the file name without its extension, below a smile folder; gif and png both work,
  // and further attributes do not matter. It is not the emoticon's own name: wink finds
  // winking-face, whereas grinning-face finds nothing although an emoticon has that name.
  const QList<QPair<QString, QString>> cases = {
      {"<img src=\"https://host/room/smile/wink.gif\">", "winking-face"},
      {"<img src=\"https://host/room/smile/island-palm-with-a-tree.png\" alt=\"x\">", "palm-tree"},
      {"<img src=\"https://host/room/smile/dont-tell-anyone.gif\">", "zipper-mouth-face"},
      {"<img src=\"https://host/room/smile/grinning-face.gif\">", "<null>"},
      {"<img src=\"https://host/room/smiley.gif\">", "<null>"},
      {"", "<null>"}};
  for (const auto& c : cases)
    EXPECT_EQ(emoticonListTestName(list->emoticonByHtmlTag(c.first)), c.second) << c.first.toStdString();

  const QRegularExpression tag(list->htmlTagPattern());
  ASSERT_TRUE(tag.isValid());
  const QRegularExpressionMatch match =
      tag.match("text <img src=\"https://host/room/smile/wink.gif\" width=\"19\"> more");
  ASSERT_TRUE(match.hasMatch());
  // The first group runs on to the end of the tag, so it also holds the closing quote and the
  // width attribute. Code that wants the address alone has to cut it at the quote.
  EXPECT_EQ(match.captured(1), "https://host/room/smile/wink.gif\" width=\"19\"");
}

// An unknown name gives an empty list from one method and a null pointer from the other, so only
// the second needs a check before use. The name is case-sensitive, as 01-Smiles shows.
TEST(EmoticonListTest, UnknownCategoryGivesNothing) {
  EXPECT_TRUE(emoticonListForTest()->emoticonsByCategory("09-flags").isEmpty());
  EXPECT_EQ(emoticonListForTest()->findCategoryByName("09-flags"), nullptr);
  EXPECT_EQ(emoticonListForTest()->findCategoryByName("01-Smiles"), nullptr);
}

TEST(EmoticonListTest, CategoryDisplayNames) {
  // The set keeps the names of the language current at its first use, English here.
  const EmoticonCategory* symbols = emoticonListForTest()->findCategoryByName("07-symbols");
  ASSERT_TRUE(symbols);
  EXPECT_EQ(symbols->displayName(), "Symbols");
  EXPECT_EQ(emoticonListForTest()->findCategoryByName("02-animals-and-nature")->displayName(), "Animals & Nature");

  // Another list resolves the names in the language of its own construction.
  // In the order of the language ids.
  // Only German and Russian have names of their own; the other languages show the English one.
  struct Names {
    const char* category;
    const char* english;
    const char* german;
    const char* russian;
  };
  const Names names[] = {
      {"01-smiles", "Emoji", "Emoji", "Эмодзи"},
      {"08-hand-signs", "Hand Signs", "Handzeichen", "Жесты руками"},
      {"02-animals-and-nature", "Animals & Nature", "Tiere und Natur", "Животные и природа"},
      {"03-food-and-drink", "Food & Drink", "Essen und Trinken", "Еда и напитки"},
      {"04-travel-and-places", "Travel & Places", "Reisen und Orte", "Путешествия и места"},
      {"05-activities", "Activities", "Aktivitäten", "Активности"},
      {"06-objects", "Objects", "Gegenstände", "Объекты"},
      {"07-symbols", "Symbols", "Symbole", "Символы"},
  };
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    Tr::setDisplayLanguage(language);
    const emoticons_impl::EmoticonListImpl list;
    for (const Names& name : names) {
      // Turkish, for instance, matches neither comparison and so expects the English name.
      const char* expected = language == Tr::German    ? name.german
                             : language == Tr::Russian ? name.russian
                                                       : name.english;
      EXPECT_EQ(list.findCategoryByName(name.category)->displayName(), QString::fromUtf8(expected))
          << Tr::toLanguageCode(language).toStdString() << " " << name.category;
    }
  }
  // The display language holds for the whole process, so it is set back for later tests. The check
  // after it shows that the shared list's names were untouched by the changes.
  Tr::setDisplayLanguage(Tr::English);
  EXPECT_EQ(symbols->displayName(), "Symbols");

  // With an empty display name the category falls back to its own name.
  const emoticons_impl::EmoticonCategoryImpl unnamed("09-flags", QString());
  EXPECT_EQ(unnamed.displayName(), "09-flags");
}

TEST(EmoticonListTest, UnicodeDictionaryFindsTheShortestKeyAtAPosition) {
  using emoticons_impl::EmoticonSearchDictionary;
  const EmoticonSearchDictionary& dictionary = EmoticonSearchDictionary::unicodeEmoticonsDictionary();
  // One less than the 734 rows: the dictionary counts distinct keys, and one code point belongs to
  // two rows.
  EXPECT_EQ(dictionary.emoticonsCount(), 733);
  EXPECT_FALSE(dictionary.isEmpty());

  const QString directHit = fromCodePoint(0x1F3AF);
  EmoticonSearchDictionary::Match match = dictionary.match(directHit, 0);
  EXPECT_EQ(emoticonListTestName(match.emoticon), "bullseye");
  EXPECT_EQ(match.length, 2);

  // In UTF-16 units the text is a at 0, the surrogate pair at 1 and 2, the single unit 0x2639 at 3
  // and b at 4. A match at 1 therefore has length 2, and the next emoticon starts at 3.
  const QString text = "a" + fromCodePoint(0x1F600) + fromCodePoint(0x2639) + "b";
  // match() tests only keys that start at the given position and does not search ahead. A miss is
  // a null emoticon with length 0.
  EXPECT_EQ(dictionary.match(text, 0).emoticon, nullptr);
  EXPECT_EQ(dictionary.match(text, 0).length, 0);
  match = dictionary.match(text, 1);
  EXPECT_EQ(emoticonListTestName(match.emoticon), "grinning-face");
  EXPECT_EQ(match.length, 2);
  EXPECT_EQ(dictionary.match(text, 2).emoticon, nullptr) << "the low half of a surrogate pair";
  match = dictionary.match(text, 3);
  EXPECT_EQ(emoticonListTestName(match.emoticon), "frowning-face");
  EXPECT_EQ(match.length, 1);
  // A position equal to the size is allowed and finds nothing.
  EXPECT_EQ(dictionary.match(text, text.size()).emoticon, nullptr);
  // The text ends inside the key.
  EXPECT_EQ(dictionary.match(fromCodePoint(0x1F600).left(1), 0).emoticon, nullptr);
}

TEST(EmoticonListTest, DictionaryInsertions) {
  using emoticons_impl::EmoticonSearchDictionary;
  const QList<const Emoticon*>& all = emoticonListForTest()->emoticonsAll();
  EmoticonSearchDictionary dictionary;
  EXPECT_TRUE(dictionary.isEmpty());
  EXPECT_EQ(dictionary.match(QStringLiteral(":-)"), 0).emoticon, nullptr);
  // Null emoticons are ignored by both forms of insert, so they leave no key behind.
  dictionary.insert(nullptr);
  dictionary.insert(QStringLiteral(":-)"), nullptr);
  EXPECT_EQ(dictionary.emoticonsCount(), 0);

  dictionary.insert(QStringLiteral(":-)"), all[0]);
  dictionary.insert(QStringLiteral(":-)"), all[1]);
  EXPECT_EQ(dictionary.emoticonsCount(), 1) << "a second insertion of a key keeps the count";
  // This key is the beginning of the one inserted before it. Since a walk stops at the first
  // complete key, the longer :-) can no longer be found: the text x:-) matches at 1 with length 2,
  // not 3.
  dictionary.insert(QStringLiteral(":-"), all[2]);
  dictionary.insert(QStringLiteral("(-:"), all[3]);
  EXPECT_EQ(dictionary.emoticonsCount(), 3);
  // The shortest key starting at the position wins.
  EXPECT_EQ(dictionary.match(QStringLiteral("x:-)"), 1).emoticon, all[2]);
  EXPECT_EQ(dictionary.match(QStringLiteral("x:-)"), 1).length, 2);
  EXPECT_EQ(dictionary.match(QStringLiteral("(-:"), 0).emoticon, all[3]);
  // The walk gets partway into the key (-: and runs out of text; a partial key is no match.
  EXPECT_EQ(dictionary.match(QStringLiteral("(-"), 0).emoticon, nullptr);

  // The object moved from is read again on purpose: after move construction it has to be empty and
  // still usable.
  EmoticonSearchDictionary moved(std::move(dictionary));
  EXPECT_EQ(moved.emoticonsCount(), 3);
  EXPECT_TRUE(dictionary.isEmpty());
  EmoticonSearchDictionary other;
  // Without an explicit key the emoticon goes in under its own unicode text. The single entry
  // makes the exchange visible: after the assignment it is gone from this dictionary and accounts
  // for the count of 1 in the other.
  other.insert(all[4]);
  other = std::move(moved);
  EXPECT_EQ(other.emoticonsCount(), 3);
  EXPECT_EQ(other.match(all[4]->unicodeText(), 0).emoticon, nullptr);
  EXPECT_EQ(moved.emoticonsCount(), 1) << "move assignment swaps";

  EmoticonSearchDictionary emptyKey;
  // An empty key raises the count but no text can match it, so isEmpty() and the count say nothing
  // about whether a match is possible.
  emptyKey.insert(QStringView(), all[0]);
  EXPECT_EQ(emptyKey.emoticonsCount(), 1);
  EXPECT_EQ(emptyKey.match(QStringLiteral("a"), 0).emoticon, nullptr) << "the root is never reached by a walk";
}
