// The message search against a profile logged in to the protocol peer: the search bar's typing
// delay, scopes and stored phrase, walking hits across rooms in both directions with wrap-around,
// the split scheme's deferred first hit, the room search results bar, and hits painted in the
// messages of a shown history; a search of many rooms a turn's share of messages at a time, every
// hit counted, with the clear button there while it runs.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>

#include "core/time/GreenTimer.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "engine/TextMessageEngine.h"
#include "look/MPalette.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "model/RoomSelector.h"
#include "model/TextMessageSearch.h"
#include "model/TextMessageSearchTypes.h"
#include "model_types/DiscussionChart.h"
#include "model_types/Room.h"
#include "support/QtGuiPrinters.h"
#include "support/Screenshot.h"
#include "tests/views/text_message_pane/HistoryPaneTestSupport.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ShowRoomWidgetSpec.h"
#include "view_util/UiSchemeType.h"
#include "views/search_view_kit/RoomSearchResultsWidget.h"
#include "views/search_view_kit/SearchViewKitSlots.h"
#include "views/search_view_kit/SearchWidget.h"
#include "views/search_view_kit/impl/SearchConfig.h"
#include "views/search_view_kit/impl/SearchHelper.h"
#include "views/search_view_kit/impl/SearchOptionsWidget.h"
#include "views/search_view_kit/impl/SearchTextLineEdit.h"
#include "views/search_view_kit/impl/SearchWidgetImpl.h"
#include "views/select_rooms_widget/SelectRoomsDialog.h"
#include "views/select_rooms_widget/SelectRoomsWidget.h"
#include "views/text_message_widget/impl/TextDocumentWidgets.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"
#include "widgets/common/MScrollBar.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton_bar/MButtonBar.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/progress_indicators/ProgressSpinner.h"

namespace search_peer_test {

using search_view_kit_impl::SearchConfig;
using search_view_kit_impl::SearchHelper;
using search_view_kit_impl::SearchOptionsWidget;
using search_view_kit_impl::SearchWidgetImpl;
using view_util_test::nextTurns;

// Group rooms, newest activity first: two hits in the first, none in the second, three in the third.
constexpr qint64 kFirstRoom = 711;
constexpr qint64 kEmptyRoom = 712;
constexpr qint64 kThirdRoom = 713;
// Older still; its messages hold "pin" and never "needle".
constexpr qint64 kPinRoom = 714;

class SearchPeerTest : public history_pane_test::HistoryPaneFixture {
 protected:
  void SetUp() override {
    HistoryPaneFixture::SetUp();
    ApplicationConfig::global()->registerProfileConfigSection(MainWidgetUiConfig());
    ApplicationConfig::global()->registerProfileConfigSection(SearchConfig());
    MainWidgetUiConfig().saveTo(view_util_test::testProfile());
    SearchConfig().saveTo(view_util_test::testProfile());
    PeerStore& store = peer->store();
    const qint64 hour = 3'600'000;
    const qint64 base = UtcClock::nowMillis() - 48 * hour;
    // Made before any of their messages, so that the pile is ordered by the messages alone: rooms
    // made now would sort by the millisecond each was made in.
    for (qint64 roomId : {kFirstRoom, kEmptyRoom, kThirdRoom, kPinRoom}) {
      const Room room = store.addRoom(roomId, QStringLiteral("Room %1").arg(roomId), true, {kAlice, kBob});
      store.putRoom(Room(room.roomId(), room.roomType(), room.roomName(), room.properties(), base - 4 * hour,
                         room.lastModifiedUtcMillis()));
    }
    seed(7101, kBob, base + 50 * 60'000, QStringLiteral("needle one"), false, kFirstRoom);
    seed(7102, kBob, base + 60 * 60'000, QStringLiteral("needle two"), false, kFirstRoom);
    seed(7201, kBob, base + 40 * 60'000, QStringLiteral("only hay"), false, kEmptyRoom);
    seed(7301, kBob, base + 10 * 60'000, QStringLiteral("needle a"), false, kThirdRoom);
    seed(7302, kBob, base + 20 * 60'000, QStringLiteral("needle b"), false, kThirdRoom);
    seed(7303, kBob, base + 30 * 60'000, QStringLiteral("needle c"), false, kThirdRoom);
    seed(7401, kBob, base - 3 * hour, QStringLiteral("pin and pin"), false, kPinRoom);
    seed(7402, kBob, base - 2 * hour, QString::fromUtf8("hi \xF0\x9F\x98\x80 pin"), false, kPinRoom);
    seed(7403, kBob, base - 1 * hour, QStringLiteral("no match here"), false, kPinRoom);
    seed(7404, kBob, base - 30 * 60'000, QStringLiteral("pin"), false, kPinRoom, 0, TextMessageType::Meeting);
    seedMore(base);
    startAndLogin();
    clock = std::make_unique<ManualUtcClock>(UtcClock::nowMillis());
    QObject::connect(stack->viewContext, &ViewContext::showRoomWidgetRequested, stack->viewContext,
            [this](const ShowRoomWidgetSpec& roomToShow) { shown.append(roomToShow); });
  }

  void TearDown() override {
    delete bar.data();
    nextTurns();
    SearchViewKitSlots::instance() = SearchViewKitSlots();
    clock.reset();
    HistoryPaneFixture::TearDown();
  }

  SearchWidgetImpl* openBar() {
    bar = static_cast<SearchWidgetImpl*>(SearchWidget::createImpl(stack->viewContext, stack->mainWidget()));
    bar->setGeometry(0, 0, 300, 80);
    bar->show();
    nextTurns();
    return bar;
  }

  // One master tick of the coalesced timers on the test's clock.
  void tick(qint64 millis = GreenTimerContext::kMasterIntervalMillis) {
    clock->advance(millis);
    GreenTimerContext::instanceForCurrentThread()->onService();
  }
  // Ticks until no room is being searched any more.
  void searchToEnd() {
    for (int round = 0; round < 40; ++round) {
      tick();
      bool busy = bar && bar->searchHelper()->isProcessing();
      for (CRoom* room : stack->model()->roomPool()->rooms()) busy = busy || room->textMessageSearch()->isSearching();
      if (!busy) return;
    }
    ADD_FAILURE() << "the search did not end";
  }

  TextMessageSearch* searchOf(qint64 roomId) const {
    return stack->model()->roomPool()->getOrCreateCRoom(roomId)->textMessageSearch();
  }
  QString matchInfo() const { return bar->lineEdit()->currentMatchInfo(); }
  qint64 lastShownMessage() const { return shown.isEmpty() ? -1 : shown.last().m_textMessageIdToScrollTo; }

  void searchFor(const QString& phrase) {
    bar->lineEdit()->setText(phrase);
    QTest::keyClick(bar->lineEdit(), Qt::Key_Return);
    searchToEnd();
  }

  // For a fixture that needs more messages than the rooms above hold.
  virtual void seedMore(qint64 base) { Q_UNUSED(base); }

  std::unique_ptr<ManualUtcClock> clock;
  QPointer<SearchWidgetImpl> bar;
  QList<ShowRoomWidgetSpec> shown;
};

TEST_F(SearchPeerTest, HitsAreWalkedNewestToOldestAcrossRoomsWithWrapAround) {
  openBar();
  // A turn's share of two messages: the first room's.
  bar->searchHelper()->setMessagesPerTurn(2);
  bar->lineEdit()->setText(QStringLiteral("needle"));
  QTest::keyClick(bar->lineEdit(), Qt::Key_Return);
  EXPECT_TRUE(bar->searchHelper()->isProcessing());
  EXPECT_NE(dynamic_cast<ProgressSpinner*>(bar->lineEdit()->trailingWidget()), nullptr);
  // Rooms are searched down the pile, a turn's share of messages at a time: the first room with
  // hits has its newest hit made current and, in the single scheme, shown at once, before the
  // later rooms are done.
  for (int round = 0; round < 10 && bar->searchHelper()->currentRoomId() == -1; ++round) tick();
  EXPECT_EQ(matchInfo(), QStringLiteral("1/2"));
  EXPECT_EQ(bar->searchHelper()->currentRoomId(), kFirstRoom);
  EXPECT_TRUE(bar->searchHelper()->queuedRoomIds().contains(kThirdRoom));
  ASSERT_EQ(lastShownMessage(), 7102);
  EXPECT_EQ(shown.last().m_textMessageTextPosition, 0);
  searchToEnd();
  EXPECT_EQ(matchInfo(), QStringLiteral("1/5"));
  EXPECT_FALSE(bar->searchHelper()->isProcessing());
  EXPECT_NE(qobject_cast<MButton*>(bar->lineEdit()->trailingWidget()), nullptr);
  EXPECT_EQ(stack->model()->roomPool()->roomsSearchPhrase(), QStringLiteral("needle"));
  writeScreenshot(bar.data(), QStringLiteral("search_bar_with_hits"));

  struct Step {
    MButton* button;
    const char* info;
    qint64 shownMessage;
    qint64 currentRoom;
  };
  MButton* older = bar->prevButton();
  MButton* newer = bar->nextButton();
  const QList<Step> steps = {
      {older, "2/5", 7101, kFirstRoom}, {older, "3/5", 7303, kThirdRoom}, {older, "4/5", 7302, kThirdRoom},
      {older, "5/5", 7301, kThirdRoom}, {older, "1/5", 7102, kFirstRoom}, {newer, "5/5", 7301, kThirdRoom},
      {newer, "4/5", 7302, kThirdRoom}, {newer, "3/5", 7303, kThirdRoom}, {newer, "2/5", 7101, kFirstRoom},
  };
  for (const Step& step : steps) {
    QTest::mouseClick(step.button, Qt::LeftButton);
    EXPECT_EQ(matchInfo(), QString::fromLatin1(step.info));
    EXPECT_EQ(lastShownMessage(), step.shownMessage) << step.info;
    EXPECT_EQ(bar->searchHelper()->currentRoomId(), step.currentRoom) << step.info;
    // Only one room holds a current hit at a time.
    const qint64 otherRoom = step.currentRoom == kFirstRoom ? kThirdRoom : kFirstRoom;
    EXPECT_EQ(searchOf(otherRoom)->currentSearchResultIndex(), -1) << step.info;
  }
}

TEST_F(SearchPeerTest, EndingASearchIsOneChangeOfTheBarAndAnnouncesOnlyTheRoomsThatHadHits) {
  openBar();
  searchFor(QStringLiteral("needle"));
  ASSERT_EQ(matchInfo(), QStringLiteral("1/5"));
  const int roomsSearched = int(stack->model()->roomPool()->rooms().size());
  ASSERT_GE(roomsSearched, 4);
  QSignalSpy barChanges(bar->searchHelper(), &SearchHelper::searchResultsChanged);
  QList<qint64> announcedRooms;
  const QObject listener;
  QObject::connect(stack->model(), &Model::modelEvent, &listener, [&](const ModelEvent& event) {
    if (event.type() == ModelEventType::TextMessageSearchChanged)
      announcedRooms.append(static_cast<const TextMessageSearchChangedModelEvent&>(event).m_roomId);
  });

  bar->lineEdit()->clear();
  tick();
  EXPECT_TRUE(stack->model()->roomPool()->roomsSearchPhrase().isEmpty());
  EXPECT_EQ(barChanges.count(), 1);
  std::sort(announcedRooms.begin(), announcedRooms.end());
  EXPECT_EQ(announcedRooms, (QList<qint64>{kFirstRoom, kThirdRoom}));
  for (CRoom* room : stack->model()->roomPool()->rooms()) {
    EXPECT_EQ(room->textMessageSearch()->searchResultsCount(), 0) << room->roomId();
    EXPECT_EQ(room->textMessageSearch()->currentSearchResultIndex(), -1) << room->roomId();
  }

  // The rooms left as they were are searched again like the others.
  searchFor(QStringLiteral("needle"));
  EXPECT_EQ(matchInfo(), QStringLiteral("1/5"));
}

TEST_F(SearchPeerTest, TypingWaitsForThreeCharactersAndAPauseAndThePhraseIsStored) {
  openBar();
  QTest::keyClicks(bar->lineEdit(), QStringLiteral("ne"));
  EXPECT_FALSE(bar->timer()->isActive());
  QTest::keyClicks(bar->lineEdit(), QStringLiteral("e"));
  ASSERT_TRUE(bar->timer()->isActive());
  tick(1'400);
  EXPECT_TRUE(stack->model()->roomPool()->roomsSearchPhrase().isEmpty());
  tick(200);
  EXPECT_EQ(stack->model()->roomPool()->roomsSearchPhrase(), QStringLiteral("nee"));
  EXPECT_EQ(SearchConfig::getFrom(stack->viewContext->profile()).m_searchPhrase, QStringLiteral("nee"));
  searchToEnd();
  EXPECT_EQ(matchInfo(), QStringLiteral("1/5"));

  // Return searches at once, one character too.
  bar->lineEdit()->setText(QStringLiteral("o"));
  EXPECT_FALSE(bar->timer()->isActive());
  QTest::keyClick(bar->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(stack->model()->roomPool()->roomsSearchPhrase(), QStringLiteral("o"));

  // Clearing ends the search on the next tick and stores the empty phrase.
  bar->lineEdit()->setText(QStringLiteral("needle"));
  QTest::keyClick(bar->lineEdit(), Qt::Key_Return);
  searchToEnd();
  bar->lineEdit()->clear();
  tick();
  EXPECT_TRUE(stack->model()->roomPool()->roomsSearchPhrase().isEmpty());
  EXPECT_EQ(searchOf(kFirstRoom)->searchResultsCount(), 0);
  EXPECT_EQ(SearchConfig::getFrom(stack->viewContext->profile()).m_searchPhrase, QString());
  EXPECT_EQ(matchInfo(), QStringLiteral("0/0"));
}

TEST_F(SearchPeerTest, ReopeningShowsTheStoredPhraseWithoutSearchingAndEscapeEndsTheSearch) {
  openBar();
  searchFor(QStringLiteral("  needle "));
  EXPECT_EQ(SearchConfig::getFrom(stack->viewContext->profile()).m_searchPhrase, QStringLiteral("needle"));
  delete bar.data();
  EXPECT_TRUE(stack->model()->roomPool()->roomsSearchPhrase().isEmpty());
  EXPECT_EQ(searchOf(kThirdRoom)->searchResultsCount(), 0);

  openBar();
  EXPECT_EQ(bar->lineEdit()->text(), QStringLiteral("needle"));
  EXPECT_TRUE(bar->lineEdit()->hasFocus());
  EXPECT_FALSE(bar->timer()->isActive());
  tick(2'000);
  EXPECT_TRUE(stack->model()->roomPool()->roomsSearchPhrase().isEmpty());

  QTest::keyClick(bar->lineEdit(), Qt::Key_Return);
  searchToEnd();
  ASSERT_EQ(searchOf(kThirdRoom)->searchResultsCount(), 3);
  QTest::keyClick(bar->lineEdit(), Qt::Key_Escape);
  nextTurns();
  EXPECT_TRUE(bar.isNull());
  EXPECT_TRUE(stack->model()->roomPool()->roomsSearchPhrase().isEmpty());
  for (qint64 roomId : {kFirstRoom, kThirdRoom}) EXPECT_EQ(searchOf(roomId)->searchResultsCount(), 0);
}

TEST_F(SearchPeerTest, ScopesSearchTheCurrentOrTheSelectedRoomsOnly) {
  openBar();
  // Without the room selection, its scope is not offered.
  QStringList texts;
  for (MButton* button : bar->optionsWidget()->buttonBar()->buttons()) texts << button->text();
  EXPECT_EQ(texts, QStringList({QStringLiteral("All Rooms"), QStringLiteral("Current")}));

  MainWidgetUiConfig ui = MainWidgetUiConfig::getFrom(stack->viewContext->profile());
  ui.setCurrentRoomId(kThirdRoom);
  ui.saveTo(stack->viewContext->profile());
  bar->lineEdit()->setText(QStringLiteral("needle"));
  QTest::mouseClick(bar->optionsWidget()->buttonWithText(QStringLiteral("Current")), Qt::LeftButton);
  EXPECT_TRUE(bar->optionsWidget()->isSearchSpecifiedRooms());
  tick(1'600);
  searchToEnd();
  EXPECT_EQ(searchOf(kFirstRoom)->searchResultsCount(), 0);
  EXPECT_EQ(searchOf(kThirdRoom)->searchResultsCount(), 3);
  EXPECT_EQ(matchInfo(), QStringLiteral("1/3"));
  delete bar.data();

  // A recording room selection: the rooms it was opened with, and how to confirm it.
  QList<FlatSet<qint64>> openedWith;
  std::function<void(const FlatSet<qint64>&)> confirm;
  SearchViewKitSlots::instance().selectRooms = [&](ViewContext*, const FlatSet<qint64>& selected, QObject*,
                                                   std::function<void(const FlatSet<qint64>&)> onAccepted) {
    openedWith.append(selected);
    confirm = std::move(onAccepted);
  };
  openBar();
  MButton* selectedButton = bar->optionsWidget()->buttonWithText(QStringLiteral("Selected "));
  ASSERT_NE(selectedButton, nullptr);
  QTest::mouseClick(selectedButton, Qt::LeftButton);
  ASSERT_EQ(openedWith.size(), 1);
  EXPECT_TRUE(openedWith.last().isEmpty());
  confirm(FlatSet<qint64>{kFirstRoom});
  tick();
  searchToEnd();
  EXPECT_EQ(searchOf(kFirstRoom)->searchResultsCount(), 2);
  EXPECT_EQ(searchOf(kThirdRoom)->searchResultsCount(), 0);
  QTest::mouseClick(selectedButton, Qt::LeftButton);
  ASSERT_EQ(openedWith.size(), 2);
  EXPECT_EQ(openedWith.last(), FlatSet<qint64>{kFirstRoom});
  // Confirming the same rooms again starts nothing new.
  confirm(FlatSet<qint64>{kFirstRoom});
  EXPECT_FALSE(bar->timer()->isActive());

  // Nothing selected: only the room names are matched.
  QTest::mouseClick(bar->optionsWidget()->buttonWithText(QStringLiteral("All Rooms")), Qt::LeftButton);
  QTest::mouseClick(selectedButton, Qt::LeftButton);
  tick();
  searchToEnd();
  EXPECT_EQ(stack->model()->roomPool()->roomsSearchPhrase(), QStringLiteral("needle"));
  EXPECT_EQ(matchInfo(), QStringLiteral("0/0"));
}

TEST_F(SearchPeerTest, TheRoomSelectionDialogChoosesTheRoomsOfTheSelectedScope) {
  SearchViewKitSlots::instance().selectRooms = &SelectRoomsDialog::popupForSelection;
  // The dialog open now, once exactly one is.
  auto openDialog = [] {
    SelectRoomsDialog* found = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
      if (auto* dialog = qobject_cast<SelectRoomsDialog*>(widget)) {
        if (found) return static_cast<SelectRoomsDialog*>(nullptr);
        found = dialog;
      }
    }
    return found;
  };
  openBar();
  searchFor(QStringLiteral("needle"));
  ASSERT_EQ(matchInfo(), QStringLiteral("1/5"));
  MButton* selectedButton = bar->optionsWidget()->buttonWithText(QStringLiteral("Selected "));
  ASSERT_NE(selectedButton, nullptr);
  QTest::mouseClick(selectedButton, Qt::LeftButton);
  nextTurns();
  QPointer<SelectRoomsDialog> dialog = openDialog();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->selectRoomsWidget()->selectedRoomIds().isEmpty());
  // OK hands the ticked rooms to the search.
  dialog->selectRoomsWidget()->setRoomSelected(kThirdRoom, true);
  ASSERT_EQ(dialog->selectRoomsWidget()->selectedRoomIds(), FlatSet<qint64>{kThirdRoom});
  dialog->okButton()->click();
  tick(1'600);
  searchToEnd();
  EXPECT_EQ(searchOf(kThirdRoom)->searchResultsCount(), 3);
  EXPECT_EQ(searchOf(kFirstRoom)->searchResultsCount(), 0);
  EXPECT_EQ(matchInfo(), QStringLiteral("1/3"));
  nextTurns();
  EXPECT_TRUE(dialog.isNull());

  // Opened again it shows the chosen rooms; Cancel keeps the search as it was.
  QTest::mouseClick(selectedButton, Qt::LeftButton);
  nextTurns();
  dialog = openDialog();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->selectRoomsWidget()->selectedRoomIds(), FlatSet<qint64>{kThirdRoom});
  dialog->selectRoomsWidget()->setRoomSelected(kFirstRoom, true);
  dialog->cancelButton()->click();
  EXPECT_FALSE(bar->timer()->isActive());
  nextTurns();
  EXPECT_TRUE(dialog.isNull());

  // A search bar closed while its dialog is open is not called back when the user confirms.
  QTest::mouseClick(selectedButton, Qt::LeftButton);
  nextTurns();
  dialog = openDialog();
  ASSERT_TRUE(dialog);
  delete bar.data();
  dialog->selectRoomsWidget()->setRoomSelected(kFirstRoom, true);
  dialog->okButton()->click();
  nextTurns();
  EXPECT_TRUE(dialog.isNull());
}

TEST_F(SearchPeerTest, InTheSplitSchemeTheFirstHitWaitsUntilItsRoomIsOpened) {
  QObject::connect(stack->viewContext, &ViewContext::uiSchemeTypeRequested, stack->viewContext,
                   [](UiSchemeType* out) { *out = UiSchemeType::Split; }, Qt::DirectConnection);
  openBar();
  searchFor(QStringLiteral("needle"));
  EXPECT_EQ(matchInfo(), QStringLiteral("1/5"));
  EXPECT_EQ(bar->searchHelper()->currentRoomId(), kFirstRoom);
  EXPECT_EQ(lastShownMessage(), -1);

  // Opening a room with hits makes its newest hit current and shows it; a room without hits
  // leaves the current hit; the current room opened again shows its hit again.
  stack->viewContext->showRoom(kThirdRoom);
  EXPECT_EQ(matchInfo(), QStringLiteral("3/5"));
  EXPECT_EQ(lastShownMessage(), 7303);
  EXPECT_EQ(searchOf(kFirstRoom)->currentSearchResultIndex(), -1);
  stack->viewContext->showRoom(kEmptyRoom);
  EXPECT_EQ(bar->searchHelper()->currentRoomId(), kThirdRoom);
  shown.clear();
  stack->viewContext->showRoom(kThirdRoom);
  EXPECT_EQ(lastShownMessage(), 7303);
}

TEST_F(SearchPeerTest, TheRoomBarStepsThroughItsOwnRoomsHits) {
  TextMessageSearch* search = searchOf(kThirdRoom);
  search->setSearchOptions(TextMessageSearchCriteria(QStringLiteral("needle"), false),
                           TextMessageSearchEntityTypes::all());
  searchToEnd();
  ASSERT_EQ(search->searchResultsCount(), 3);
  auto* roomBar = new RoomSearchResultsWidget(stack->viewContext, kThirdRoom, stack->mainWidget());
  std::unique_ptr<RoomSearchResultsWidget> owner(roomBar);
  roomBar->show();
  EXPECT_TRUE(roomBar->isVisible());
  EXPECT_EQ(roomBar->positionLabel()->text(), QStringLiteral("0/3"));

  struct Step {
    MButton* button;
    const char* position;
    qint64 shownMessage;
  };
  MButton* older = roomBar->prevSearchResultButton();
  MButton* newer = roomBar->nextSearchResultButton();
  const QList<Step> steps = {{newer, "3/3", 7301}, {older, "1/3", 7303}, {older, "2/3", 7302},
                             {newer, "1/3", 7303}, {newer, "3/3", 7301}};
  for (const Step& step : steps) {
    QTest::mouseClick(step.button, Qt::LeftButton);
    EXPECT_EQ(roomBar->positionLabel()->text(), QString::fromLatin1(step.position));
    EXPECT_EQ(lastShownMessage(), step.shownMessage) << step.position;
  }

  stack->palette()->setDarkColors(QColor(128, 128, 128));
  roomBar->adjustSize();
  const QImage image = roomBar->grab().toImage();
  writeScreenshot(image, QStringLiteral("room_search_results_bar_dark"));
  const MPalette* palette = MPalette::instance(roomBar);
  EXPECT_EQ(image.pixelColor(image.width() / 2, 1).rgb(), palette->bg(2).rgb());
  EXPECT_NE(image.pixelColor(image.width() / 2, 0).rgb(), palette->bg(2).rgb());

  search->reset();
  EXPECT_FALSE(roomBar->isVisible());
}

TEST_F(SearchPeerTest, HitsArePaintedInShownMessagesTheCurrentOneInItsOwnColour) {
  openPane(kPinRoom);
  TextMessageSearch* search = searchOf(kPinRoom);
  search->setSearchOptions(TextMessageSearchCriteria(QStringLiteral("pin"), false), TextMessageSearchEntityTypes::all());
  searchToEnd();
  ASSERT_EQ(search->searchResultsCount(), 4);
  nextTurns();
  // The history's own results bar shows at its top right.
  RoomSearchResultsWidget* roomBar = pane->searchResultsWidget();
  EXPECT_TRUE(roomBar->isVisible());
  EXPECT_EQ(roomBar->positionLabel()->text(), QStringLiteral("0/4"));
  EXPECT_GT(roomBar->geometry().right(), pane->width() - 20);
  EXPECT_LT(roomBar->geometry().top(), 30);
  auto selectionsOf = [&](qint64 messageId) {
    auto* widget = messageWidget(messageId);
    return widget ? widget->bubble()->body()->extraSelections()
                  : QList<text_message_view_kit::GenericTextDocumentWidget::ExtraSelection>();
  };
  const auto twice = selectionsOf(7401);
  ASSERT_EQ(twice.size(), 2);
  for (const auto& selection : twice) EXPECT_EQ(selection.cursor.selectedText(), QStringLiteral("pin"));
  // The emoticon counts as one shown character: the range still covers the word.
  const auto afterEmoticon = selectionsOf(7402);
  ASSERT_EQ(afterEmoticon.size(), 1);
  EXPECT_EQ(afterEmoticon.first().cursor.selectedText(), QStringLiteral("pin"));
  EXPECT_TRUE(selectionsOf(7403).isEmpty());
  // A meeting's title shows its time, which was never searched: the body's hit stays in the body.
  ASSERT_NE(messageWidget(7404), nullptr);
  ASSERT_NE(messageWidget(7404)->bubble()->title(), nullptr);
  EXPECT_FALSE(messageWidget(7404)->bubble()->title()->isEmpty());
  EXPECT_TRUE(messageWidget(7404)->bubble()->title()->extraSelections().isEmpty());
  EXPECT_EQ(selectionsOf(7404).size(), 1);

  const MPalette* palette = MPalette::instance(messageWidget(7401));
  const TextMessageSearchResult* first = search->searchResultsByTextMessageId(7401).last();
  search->setCurrentSearchResultIndex(search->indexOf(first));
  nextTurns();
  int currentCount = 0;
  for (const auto& selection : selectionsOf(7401)) {
    const bool isCurrent = selection.format.background().color() == palette->highlightSearch(true);
    if (isCurrent) {
      ++currentCount;
      EXPECT_EQ(selection.cursor.selectionStart(), 0);
    } else {
      EXPECT_EQ(selection.format.background().color(), palette->highlightSearch(false));
    }
  }
  EXPECT_EQ(currentCount, 1);
  writeScreenshot(pane.data(), QStringLiteral("search_hits_in_messages"));

  stack->palette()->setDarkColors(QColor(128, 128, 128));
  nextTurns();
  bool sawDarkCurrent = false;
  for (const auto& selection : selectionsOf(7401))
    sawDarkCurrent = sawDarkCurrent || selection.format.background().color() == palette->highlightSearch(true);
  EXPECT_TRUE(sawDarkCurrent);

  search->reset();
  nextTurns();
  EXPECT_FALSE(roomBar->isVisible());
  EXPECT_TRUE(selectionsOf(7401).isEmpty());
  EXPECT_TRUE(selectionsOf(7402).isEmpty());
}

// A room that goes while its own search scans it (the user left it, say) does not hold up the rooms
// after it, nor the end of the search.
TEST_F(SearchPeerTest, ARoomGoneWhileItsScanRunsLeavesTheSearchToGoOnAndEnd) {
  openBar();
  // A share smaller than the oldest room's four messages: its own search scans it, a slice a turn.
  bar->searchHelper()->setMessagesPerTurn(2);
  bar->lineEdit()->setText(QStringLiteral("pin"));
  QTest::keyClick(bar->lineEdit(), Qt::Key_Return);
  for (int round = 0; round < 20 && !searchOf(kPinRoom)->isSearching(); ++round) tick();
  ASSERT_TRUE(searchOf(kPinRoom)->isSearching());
  ASSERT_TRUE(bar->searchHelper()->isProcessing());

  stack->model()->roomPool()->deleteRoom(kPinRoom);
  for (int round = 0; round < 5 && bar->searchHelper()->isProcessing(); ++round) tick();
  EXPECT_FALSE(bar->searchHelper()->isProcessing());
  EXPECT_EQ(bar->lineEdit()->processingSpinner(), nullptr);
}

// A room longer than its history shows, whose only hits lie in its oldest messages: their widgets
// are made when they are scrolled to, after the search has begun.
class SearchLongRoomPeerTest : public SearchPeerTest {
 protected:
  static constexpr qint64 kLongRoom = 715;
  static constexpr qint64 kFirstLongMessage = 7501;
  static constexpr int kLongRoomCount = 40;

  void seedMore(qint64 base) override {
    const Room room = peer->store().addRoom(kLongRoom, QStringLiteral("Long"), true, {kAlice, kBob});
    peer->store().putRoom(Room(room.roomId(), room.roomType(), room.roomName(), room.properties(),
                               base - 10 * 3'600'000, room.lastModifiedUtcMillis()));
    for (int i = 0; i < kLongRoomCount; ++i) {
      const QString text = i < 2 ? QStringLiteral("thimble %1").arg(i) : QStringLiteral("filler %1").arg(i);
      seed(kFirstLongMessage + i, kBob, base - 9 * 3'600'000 + i * 60'000, text, false, kLongRoom);
    }
  }

  QList<text_message_view_kit::GenericTextDocumentWidget::ExtraSelection> selectionsOf(qint64 messageId) const {
    auto* widget = messageWidget(messageId);
    return widget ? widget->bubble()->body()->extraSelections()
                  : QList<text_message_view_kit::GenericTextDocumentWidget::ExtraSelection>();
  }
};

TEST_F(SearchLongRoomPeerTest, MessagesScrolledIntoViewDuringASearchShowTheirHits) {
  struct Case {
    const char* name;
    bool scrollBeforeTheSearchEnds;
  };
  const Case cases[] = {
      {"the search has ended", false},
      {"the search is still running", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openPane(kLongRoom);
    ASSERT_EQ(messageWidget(kFirstLongMessage), nullptr) << "the oldest message must start out of view";
    TextMessageSearch* search = searchOf(kLongRoom);
    search->setSearchOptions(TextMessageSearchCriteria(QStringLiteral("thimble"), false),
                             TextMessageSearchEntityTypes::all());
    if (!c.scrollBeforeTheSearchEnds) {
      searchToEnd();
      ASSERT_EQ(search->searchResultsCount(), 2);
    }
    if (c.scrollBeforeTheSearchEnds) {
      EXPECT_EQ(search->searchResultsCount(), 0);
    }
    QScrollBar* scrollBar = stackView()->verticalScrollBar();
    while (scrollBar->value() > scrollBar->minimum()) {
      scrollBar->setValue(scrollBar->value() - stackView()->viewport()->height() / 2);
      view_util_test::nextTurns();
    }
    if (c.scrollBeforeTheSearchEnds) searchToEnd();
    view_util_test::nextTurns();
    for (const qint64 id : {kFirstLongMessage, kFirstLongMessage + 1}) {
      const auto selections = selectionsOf(id);
      ASSERT_EQ(selections.size(), 1) << id;
      EXPECT_EQ(selections.first().cursor.selectedText(), QStringLiteral("thimble"));
    }
    EXPECT_TRUE(selectionsOf(kFirstLongMessage + 2).isEmpty());
    search->reset();
    delete pane.data();
    view_util_test::nextTurns();
  }
}

// Messages shown and scrolled away before any search, and those shown when it begins: the first
// are gone when the search finds its hits, the others paint theirs.
TEST_F(SearchLongRoomPeerTest, MessagesShownBeforeASearchBeganShowItsHitsAndThoseGoneAreLeftAlone) {
  openPane(kLongRoom);
  const qint64 newest = kFirstLongMessage + kLongRoomCount - 1;
  ASSERT_NE(messageWidget(newest), nullptr);
  QScrollBar* scrollBar = stackView()->verticalScrollBar();
  while (scrollBar->value() > scrollBar->minimum()) {
    scrollBar->setValue(scrollBar->value() - stackView()->viewport()->height() / 2);
    view_util_test::nextTurns();
  }
  ASSERT_EQ(messageWidget(newest), nullptr) << "the newest message must have left the view";
  ASSERT_NE(messageWidget(kFirstLongMessage), nullptr);
  EXPECT_TRUE(selectionsOf(kFirstLongMessage).isEmpty());

  TextMessageSearch* search = searchOf(kLongRoom);
  search->setSearchOptions(TextMessageSearchCriteria(QStringLiteral("thimble"), false),
                           TextMessageSearchEntityTypes::all());
  searchToEnd();
  ASSERT_EQ(search->searchResultsCount(), 2);
  view_util_test::nextTurns();
  for (const qint64 id : {kFirstLongMessage, kFirstLongMessage + 1}) {
    const auto selections = selectionsOf(id);
    ASSERT_EQ(selections.size(), 1) << id;
    EXPECT_EQ(selections.first().cursor.selectedText(), QStringLiteral("thimble"));
  }
  EXPECT_TRUE(selectionsOf(kFirstLongMessage + 2).isEmpty());
  search->reset();
  view_util_test::nextTurns();
  EXPECT_TRUE(selectionsOf(kFirstLongMessage).isEmpty());
}

// A company's rooms in small, as the demo company names them: rooms "Team 1" to "Team 39" of two
// messages "Hello team <n>" each, older than the rooms above. "team 3" is in rooms 3 and 30 to 39,
// twice each: 22 messages.
class SearchManyRoomsPeerTest : public SearchPeerTest {
 protected:
  static constexpr int kTeamRooms = 39;
  static constexpr qint64 kFirstTeamRoom = 72'000;
  static constexpr qint64 kFirstTeamMessage = 80'000;

  void seedMore(qint64 base) override {
    const qint64 hour = 3'600'000;
    for (int n = 1; n <= kTeamRooms; ++n) {
      const Room room = peer->store().addRoom(kFirstTeamRoom + n, QStringLiteral("Team %1").arg(n), true, {kAlice, kBob});
      peer->store().putRoom(Room(room.roomId(), room.roomType(), room.roomName(), room.properties(), base - 30 * hour,
                                 room.lastModifiedUtcMillis()));
      for (int k = 0; k < 2; ++k) {
        seed(kFirstTeamMessage + 2 * n + k, kBob, base - 20 * hour + n * 60'000 + k * 1000,
             QStringLiteral("Hello team %1").arg(n), false, room.roomId());
      }
    }
  }

  qsizetype messagesIn(qint64 roomId) const {
    return stack->engine()->textMessageEngine()->discussionChartByRoomId(roomId).allTextMessageIdsSortedInTreeOrder().size();
  }
};

TEST_F(SearchManyRoomsPeerTest, AllRoomsAreSearchedATurnsShareOfMessagesATurnAndEveryHitIsCounted) {
  openBar();
  constexpr int kShare = 20;
  bar->searchHelper()->setMessagesPerTurn(kShare);
  // The messages of the rooms whose search ended in each turn; a room without any counts as one.
  QList<qsizetype> searchedPerTurn{0};
  QSet<qint64> searchedRooms;
  const QObject listener;
  QObject::connect(stack->model(), &Model::modelEvent, &listener, [&](const ModelEvent& event) {
    if (event.type() != ModelEventType::TextMessageSearchChanged) return;
    const qint64 roomId = static_cast<const TextMessageSearchChangedModelEvent&>(event).m_roomId;
    TextMessageSearch* search = searchOf(roomId);
    if (search->criteria().m_phrase.isEmpty() || search->isSearching() || searchedRooms.contains(roomId)) return;
    searchedRooms.insert(roomId);
    searchedPerTurn.last() += std::max<qsizetype>(1, messagesIn(roomId));
  });
  QSignalSpy barChanges(bar->searchHelper(), &SearchHelper::searchResultsChanged);

  bar->lineEdit()->setText(QStringLiteral("Team 3"));
  QTest::keyClick(bar->lineEdit(), Qt::Key_Return);
  // The first turn is the key's: the newest team room's hit is current and shown at once.
  EXPECT_EQ(bar->searchHelper()->currentRoomId(), kFirstTeamRoom + kTeamRooms);
  EXPECT_EQ(lastShownMessage(), kFirstTeamMessage + 2 * kTeamRooms + 1);
  int turns = 1;
  for (; bar->searchHelper()->isProcessing() && turns < 100 * kTeamRooms; ++turns) {
    searchedPerTurn.append(0);
    tick();
  }
  ASSERT_FALSE(bar->searchHelper()->isProcessing());

  const QList<qint64> pile = RoomSelector(stack->model()).mySortedByLastTextMessageCreationTimeRoomsByRoomsSection().roomIds();
  ASSERT_GE(pile.size(), kTeamRooms + 4);
  EXPECT_EQ(searchedRooms, QSet<qint64>(pile.cbegin(), pile.cend()));
  qsizetype messages = 0;
  for (const qint64 roomId : pile) messages += std::max<qsizetype>(1, messagesIn(roomId));
  // A turn's share at most each turn, and as many turns as the shares the messages fill: a room
  // that does not fit what is left of a turn takes the next one for itself.
  for (int i = 0; i < searchedPerTurn.size(); ++i) EXPECT_LE(searchedPerTurn.at(i), kShare) << "turn " << i;
  EXPECT_LE(turns, 2 * (messages / kShare + 1)) << "not a turn for each of " << pile.size() << " rooms";
  // The bar hears of each turn's rooms together, and of the hit made current.
  EXPECT_LE(barChanges.count(), turns + 2);
  EXPECT_LT(barChanges.count(), pile.size()) << "not once for each room";
  // Every hit counted: two in each of the eleven rooms.
  EXPECT_EQ(matchInfo(), QStringLiteral("1/22"));
  EXPECT_EQ(bar->searchHelper()->searchResultsCount(), 22);
  int roomsWithHits = 0;
  for (const qint64 roomId : pile) roomsWithHits += searchOf(roomId)->searchResultsCount() > 0 ? 1 : 0;
  EXPECT_EQ(roomsWithHits, 11);
}

// A search of many rooms runs over several turns, as one of a company's thousands runs a while: the
// clear button stays beside the spinner, and a click on it ends the search.
TEST_F(SearchManyRoomsPeerTest, TheClearButtonStaysBesideTheSpinnerWhileASearchRunsAndItsClickEndsTheSearch) {
  openBar();
  bar->searchHelper()->setMessagesPerTurn(20);
  search_view_kit_impl::SearchTextLineEdit* edit = bar->lineEdit();
  MButton* clear = edit->clearButton();
  ASSERT_NE(clear, nullptr);
  EXPECT_TRUE(clear->isVisible());
  EXPECT_EQ(edit->processingSpinner(), nullptr);
  edit->setText(QStringLiteral("Team 3"));
  QTest::keyClick(edit, Qt::Key_Return);
  tick();
  ASSERT_TRUE(bar->searchHelper()->isProcessing());
  ASSERT_FALSE(bar->searchHelper()->queuedRoomIds().isEmpty());

  // Both show, inside the line edit at its trailing end, the spinner nearer the text.
  ProgressSpinner* spinner = edit->processingSpinner();
  ASSERT_NE(spinner, nullptr);
  EXPECT_TRUE(spinner->isVisible());
  EXPECT_TRUE(clear->isVisible());
  const QRect spinnerRect(spinner->mapTo(edit, QPoint(0, 0)), spinner->size());
  const QRect clearRect(clear->mapTo(edit, QPoint(0, 0)), clear->size());
  EXPECT_TRUE(edit->rect().contains(spinnerRect)) << ::testing::PrintToString(spinnerRect);
  EXPECT_TRUE(edit->rect().contains(clearRect)) << ::testing::PrintToString(clearRect);
  EXPECT_LE(spinnerRect.right(), clearRect.left());
  EXPECT_GE(spinnerRect.left(), edit->width() / 2);
  writeScreenshot(bar.data(), QStringLiteral("search_bar_while_searching"));

  QTest::mouseClick(clear, Qt::LeftButton);
  EXPECT_TRUE(edit->text().isEmpty());
  tick();
  EXPECT_FALSE(bar->searchHelper()->isProcessing());
  EXPECT_TRUE(bar->searchHelper()->queuedRoomIds().isEmpty());
  EXPECT_TRUE(stack->model()->roomPool()->roomsSearchPhrase().isEmpty());
  EXPECT_EQ(edit->processingSpinner(), nullptr);
  EXPECT_TRUE(clear->isVisible());
  EXPECT_EQ(matchInfo(), QStringLiteral("0/0"));
  // Nothing more is searched on the turns after.
  for (int i = 0; i < 3; ++i) tick();
  for (CRoom* room : stack->model()->roomPool()->rooms()) {
    EXPECT_FALSE(room->textMessageSearch()->isSearching()) << room->roomId();
    EXPECT_EQ(room->textMessageSearch()->searchResultsCount(), 0) << room->roomId();
  }
}

}  // namespace search_peer_test
