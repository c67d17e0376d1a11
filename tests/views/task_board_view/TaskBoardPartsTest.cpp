// The task board's section, the wrapping layout of the filter lists and the CSV file, each on its
// own without a server.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

#include "config/ConfigSections.h"
#include "config/Opts.h"
#include "core/internationalization/Tr.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "tests/views/task_board_view/TaskBoardTestSupport.h"
#include "views/task_board_view/impl/CsvExport.h"
#include "views/task_board_view/impl/TaskBoardConfig.h"
#include "views/task_board_view/impl/TaskBoardTexts.h"
#include "views/task_board_view/impl/VBoxWrappingLayout.h"

namespace task_board_parts_test {

using task_board_view_impl::CsvExporter;
using task_board_view_impl::IssueSortCriterion;
using task_board_view_impl::TaskBoardConfig;
using task_board_view_impl::VBoxWrappingLayout;

// --- The section

TEST(TaskBoardConfigTest, DefaultsRestrictNothingAndSortOldestFirst) {
  const TaskBoardConfig config;
  EXPECT_EQ(config.subKey(), QStringLiteral("TaskBoard"));
  EXPECT_EQ(config.className(), QStringLiteral("task_board_view_impl::TaskBoardConfig"));
  EXPECT_TRUE(config.m_selectedRoomIds.isEmpty());
  EXPECT_TRUE(config.m_selectedIssueStatuses.isEmpty());
  EXPECT_TRUE(config.m_selectedAssigneesUserIds.isEmpty());
  // Criterion 0 is ByCreationTime, which together with the ascending order puts the oldest issue
  // first.
  EXPECT_EQ(config.m_sortCriterion, 0);
  EXPECT_EQ(config.m_sortOrder, Qt::AscendingOrder);
  EXPECT_FALSE(config.m_isUnassignedIssuesSelected);
}

TEST(TaskBoardConfigTest, StoredFormsReadAsSetsAndWriteBackSorted) {
  struct Case {
    QString key;
    QString stored;
    QString writtenBack;
  };
  const QList<Case> cases = {
      {QStringLiteral("m_selectedIssueStatuses"), QStringLiteral("3,3,1"), QStringLiteral("1,3")},
      // 6 is no status: logged, read as Backlog.
      {QStringLiteral("m_selectedIssueStatuses"), QStringLiteral("6"), QStringLiteral("1")},
      {QStringLiteral("m_selectedIssueTypes"), QStringLiteral("7,2"), QStringLiteral("2,7")},
      {QStringLiteral("m_selectedPriorities"), QStringLiteral("5,0"), QStringLiteral("0,5")},
      {QStringLiteral("m_selectedRoomIds"), QStringLiteral("9,4,9"), QStringLiteral("4,9")},
      {QStringLiteral("m_selectedAssigneesUserIds"), QStringLiteral("30,10"), QStringLiteral("10,30")},
      // An order other than 1 is ascending; an unknown criterion is kept as stored.
      {QStringLiteral("m_sortOrder"), QStringLiteral("2"), QStringLiteral("0")},
      {QStringLiteral("m_sortOrder"), QStringLiteral("1"), QStringLiteral("1")},
      {QStringLiteral("m_sortCriterion"), QStringLiteral("9"), QStringLiteral("9")},
      {QStringLiteral("m_isUnassignedIssuesSelected"), QStringLiteral(" true "), QStringLiteral("TRUE")},
  };
  // Each value makes a full round trip: "3,3,1" is read into a set holding 1 and 3, and comes back
  // as "1,3". Duplicates vanish and the order becomes ascending, so the stored form depends only
  // on what is selected.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key.toStdString() + " = " + c.stored.toStdString());
    Opts opts;
    opts.putString(c.key, c.stored);
    TaskBoardConfig config;
    config.fromOpts(opts);
    // The fallback text makes a key that was not written fail the comparison instead of passing
    // for an empty value.
    EXPECT_EQ(config.toOpts().getString(c.key, QStringLiteral("<none>")), c.writtenBack);
  }
}

TEST(TaskBoardConfigTest, SectionsDifferingOnlyInStoredOrderAreEqual) {
  Opts first;
  first.putString(QStringLiteral("m_selectedReportersUserIds"), QStringLiteral("3,1,2"));
  Opts second;
  second.putString(QStringLiteral("m_selectedReportersUserIds"), QStringLiteral("1,2,3,3"));
  TaskBoardConfig a;
  a.fromOpts(first);
  TaskBoardConfig b;
  b.fromOpts(second);
  EXPECT_TRUE(a == b);
  // One differing flag is enough to make sections unequal, even with the same sets.
  b.m_isUnassignedIssuesSelected = true;
  EXPECT_FALSE(a == b);
}

TEST(TaskBoardConfigTest, MissingSectionGivesDefaults) {
  // The empty ConfigSections is destroyed at the end of this statement, while the reference is
  // used on the next one, so the default returned for a missing section must live elsewhere.
  const TaskBoardConfig& found = TaskBoardConfig::getFrom(ConfigSections());
  EXPECT_TRUE(found == TaskBoardConfig());
}

TEST(IssueSortCriterionTest, NamesTextsAndNumbers) {
  struct Case {
    int number;
    QString name;
    QString display;
  };
  const QList<Case> cases = {{0, "ByCreationTime", "By creation time"},
                             {1, "ByCreator", "By creator"},
                             {2, "ByAssignee", "By assignee"},
                             {3, "ByPriority", "By priority"},
                             {4, "ByIssueType", "By issue type"}};
  QList<IssueSortCriterion> all = IssueSortCriterion::allCriteria();
  ASSERT_EQ(all.size(), cases.size());
  // Ties the number, the name and the place in allCriteria() together: the list must stay in the
  // order of the numbers, since entry i is compared with the criterion made from number i.
  for (int i = 0; i < cases.size(); ++i) {
    const IssueSortCriterion criterion = IssueSortCriterion::fromInt(cases[i].number);
    EXPECT_EQ(criterion, all[i]);
    EXPECT_EQ(criterion.toString(), cases[i].name);
    EXPECT_EQ(criterion.displayString(), cases[i].display);
  }
  // Numbers just below and just above the valid 0 to 4 fall back to the creation time instead of
  // giving an invalid criterion.
  for (int outside : {-1, 5, 9}) EXPECT_EQ(IssueSortCriterion::fromInt(outside).value(), IssueSortCriterion::ByCreationTime);
  // The constructor, unlike fromInt(), keeps a value outside the enum, so both texts need an
  // answer for it.
  EXPECT_EQ(IssueSortCriterion(static_cast<IssueSortCriterion::Value>(9)).toString(), QStringLiteral("Unknown"));
  EXPECT_EQ(IssueSortCriterion(static_cast<IssueSortCriterion::Value>(9)).displayString(), QStringLiteral("--"));
}

// --- The wrapping layout

class FixedSizeWidget : public QWidget {
 public:
  FixedSizeWidget(QSize size, QWidget* parent) : QWidget(parent), m_size(size) {}
  // A fixed hint keeps the expected geometry independent of style and font.
  QSize sizeHint() const override { return m_size; }

 private:
  QSize m_size;
};

// The host owns the layout and the widgets as their Qt parent, so the tests delete neither. The
// widgets list keeps them in the order they were added, so widgets[2] is the third item.
class WrappingLayoutTest : public ::testing::Test {
 protected:
  // At 72 logical DPI one dip is one pixel; the offscreen screen may report another DPI, so the
  // tests use no dip lengths other than 0.
  VBoxWrappingLayout* makeLayout(bool singleColumn, const QList<QSize>& sizes) {
    // Giving the host as parent installs the layout on it. A widget can have only one layout, so
    // makeLayout() is meant to be called once per test.
    auto* layout = new VBoxWrappingLayout(singleColumn, 0, 0, &host);
    // The style's default margins would otherwise be added to each expected size.
    layout->setContentsMargins(0, 0, 0, 0);
    for (const QSize& size : sizes) {
      auto* widget = new FixedSizeWidget(size, &host);
      widgets << widget;
      layout->addWidget(widget);
    }
    return layout;
  }
  QWidget host;
  QList<QWidget*> widgets;
};

TEST_F(WrappingLayoutTest, EmptyLayoutMeasuresNothing) {
  VBoxWrappingLayout* layout = makeLayout(false, {});
  EXPECT_EQ(layout->sizeHint(), QSize(0, 0));
  EXPECT_EQ(layout->minimumSize(), QSize(0, 0));
  EXPECT_EQ(layout->heightForWidth(100), 0);
  // Nothing to compare here: the point is that placing zero items works without a column to divide
  // by or fill.
  layout->setGeometry(QRect(0, 0, 100, 100));
}

TEST_F(WrappingLayoutTest, ColumnsFillGreedilyAgainstTheTargetHeight) {
  struct Case {
    int itemCount;
    QList<QSize> expectedArrangements;
  };
  // Three items of 20: target 30 for two columns; the second ends 10 past it (not more than half
  // its height) and stays, the third opens column two. Four items: two and two.
  const QList<Case> cases = {
      {3, {QSize(50, 60), QSize(100, 40), QSize(150, 20)}},
      {4, {QSize(50, 80), QSize(100, 40), QSize(150, 40), QSize(200, 20)}},
  };
  // Entry i of the expected list is the size with i + 1 columns. Four items of 20 in three columns
  // still measure 40, because one column has to take two of them; only the fourth column brings
  // the height down to 20.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemCount);
    QWidget local;
    // A fresh host for each case, since the layout of the previous one stays installed on its
    // widget.
    auto* layout = new VBoxWrappingLayout(false, 0, 0, &local);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < c.itemCount; ++i) layout->addWidget(new FixedSizeWidget(QSize(50, 20), &local));
    EXPECT_EQ(layout->heightHintsForWidths(), c.expectedArrangements);
  }
}

TEST_F(WrappingLayoutTest, WithAMaximumOfFourAndTwoItemsTwoArrangementsExist) {
  VBoxWrappingLayout* layout = makeLayout(false, {QSize(40, 10), QSize(40, 10)});
  // More columns than items would leave a column empty, so the list stops at two although up to
  // four columns are allowed: 40 x 20 and 80 x 10.
  EXPECT_EQ(layout->heightHintsForWidths().size(), 2);
}

TEST_F(WrappingLayoutTest, HeightForWidthWalksToTheWidestArrangementThatFits) {
  // One column 100 x 200, two 210 x 100 (100 + 10 + 100), three 320 x 80 ... built from items.
  VBoxWrappingLayout* layout = makeLayout(false, {QSize(100, 40), QSize(100, 40), QSize(100, 40), QSize(100, 40),
                                                  QSize(100, 40)});
  // With no spacing the arrangements are 100, 200, 300 and so on wide, one item width for each
  // column.
  layout->setColumnSpacingInDip(0);
  const QList<QSize> sizes = layout->heightHintsForWidths();
  ASSERT_GE(sizes.size(), 3);
  // 205 has room for two columns but not for the 300 that three need, so the height is that of the
  // two-column arrangement.
  EXPECT_EQ(layout->heightForWidth(sizes[1].width() + 5), sizes[1].height());
  // Narrower than even one column: the single-column arrangement is used as the fallback, not a
  // height of 0.
  EXPECT_EQ(layout->heightForWidth(10), sizes[0].height());
  EXPECT_EQ(layout->heightForWidth(100000), sizes.last().height());
  EXPECT_EQ(layout->minimumHeightForWidth(sizes[1].width()), sizes[1].height());
  EXPECT_EQ(layout->sizeHint(), sizes.last());
  // The minimum combines the width of the narrowest arrangement with the height of the widest one.
  // No single arrangement here has both, so a height for a given width has to come from
  // heightForWidth().
  EXPECT_EQ(layout->minimumSize(), QSize(sizes.first().width(), sizes.last().height()));
}

TEST_F(WrappingLayoutTest, ColumnsStretchInProportionToTheirNaturalWidths) {
  // Two columns of natural widths 100 and 50 placed into 310 (spacing 0): 206 and 104.
  VBoxWrappingLayout* layout = makeLayout(false, {QSize(100, 20), QSize(50, 20)});
  layout->setMaxColumnCount(2);
  // The first column's share is 310 * 100 / 150 = 206.67, cut to 206. The last column takes what
  // is left, 104 rather than its own rounded-down 103, so the columns fill the width without a gap
  // of one pixel.
  layout->setGeometry(QRect(0, 0, 310, 20));
  EXPECT_EQ(widgets[0]->geometry(), QRect(0, 0, 206, 20));
  EXPECT_EQ(widgets[1]->geometry(), QRect(206, 0, 104, 20));
}

TEST_F(WrappingLayoutTest, SingleColumnModeUsesOneColumnAtEveryWidth) {
  VBoxWrappingLayout* layout = makeLayout(true, {QSize(30, 10), QSize(30, 10), QSize(30, 10)});
  EXPECT_EQ(layout->heightHintsForWidths(), QList<QSize>{QSize(30, 30)});
  // The answer stays 30 even at width 10, below the items' own 30, and at 1000, where several
  // columns would fit.
  for (int width : {10, 100, 1000}) EXPECT_EQ(layout->heightForWidth(width), 30);
  layout->setGeometry(QRect(0, 0, 1000, 30));
  // The only column gets the whole width, and the third item starts below two items of 10.
  EXPECT_EQ(widgets[2]->geometry(), QRect(0, 20, 1000, 10));
}

TEST_F(WrappingLayoutTest, HiddenWidgetKeepsItsSlot) {
  VBoxWrappingLayout* layout = makeLayout(true, {QSize(30, 10), QSize(30, 10), QSize(30, 10)});
  // The host is shown first so that its children really are visible; hiding the middle one is then
  // a true change of state.
  host.show();
  widgets[1]->hide();
  // Lets the layout take in the hidden state before the geometry is set by hand.
  layout->activate();
  layout->setGeometry(QRect(0, 0, 30, 30));
  // The third item stays at 20, not 10: the hidden one still takes its 10 pixels, so the items
  // below do not jump. The unfiltered hint counts it too, giving 30 in height.
  EXPECT_EQ(widgets[2]->geometry().top(), 20);
  EXPECT_EQ(layout->unfilteredSizeHint(), QSize(30, 30));
}

TEST_F(WrappingLayoutTest, SettersClampAndTheConstructorDoesNot) {
  QWidget local;
  // The constructor stores the negative values as given; only the setters below raise spacings to
  // at least 0 and the column count to at least 1.
  VBoxWrappingLayout layout(false, -3, -4, nullptr);
  EXPECT_EQ(layout.verticalSpacingInDip(), -3);
  EXPECT_EQ(layout.columnSpacingInDip(), -4);
  layout.setMaxColumnCount(0);
  layout.setVerticalSpacingInDip(-5);
  layout.setColumnSpacingInDip(-1);
  EXPECT_EQ(layout.maxColumnCount(), 1);
  EXPECT_EQ(layout.verticalSpacingInDip(), 0);
  EXPECT_EQ(layout.columnSpacingInDip(), 0);
  // Belonging to no widget, it measures nothing.
  EXPECT_EQ(layout.sizeHint(), QSize(0, 0));
  // An index outside the items gives null from both calls, which is how Qt's usual loops over a
  // layout's items know where to end.
  EXPECT_EQ(layout.itemAt(3), nullptr);
  EXPECT_EQ(layout.takeAt(-1), nullptr);
}

TEST_F(WrappingLayoutTest, SpacingAtTheTopOrEndOfAColumnGetsNoPlace) {
  QWidget local;
  auto* layout = new VBoxWrappingLayout(false, 0, 0, &local);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMaxColumnCount(2);
  // The spacer is an item ahead of both widgets, so it must neither count as a column entry of its
  // own nor push the first widget down.
  layout->addSpacing(0);  // zero height: takes no place at all
  auto* a = new FixedSizeWidget(QSize(40, 20), &local);
  auto* b = new FixedSizeWidget(QSize(40, 20), &local);
  layout->addWidget(a);
  layout->addWidget(b);
  layout->setGeometry(QRect(0, 0, 80, 20));
  EXPECT_EQ(a->geometry(), QRect(0, 0, 40, 20));
  // The second widget also starts at the top: two columns of 40 fill the width of 80 exactly, with
  // one widget in each.
  EXPECT_EQ(b->geometry(), QRect(40, 0, 40, 20));
}

// --- CSV

TextMessage issueMessage(qint64 id, qint64 author, qint64 roomId, const QString& text, IssueType type,
                         IssueStatus status, TextMessagePriority priority, const FlatSet<qint64>& assignees,
                         qint64 createdUtcMillis) {
  // Only the properties the export shows are set. The one creation time is passed for both time
  // arguments of the message.
  TextMessageProperties properties;
  properties.setIssueType(type);
  properties.setIssueStatus(status);
  properties.setPriority(priority);
  properties.setIssueAssignees(assignees);
  return TextMessage(id, author, roomId, 0, TextMessageType::Issue, TextMarkupType::TextPlain, text, properties,
                     createdUtcMillis, createdUtcMillis);
}

TEST(CsvExportTest, QuotingRuleAndFormulaGuard) {
  struct Case {
    QString field;
    QByteArray written;
  };
  const QList<Case> cases = {
      {"plain", "plain"},
      {"  spaced  ", "  spaced  "},
      {"a,b", "\"a,b\""},
      {"semi;colon", "\"semi;colon\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {"", ""},
      // A spreadsheet would run these as formulas: an apostrophe makes them text.
      {"=1+2", "'=1+2"},
      {"+49 30", "'+49 30"},
      {"-x", "'-x"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tTab", "'\tTab"},
      {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
      {"Ünïcödé", "Ünïcödé"},
  };
  // Comma, semicolon, double quote, CR and LF each cause quoting, and quotes inside are doubled;
  // outer spaces are kept without it. The formula guard looks at the first character only and
  // comes before the quoting, so in the HYPERLINK case the apostrophe stands inside the quotes,
  // where a reader of the CSV sees it as part of the field.
  for (const Case& c : cases) {
    EXPECT_EQ(CsvExporter::toCsvAcceptableUtf8(c.field), c.written) << c.field.toStdString();
  }
}

TEST(CsvExportTest, HeaderTitlesNeedNoQuotingInAnyLanguage) {
  // The display language is shared by the whole process, so it is put back at the end for the
  // tests that follow.
  const Tr::LanguageId before = Tr::displayLanguage();
  for (Tr::LanguageId language : Tr::allLanguageIds()) {
    Tr::setDisplayLanguage(language);
    // The bytes are taken directly from csvBytes() without running the export, so no file path is
    // needed.
    const CsvExporter exporter(QString(), {}, {}, {});
    const QByteArray bytes = exporter.csvBytes();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // Cuts off the 3 bytes of the UTF-8 byte order mark in front and the 2 bytes of CR LF at the
    // end, 5 in all. With no messages, the rest is exactly the header line.
    const QByteArray header = bytes.mid(3, bytes.size() - 5);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Nine titles have eight commas between them; a comma within a translated title would raise
    // the count.
    EXPECT_EQ(header.count(','), 8) << Tr::toLanguageCode(language).toStdString();
    EXPECT_FALSE(header.contains(';') || header.contains('"') || header.contains('\n') || header.contains('\r'))
        << Tr::toLanguageCode(language).toStdString();
  }
  Tr::setDisplayLanguage(before);
}

class CsvFileTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }

  std::unique_ptr<CsvExporter> makeExporter(const QString& path) {
    // Each message covers several rules at once: the first needs quoting for text, room and
    // assignees, the second has guarded fields and no assignee, and the third uses a room and
    // users that the name tables lack.
    const QList<TextMessage> messages = {
        issueMessage(11, 1, 100, QStringLiteral("Fix, \"now\";\nplease"), IssueType::Bug, IssueStatus::Backlog,
                     TextMessagePriority::Blocker, {2, 1}, created),
        issueMessage(12, 3, 200, QStringLiteral("=cmd|' /C calc'!A0"), IssueType::Task, IssueStatus::ToDo,
                     TextMessagePriority::Trivial, {}, created),
        issueMessage(13, 99, 300, QStringLiteral("  spaced  "), IssueType::FeatureRequest, IssueStatus::Done,
                     TextMessagePriority::Normal, {77}, created),
    };
    // Room 300 and the users 99 and 77 are left out on purpose, so that the export has to fall
    // back to the id in braces, as in "{300}".
    const QHash<long long, QString> rooms = {{100, QStringLiteral("Team, A")}, {200, QStringLiteral("@ops")}};
    const QHash<long long, QString> users = {
        {1, QStringLiteral("Ann")}, {2, QStringLiteral("Bo \"B\"")}, {3, QStringLiteral("-carl")}};
    return std::make_unique<CsvExporter>(path, messages, rooms, users);
  }

  QByteArray createdField() const {
    // The text depends on the time zone and locale of the machine running the test, so it is
    // computed here instead of being written out. It goes through the same quoting, since a short
    // date format may contain a comma.
    const QString text = QLocale::system().toString(QDateTime::fromMSecsSinceEpoch(created, Qt::UTC).toLocalTime(),
                                                    QLocale::ShortFormat);
    return CsvExporter::toCsvAcceptableUtf8(text);
  }

  QTemporaryDir dir;
  // A fixed instant keeps the created column the same in each row.
  const qint64 created = 1'760'000'000'000LL;
};

TEST_F(CsvFileTest, BytesEqualTheExpectedFileInGerman) {
  const Tr::LanguageId before = Tr::displayLanguage();
  Tr::setDisplayLanguage(Tr::German);
  const QString path = dir.filePath(QStringLiteral("issues.csv"));
  makeExporter(path)->runMonitored();
  Tr::setDisplayLanguage(before);

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray actual = file.readAll();
  // German is set again because displayName() is evaluated while the expected bytes are built, and
  // the names must match those written by the export.
  Tr::setDisplayLanguage(Tr::German);
  auto name = [](const auto& value) { return CsvExporter::toCsvAcceptableUtf8(value.displayName()); };
  const QByteArray c = createdField();
  // Assignee names are joined with commas first and quoted as one field after that, so Ann and Bo
  // "B" share one pair of quotes with Bo's own quotes doubled. An empty assignee list leaves
  // nothing between two commas. The guard also covers names, as in '@ops and '-carl, not only the
  // message text.
  const QByteArray expected =
      QByteArray("\xEF\xBB\xBF") + "Ticket #,Raum,Ersteller,Erstellt,Typ,Status,Priorität,Bearbeiter,Text\r\n" +
      "11,\"Team, A\",Ann," + c + "," + name(IssueType(IssueType::Bug)) + "," +
      name(IssueStatus(IssueStatus::Backlog)) + ",Blocker,\"Ann,Bo \"\"B\"\"\",\"Fix, \"\"now\"\";\nplease\"\r\n" +
      "12,'@ops,'-carl," + c + "," + name(IssueType(IssueType::Task)) + "," + name(IssueStatus(IssueStatus::ToDo)) +
      ",Trivial,,'=cmd|' /C calc'!A0\r\n" +
      "13,{300},{99}," + c + "," + name(IssueType(IssueType::FeatureRequest)) + "," +
      name(IssueStatus(IssueStatus::Done)) + ",Normal,{77},  spaced  \r\n";
  Tr::setDisplayLanguage(before);
  EXPECT_EQ(actual, expected);

  QList<QStringList> records;
  // Reads the file back with a separate CSV reader, after skipping the byte order mark. This shows
  // that the quoting can be undone and not just that the bytes match.
  ASSERT_TRUE(task_board_test::readStrictCsv(actual.mid(3), &records)) << actual.toStdString();
  // The header and three issues: the line break inside the first issue's text must not start a
  // fifth record.
  ASSERT_EQ(records.size(), 4);
  for (const QStringList& record : records) EXPECT_EQ(record.size(), 9);
  EXPECT_EQ(records[1][1], QStringLiteral("Team, A"));
  EXPECT_EQ(records[1][7], QStringLiteral("Ann,Bo \"B\""));
  EXPECT_EQ(records[1][8], QStringLiteral("Fix, \"now\";\nplease"));
  EXPECT_EQ(records[2][7], QString());
  EXPECT_EQ(records[3][8], QStringLiteral("  spaced  "));
}

TEST_F(CsvFileTest, NoIssueWritesTheHeaderOnly) {
  const QString path = dir.filePath(QStringLiteral("empty.csv"));
  CsvExporter exporter(path, {}, {}, {});
  exporter.runMonitored();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // These are the English titles, so the test relies on the display language being English again
  // after the tests that switch it.
  EXPECT_EQ(file.readAll(),
            QByteArray("\xEF\xBB\xBF") + "Issue #,Room,Creator,Created,Type,Status,Priority,Assignees,Text\r\n");
}

TEST_F(CsvFileTest, AnExistingFileIsReplacedWholeAndAFailedExportLeavesItAndTellsTheHandler) {
  const QString path = dir.filePath(QStringLiteral("old.csv"));
  {
    // The block closes the old file, and so flushes its bytes, before the export writes to the
    // same path.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5000, 'x'));
  }
  makeExporter(path)->runMonitored();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray content = file.readAll();
  // The new content is far shorter than the old 5000 bytes, so writing over the start without
  // cutting the rest off would leave a long run of x behind.
  EXPECT_FALSE(content.contains(QByteArray(20, 'x')));
  EXPECT_LT(content.size(), 5000);
  EXPECT_TRUE(content.startsWith("\xEF\xBB\xBF"));
  file.close();

  // A folder that does not exist: nothing written, the handler hears of it.
  QString failedPath;
  // The parent folder does not exist and the export does not create it, so the file cannot be
  // opened for writing.
  CsvExporter failing(dir.filePath(QStringLiteral("missing/dir/issues.csv")), {}, {}, {});
  // The handler writes into a local variable that is compared right after runMonitored(), so it
  // has to be called before that returns, and with the path exactly as given to the exporter.
  failing.setFailureHandler([&](const QString& p) { failedPath = p; });
  failing.runMonitored();
  EXPECT_EQ(failedPath, dir.filePath(QStringLiteral("missing/dir/issues.csv")));
  EXPECT_FALSE(QFile::exists(failedPath));
}

}  // namespace task_board_parts_test
