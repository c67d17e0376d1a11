// The navigation pane's settings section, the options page's single choice and the whitespace
// collapse of the last-message line with its search marks and its preview.
#include <gtest/gtest.h>

#include "config/Opts.h"
#include "core/html_util/MarkupBounds.h"
#include "look/ColorUtil.h"
#include "model/RoomIntercomSummary.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemUtil.h"
#include "views/navigation_pane/impl/NavigationPaneConfig.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/LastTextMessageLabels.h"
#include "widgets/mlabel/TextHighlight.h"

namespace navigation_pane_config_test {

using navigation_pane_impl::LastTextMessageTextLabel;
using navigation_pane_impl::NavigationPaneConfig;

// The values are read from a section built by default, with no Opts involved, so they are what a
// profile starts from before any fromOpts. The key and class name are spelled out as literals, so
// renaming either one fails here.
TEST(NavigationPaneConfigTest, AFreshSectionExpandsAllButArchivedAndShowsTheNormalListAtTheTop) {
  const NavigationPaneConfig config;
  EXPECT_EQ(config.subKey(), QStringLiteral("NavigationPane"));
  EXPECT_EQ(config.className(), QStringLiteral("navigation_pane_impl::NavigationPaneConfig"));
  EXPECT_TRUE(config.m_isPinnedSectionExpanded);
  EXPECT_TRUE(config.m_isPrivateSectionExpanded);
  EXPECT_TRUE(config.m_isGroupSectionExpanded);
  EXPECT_FALSE(config.m_isArchivedSectionExpanded);
  EXPECT_EQ(config.m_roomListScrollBarValue, 0);
  EXPECT_FALSE(config.m_isRoomListInCompactMode);
}

TEST(NavigationPaneConfigTest, TheMeetingKeyIsReadAsTheGroupFlagAndNeverWritten) {
  Opts stored;
  // The group flag starts out true, so storing FALSE under the old key proves the key was read:
  // the default alone could not satisfy the check below.
  stored.putString(QStringLiteral("m_isMeetingSectionExpanded"), QStringLiteral("FALSE"));
  NavigationPaneConfig config;
  config.fromOpts(stored);
  EXPECT_FALSE(config.m_isGroupSectionExpanded);

  const Opts written = config.toOpts();
  EXPECT_EQ(written.getString(QStringLiteral("m_isGroupSectionExpanded"), QString()), QStringLiteral("FALSE"));
  // The second argument comes back when the key is missing. A written meeting key would give FALSE
  // or TRUE instead of this marker.
  EXPECT_EQ(written.getString(QStringLiteral("m_isMeetingSectionExpanded"), QStringLiteral("absent")),
            QStringLiteral("absent"));

  // A stored Group flag wins over the old key.
  stored.putString(QStringLiteral("m_isGroupSectionExpanded"), QStringLiteral("TRUE"));
  // The same section is read again while its flag is false and the old key still says FALSE, so
  // true can only come from the Group key.
  config.fromOpts(stored);
  EXPECT_TRUE(config.m_isGroupSectionExpanded);
}

TEST(NavigationPaneConfigTest, ValuesRoundTripAndCompareFieldByField) {
  NavigationPaneConfig config;
  // Each of these four values differs from its default, so one lost on the way out or back would
  // return as the default and break the equality below.
  config.m_isPinnedSectionExpanded = false;
  config.m_isArchivedSectionExpanded = true;
  config.m_roomListScrollBarValue = 321;
  config.m_isRoomListInCompactMode = true;
  const Opts opts = config.toOpts();
  EXPECT_EQ(opts.getString(QStringLiteral("m_roomListScrollBarValue"), QString()), QStringLiteral("321"));
  EXPECT_EQ(opts.getString(QStringLiteral("m_isRoomListInCompactMode"), QString()), QStringLiteral("TRUE"));
  NavigationPaneConfig read;
  read.fromOpts(opts);
  EXPECT_EQ(read, config);
  // A difference of one in a single field has to be enough to make two sections unequal.
  read.m_roomListScrollBarValue = 320;
  EXPECT_NE(read, config);
}

TEST(NavigationPaneConfigTest, WhitespaceRunsCollapseAndMarksKeepTheirCharacters) {
  struct Case {
    QString text;
    // Start and length count characters of the plain text; the collapsed pair counts them in the
    // result.
    int start;
    int length;
    QString collapsed;
    int collapsedStart;
    int collapsedLength;
  };
  const QList<Case> cases = {
      // "world" at 8..12 of the plain text lands on 6..10.
      {QStringLiteral("Hello   world\n\nbye"), 8, 5, QStringLiteral("Hello world bye"), 6, 5},
      // A mark over a run shrinks by what the run lost.
      {QStringLiteral("a \t\n b"), 0, 6, QStringLiteral("a b"), 0, 3},
      // Leading whitespace is collapsed too, not trimmed.
      {QStringLiteral("  x"), 2, 1, QStringLiteral(" x"), 1, 1},
  };
  for (const Case& c : cases) {
    // The list is passed by pointer and its marks are moved in place, so each case needs a fresh
    // one. In the second case the run of four whitespace characters becomes one space, and the
    // mark's length goes from 6 to 6 - 3 = 3.
    QList<TextHighlight> highlights{TextHighlight(c.start, c.length, Qt::yellow)};
    EXPECT_EQ(LastTextMessageTextLabel::collapseWhitespace(c.text, &highlights), c.collapsed) << c.text.toStdString();
    EXPECT_EQ(highlights.first().textStart(), c.collapsedStart) << c.text.toStdString();
    EXPECT_EQ(highlights.first().textLength(), c.collapsedLength) << c.text.toStdString();
  }
}

// The preview of a last message stops collapsing where the preview ends, and shows what the
// preview of the whole collapsed text shows.
TEST(NavigationPaneConfigTest, ThePreviewOfACollapsedTextIsThatOfTheWholeCollapsedText) {
  // The boundary cases are sized from the constant, so they stay on the boundary if it changes.
  const qsizetype max = MarkupBounds::MaxPreviewLength;
  // One character that takes two QChars: after max - 1 letters the limit falls between its halves,
  // after max - 2 it ends exactly on the limit.
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
  const struct {
    const char* name;
    QString text;
  } cases[] = {
      {"empty", QString()},
      {"short", QStringLiteral("  Hello \n\n world  ")},
      {"exactly the preview", QString(max, QLatin1Char('a'))},
      {"one past the preview", QString(max + 1, QLatin1Char('a'))},
      {"runs across the end", QString(max - 2, QLatin1Char('a')) + QStringLiteral(" \t\n  ") + QStringLiteral("bcd")},
      {"runs that collapse it under the preview", QStringLiteral("a    ").repeated(int(max / 2))},
      {"an emoji across the end", QString(max - 1, QLatin1Char('a')) + emoji + QStringLiteral("tail")},
      {"an emoji just before the end", QString(max - 2, QLatin1Char('a')) + emoji + QStringLiteral("tail")},
      {"megabytes of words", QStringLiteral("word \t ").repeated(200'000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The reference takes the slow way, collapsing everything before cutting. Raw length cannot
    // stand in for it: five characters per repeat shrink to two, so a text well over the limit can
    // end up within it.
    const QString whole = MarkupBounds::preview(LastTextMessageTextLabel::collapseWhitespace(c.text, nullptr));
    EXPECT_EQ(LastTextMessageTextLabel::collapsedPreview(c.text), whole);
  }
}

TEST(NavigationPaneConfigTest, IntercomTrafficTintsRedForMeOrangeForOthers) {
  using navigation_pane_impl::RoomItemUtil;
  constexpr qint64 kMe = 7;
  constexpr qint64 kOther = 8;
  struct Case {
    FlatSet<qint64> listening;
    FlatSet<qint64> talking;
    FlatSet<qint64> streaming;
    // A default QColor is invalid, which here means no tint.
    QColor expected;
  };
  const QList<Case> cases = {
      {{kMe, kOther}, {}, {}, QColor()},             // only listeners: no tint
      {{}, {kMe}, {}, QColor(255, 0, 0)},            // I talk
      {{}, {}, {kMe, kOther}, QColor(255, 0, 0)},    // I stream my camera among others
      {{kMe}, {kOther}, {}, QColor(255, 128, 0)},    // someone else talks
      {{}, {}, {kOther}, QColor(255, 128, 0)},       // someone else streams
  };
  for (const Case& c : cases) {
    // The fourth argument stays empty in every case, so no expected colour depends on it. The
    // third case holds both ids and still expects red: my own id outranks the others.
    const RoomIntercomSummary summary(1, c.listening, c.talking, {}, c.streaming);
    EXPECT_EQ(RoomItemUtil::indicatorColor(summary, kMe), c.expected);
  }
  // The tint goes over the current room's accent at alpha 50.
  QColor tint(255, 0, 0);
  tint.setAlpha(50);
  // The QColor constructor taking an RGB number ignores alpha, so the accent is opaque, with red
  // at 0x41.
  const QColor over = ColorUtil::combineColors(QColor(0x419FD9u), tint);
  // Only the direction is checked, not an exact blend, so rounding does not matter. The result has
  // to stay opaque although the tint is not.
  EXPECT_GT(over.red(), 0x41);
  EXPECT_EQ(over.alpha(), 255);
}

}  // namespace navigation_pane_config_test
