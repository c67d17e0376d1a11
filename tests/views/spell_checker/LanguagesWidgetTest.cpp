/*
 * Exercises the spell checker's language chooser, a clickable label that shows the current choice,
 * together with the list of check boxes that a click on it opens. The fixture fills a test folder
 * with two dictionaries, and a chooser accepts just the names found there, so the folder has to be
 * set up before a chooser is built. The list is also tested alone, fed with a map from language
 * name to chosen state, to check how its width decides the number of columns. The pop-up test
 * joins both halves: a toggle in the list changes the chooser at once and is announced by its
 * changed signal.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

#include "SpellCheckerTestSupport.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "support/Screenshot.h"
#include "views/spell_checker/impl/LanguagesListWidget.h"
#include "views/spell_checker/impl/LanguagesWidget.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace languages_widget_test {

using spell_checker_impl::LanguagesListWidget;
using spell_checker_impl::LanguagesWidget;

// Gives the list its input, with no language chosen. QMap sorts by key, so the order of the check
// boxes, and with it the expected cells, follows from the names and not from the order of
// insertion.
QMap<QString, bool> sevenLanguages() {
  QMap<QString, bool> languages;
  for (const char* name : {"English (USA)", "French", "German", "Hungarian", "Romanian", "Russian", "Spanish"}) {
    languages.insert(QString::fromLatin1(name), false);
  }
  return languages;
}

// The grid cell (row, column) of each check box, in name order.
QList<QPair<int, int>> cellsOf(LanguagesListWidget* list) {
  auto* grid = qobject_cast<QGridLayout*>(list->layout());
  QList<QPair<int, int>> cells;
  // With another kind of layout the result is empty, so a comparison with the expected cells fails
  // instead of the test crashing.
  if (!grid) return cells;
  for (MCheckBox* checkBox : list->checkBoxes()) {
    int row = -1;
    int column = -1;
    int rowSpan = 0;
    int columnSpan = 0;
    // QGridLayout finds positions by item index, not by widget, hence the indexOf() call. The
    // spans are required outputs that the result leaves out.
    grid->getItemPosition(grid->indexOf(checkBox), &row, &column, &rowSpan, &columnSpan);
    cells.append({row, column});
  }
  return cells;
}

// Every pop-up list of the application, wherever it is shown.
QList<LanguagesListWidget*> allLists() {
  QList<LanguagesListWidget*> lists;
  // allWidgets() also covers widgets in other top-level windows, which a search below the test's
  // host could miss.
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* list = qobject_cast<LanguagesListWidget*>(widget)) lists.append(list);
  }
  return lists;
}

class LanguagesWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The names are added out of alphabetical order, so a sorted choice cannot come from the order
    // of adding.
    m_folder.addHunspell("German");
    m_folder.addHunspell("English (USA)");
  }

  spell_checker_test::TestDictionariesFolder m_folder;
};

TEST_F(LanguagesWidgetTest, TheChoiceIsKeptInNameOrder) {
  LanguagesWidget chooser(nullptr, nullptr);
  // The label has no text until the first setSelectedLanguages() call; after that an empty choice
  // shows the prompt "Choose Languages".
  EXPECT_TRUE(chooser.label()->text().isEmpty());
  QSignalSpy changed(&chooser, &LanguagesWidget::changed);
  chooser.setSelectedLanguages({"German", "English (USA)"});
  EXPECT_EQ(chooser.selectedLanguages(), QList<QString>({"English (USA)", "German"}));
  EXPECT_EQ(chooser.label()->text(), QStringLiteral("English (USA), German"));
  EXPECT_EQ(chooser.currentDisplayText(), chooser.label()->text());
  EXPECT_TRUE(chooser.label()->isClickable());
  EXPECT_EQ(changed.count(), 1);

  // The rows run on one chooser and build on each other, so their order matters. "Klingon" has no
  // dictionary: it first empties the choice {"English (USA)", "German"}, which is one change. In
  // the last row the choice is already empty and "english (usa)" fails to match because of its
  // case, so nothing is announced.
  const struct {
    const char* name;
    QList<QString> names;
    QList<QString> selected;
    int announcements;
  } cases[] = {
      {"the same again", {"English (USA)", "German"}, {"English (USA)", "German"}, 0},
      {"one dropped", {"German"}, {"German"}, 1},
      {"one added", {"German", "English (USA)"}, {"English (USA)", "German"}, 1},
      {"an unknown one", {"Klingon"}, {}, 1},
      {"an unknown one again", {"Klingon", "english (usa)"}, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    changed.clear();
    chooser.setSelectedLanguages(c.names);
    EXPECT_EQ(chooser.selectedLanguages(), c.selected);
    EXPECT_EQ(changed.count(), c.announcements);
  }
  EXPECT_EQ(chooser.label()->text(), QStringLiteral("Choose Languages"));
}

TEST_F(LanguagesWidgetTest, WithoutDictionariesNothingCanBeChosen) {
  // Made after the fixture's folder and before the chooser, so the chooser finds no dictionaries
  // while this one is in place.
  spell_checker_test::TestDictionariesFolder empty;
  LanguagesWidget chooser(nullptr, nullptr);
  QSignalSpy changed(&chooser, &LanguagesWidget::changed);
  chooser.setSelectedLanguages({"English (USA)"});
  EXPECT_TRUE(chooser.selectedLanguages().isEmpty());
  // The prompt appears although the choice did not change and no signal was sent, so updating the
  // label does not depend on a change.
  EXPECT_EQ(chooser.label()->text(), QStringLiteral("Choose Languages"));
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(LanguagesWidgetTest, SevenLanguagesFillThreeColumnsTopToBottom) {
  LanguagesListWidget list(sevenLanguages(), nullptr);
  EXPECT_EQ(list.windowTitle(), QStringLiteral("Choose Languages"));
  list.resize(list.sizeHint());
  list.show();
  EXPECT_EQ(list.columnCount(), 3);
  // Seven names in three columns need 3 rows, 7 / 3 rounded up. The name at index i lands in row i
  // % 3 and column i / 3, so Spanish at index 6 stands alone at (0, 2).
  const QList<QPair<int, int>> expected = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}};
  EXPECT_EQ(cellsOf(&list), expected);
  QStringList captions;
  for (MCheckBox* checkBox : list.checkBoxes()) captions << checkBox->text();
  EXPECT_EQ(captions, QStringList(sevenLanguages().keys()));
  const DpiInfo dpi(&list);
  EXPECT_GE(list.checkBoxes().first()->minimumWidth(), dpi.dipToLogicalX(150));
  EXPECT_EQ(list.layout()->spacing(), dpi.dipToLogicalY(6));

  // Four languages in three columns need two rows and so two columns.
  QMap<QString, bool> four = sevenLanguages();
  while (four.size() > 4) four.erase(std::prev(four.end()));
  LanguagesListWidget fewer(four, nullptr);
  fewer.resize(fewer.sizeHint());
  fewer.show();
  const QList<QPair<int, int>> fewerCells = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  EXPECT_EQ(cellsOf(&fewer), fewerCells);
}

TEST_F(LanguagesWidgetTest, ANarrowerListTakesFewerColumnsButNeverLessThanOne) {
  LanguagesListWidget list(sevenLanguages(), nullptr);
  const QSize threeColumns = list.sizeHint();
  list.resize(threeColumns);
  list.show();
  ASSERT_EQ(list.columnCount(), 3);
  // One pixel less than the width for three columns is enough to drop to two.
  list.resize(threeColumns.width() - 1, threeColumns.height());
  EXPECT_EQ(list.columnCount(), 2);
  // The layout holds two columns now, so its minimum width is that of two; one pixel less forces a
  // single column. The height is doubled because the names now need more rows.
  list.resize(list.layout()->minimumSize().width() - 1, threeColumns.height() * 2);
  EXPECT_EQ(list.columnCount(), 1);
  // Read again after the resize, since the layout's minimum width has changed with the column
  // count.
  const int oneColumn = list.layout()->minimumSize().width();
  EXPECT_EQ(list.minimumWidth(), oneColumn);
  // The list's size hint stays that of three columns.
  EXPECT_EQ(list.sizeHint(), threeColumns);
}

TEST_F(LanguagesWidgetTest, ThePopUpChangesTheChoiceAtEveryToggle) {
  // Declared before the host, so it is destroyed after it, and the host never outlives the palette
  // set on it.
  auto palette = std::make_unique<MPalette>();
  QWidget host;
  palette->setInstanceOn(&host);
  auto* chooser = new LanguagesWidget(nullptr, &host);
  auto* box = new QVBoxLayout(&host);
  box->addWidget(chooser);
  box->addStretch(1);
  host.resize(600, 400);
  host.show();
  QApplication::setActiveWindow(&host);
  chooser->setSelectedLanguages({"English (USA)"});
  // Created after the first choice, so it counts only the toggles made in the pop-up.
  QSignalSpy changed(chooser, &LanguagesWidget::changed);

  QTest::mouseClick(chooser->label(), Qt::LeftButton, {}, QPoint(3, 3));
  QList<LanguagesListWidget*> lists = allLists();
  ASSERT_EQ(lists.size(), 1);
  LanguagesListWidget* list = lists.first();
  // Without an options window around the chooser, the list opens in a tool window of its own.
  EXPECT_NE(list->window(), &host);
  EXPECT_TRUE(qobject_cast<ToolWidget*>(list->parentWidget()->parentWidget()->parentWidget()));
  const QMap<QString, bool> offered = {{"English (USA)", true}, {"German", false}};
  EXPECT_EQ(list->languages(), offered);
  MCheckBox* german = list->checkBoxes().at(1);
  ASSERT_EQ(german->text(), QStringLiteral("German"));
  // The click falls near the left edge at half height, which stays inside the check box whatever
  // its width is.
  QTest::mouseClick(german, Qt::LeftButton, {}, QPoint(5, german->height() / 2));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(chooser->label()->text(), QStringLiteral("English (USA), German"));
  MCheckBox* english = list->checkBoxes().at(0);
  QTest::mouseClick(english, Qt::LeftButton, {}, QPoint(5, english->height() / 2));
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(chooser->selectedLanguages(), QList<QString>({"German"}));

  // Every click opens a pop-up of its own.
  QTest::mouseClick(chooser->label(), Qt::LeftButton, {}, QPoint(3, 3));
  lists = allLists();
  EXPECT_EQ(lists.size(), 2);
  // Both lists have a window of their own, so no window is deleted twice; each one takes the list
  // inside it along.
  for (LanguagesListWidget* each : lists) delete each->window();
}

}  // namespace languages_widget_test
