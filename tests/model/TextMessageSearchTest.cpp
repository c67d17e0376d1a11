// The text message search of a room: its engine's slices on the coalesced timer, what a message
// matches and in which order, the index over the room's discussion tree, and how the results
// follow changes of messages and attachments.
#include <QSignalSpy>
#include <QTextDocument>

#include <functional>
#include <memory>

#include "ModelFixture.h"
#include "core/time/TimeRange.h"
#include "engine/AttachmentEngine.h"
#include "engine/TextMessageEngine.h"
#include "model/CRoom.h"
#include "model/RoomPool.h"
#include "model/TextMessageSearch.h"
#include "model/TextMessageSearchEngine.h"
#include "model_types/Attachment.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "support/LocalFileTrap.h"

namespace {

// One TextMessageSearchChanged event reduced to its three numbers. The tests compare whole lists
// of these, so an event too many, one missing or one out of order fails just as a wrong count
// does.
struct Change {
  qint64 roomId;
  qint64 count;
  qint64 oldCount;
  // QList compares its elements with this operator, so a new field must be added here too, or
  // lists that differ only in that field would pass as equal.
  bool operator==(const Change& other) const {
    return roomId == other.roomId && count == other.count && oldCount == other.oldCount;
  }
};

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the same
// namespace as Change; elsewhere a failed comparison would show raw bytes instead of the numbers.
void PrintTo(const Change& change, std::ostream* os) {
  *os << "(" << change.roomId << ", " << change.count << ", " << change.oldCount << ")";
}

// A compact text of one result, for comparing whole lists: "id 5", "file 21@5 1-1", "text 5 3-4".
QString describe(const TextMessageSearchResult* result) {
  // An index outside the results yields null, so a gap appears as "null" in the compared list
  // instead of crashing the test.
  if (!result)
    return QStringLiteral("null");
  // The kind stored in the result decides which class it is cast to. The casts are unchecked, so
  // each case must name the class that belongs to its kind.
  switch (result->m_entityType.value()) {
    case TextMessageSearchEntityType::TextMessageContent: {
      auto* content = static_cast<const TextMessageSearchTextMessageContentResult*>(result);
      // Both positions are inclusive: "ab" found at index 3 prints as "3-4", and a match of one
      // character repeats its number, as in "1-1".
      return QStringLiteral("text %1 %2-%3").arg(content->m_entityId).arg(content->m_startPosition).arg(content->m_endPosition);
    }
    case TextMessageSearchEntityType::AttachmentFileName: {
      auto* file = static_cast<const TextMessageSearchAttachmentFileNameResult*>(result);
      return QStringLiteral("file %1@%2 %3-%4")
          .arg(file->m_entityId)
          .arg(file->m_textMessageId)
          .arg(file->m_startPosition)
          .arg(file->m_endPosition);
    }
    case TextMessageSearchEntityType::TextMessageId:
      return QStringLiteral("id %1").arg(result->m_entityId);
  }
  // Reached only by a kind the switch does not know; the "?" then fails the comparison visibly.
  return QStringLiteral("?");
}

QStringList describe(const QList<TextMessageSearchResult*>& results) {
  QStringList texts;
  for (const TextMessageSearchResult* result : results)
    texts.append(describe(result));
  return texts;
}

}  // namespace

// Runs a search of its own on room 10, apart from the one the runtime room holds. Tests change
// messages and attachments through the engines, move the clock with tick(), and read the outcome
// from the results and from m_changes. Room 11 is there to show that changes elsewhere are
// ignored.
class TextMessageSearchTest : public ModelFixture {
 protected:
  static constexpr qint64 kRoomId = 10;

  void SetUp() override {
    ModelFixture::SetUp();
    createMeAndRoom();
    createRoom(11, {1, 2});
    createModel();
    // The null parent leaves m_search as the only owner, so resetting it destroys the search at a
    // known moment.
    m_search = std::make_unique<TextMessageSearch>(kRoomId, model(), nullptr);
    // The search is also the context object, so the connection lasts as long as the search does.
    // QObject's own destructor is what drops connections, so an event sent while the search is
    // being destroyed still gets here.
    QObject::connect(m_search.get(), &TextMessageSearch::modelEvent, m_search.get(), [this](const ModelEvent& event) {
      // A failed ASSERT leaves only this lambda, which is enough to keep the cast below from
      // touching an event of another type.
      ASSERT_EQ(event.type().value(), ModelEventType::TextMessageSearchChanged);
      const auto& changed = static_cast<const TextMessageSearchChangedModelEvent&>(event);
      m_changes.append({changed.m_roomId, changed.m_searchResultsCount, changed.m_oldSearchResultsCount});
    });
  }
  void TearDown() override {
    // The search is destroyed here and not with the members: they go in reverse order, so
    // m_changes would be gone before the search sends its last event into it. It also goes before
    // the fixture's teardown because it was built on the fixture's model.
    m_search.reset();
    ModelFixture::TearDown();
  }

  // Both times are 1000 plus the ID, so a higher ID is also a newer message; message 1 gets 1001.
  // A parent of 0 puts the message at the top level of the discussion tree.
  TextMessage message(qint64 textMessageId, const QString& text, qint64 parentId = 0,
                      TextMarkupType markup = TextMarkupType::TextPlain, qint64 roomId = kRoomId) const {
    return TextMessage(textMessageId, 2, roomId, parentId, TextMessageType::Regular, markup, text,
                       TextMessageProperties(), 1000 + textMessageId, 1000 + textMessageId);
  }
  void post(qint64 textMessageId, const QString& text, qint64 parentId = 0,
            TextMarkupType markup = TextMarkupType::TextPlain, qint64 roomId = kRoomId) {
    m_engine->textMessageEngine()->createTextMessage(message(textMessageId, text, parentId, markup, roomId));
  }
  // Messages 1000, 1001, ... in one batch, each holding the text.
  void postMany(int count, const QString& text) {
    QList<TextMessage> messages;
    for (int i = 0; i < count; ++i)
      messages.append(message(1000 + i, text));
    m_engine->textMessageEngine()->createOrUpdateTextMessages(TextMessageSet(messages));
  }
  // The room is not derived from the message, so a caller attaching to a message outside room 10
  // has to pass that room as well.
  void attach(qint64 attachmentId, qint64 textMessageId, const QString& fileName, qint64 roomId = kRoomId) {
    m_engine->attachmentEngine()->createAttachment(Attachment(attachmentId, textMessageId, roomId,
                                                              AttachmentState::ReadyForDownloadFromServerToClient,
                                                              fileName, 10, QByteArray(), AttachmentProperties(), 1, 1));
  }

  // Only sets the options; matches appear with the ticks that follow. Use searchToEnd() when the
  // results are needed at once.
  void search(const QString& phrase, bool isCaseSensitive = false,
              const TextMessageSearchEntityTypes& types = TextMessageSearchEntityTypes::all()) {
    m_search->setSearchOptions(TextMessageSearchCriteria(phrase, isCaseSensitive), types);
  }
  // One tick of the coalesced timer: at most one slice.
  void tick() { advance(50); }
  void searchToEnd(const QString& phrase, bool isCaseSensitive = false,
                   const TextMessageSearchEntityTypes& types = TextMessageSearchEntityTypes::all()) {
    search(phrase, isCaseSensitive, types);
    finish();
  }
  // Ticks until the scan is over. The limit of 100 ticks, enough for 50,000 messages at 500 a
  // slice, turns a scan that never ends into a failure instead of a hang. The ASSERT returns from
  // this helper only, so the calling test goes on after it fails.
  void finish() {
    for (int i = 0; i < 100 && m_search->isSearching(); ++i)
      tick();
    ASSERT_FALSE(m_search->isSearching());
  }
  // Reads through the count and the index lookup, as a user of the search would, so the two must
  // agree for a list to match.
  QStringList all() const {
    QStringList texts;
    for (qint64 i = 0; i < m_search->searchResultsCount(); ++i)
      texts.append(describe(m_search->searchResultAt(i)));
    return texts;
  }

  std::unique_ptr<TextMessageSearch> m_search;
  QList<Change> m_changes;
};

TEST_F(TextMessageSearchTest, AnEmptyPhraseOrNoKindsClearsTheResultsAndStartsNoScan) {
  post(1, QStringLiteral("hello"));
  searchToEnd(QStringLiteral("hell"));
  ASSERT_EQ(m_search->searchResultsCount(), 1);
  // Selects a result first, so that the -1 expected below shows the selection being cleared and
  // not merely its initial value.
  m_search->setCurrentSearchResultIndex(0);

  m_changes.clear();
  search(QString());
  EXPECT_EQ(m_changes, (QList<Change>{{kRoomId, 0, 1}}));
  EXPECT_FALSE(m_search->isSearching());
  EXPECT_EQ(m_search->currentSearchResultIndex(), -1);
  EXPECT_EQ(m_search->criteria(), TextMessageSearchCriteria());

  m_changes.clear();
  // A phrase without any kind is treated like no phrase. The change is still announced, with 0
  // before and after, because options were set.
  search(QStringLiteral("hell"), false, TextMessageSearchEntityTypes());
  EXPECT_EQ(m_changes, (QList<Change>{{kRoomId, 0, 0}}));
  EXPECT_FALSE(m_search->isSearching());
  // Ten timer periods: a scan started by mistake would have delivered a slice by now and added a
  // second event.
  advance(500);
  EXPECT_EQ(m_search->searchResultsCount(), 0);
  EXPECT_EQ(m_changes.size(), 1);
}

TEST_F(TextMessageSearchTest, KindsKeepTheirFirstOccurrenceInOrder) {
  // The third entry repeats the first and is dropped, leaving two kinds in the order in which they
  // were first given.
  const TextMessageSearchEntityTypes types{TextMessageSearchEntityType::TextMessageId,
                                           TextMessageSearchEntityType::TextMessageContent,
                                           TextMessageSearchEntityType::TextMessageId};
  ASSERT_EQ(types.size(), 2);
  EXPECT_EQ(types.list().at(0), TextMessageSearchEntityType::TextMessageId);
  EXPECT_EQ(types.list().at(1), TextMessageSearchEntityType::TextMessageContent);
}

TEST_F(TextMessageSearchTest, ARoomIsScannedInSlicesOfAtMost500MessagesOnePerTick) {
  struct Case {
    int messages;
    QList<int> sliceSizes;
  };
  // The edges matter here: 1000 messages make exactly two full slices with no empty third, while
  // an empty room still gets one slice of size 0, which ends the scan.
  const QList<Case> cases = {{1200, {500, 500, 200}}, {1000, {500, 500}}, {0, {0}}, {3, {3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.messages);
    // Every case numbers its messages from 1000, so without this the 1000 messages of the second
    // case would be joined by the last 200 of the first.
    m_engine->textMessageEngine()->deleteTextMessagesByRoomId(kRoomId);
    postMany(c.messages, QStringLiteral("needle"));
    QSignalSpy slices(m_search->searchEngine(), &TextMessageSearchEngine::searchResultsAvailable);
    search(QStringLiteral("needle"));
    EXPECT_TRUE(m_search->isSearching());
    EXPECT_EQ(slices.count(), 0);  // nothing before the first tick
    QList<int> sizes;
    for (int i = 0; i < 10 && m_search->isSearching(); ++i) {
      tick();
      // Exactly one slice per tick: a scan that handled two at once, or skipped a tick, fails here
      // even if the totals came out right.
      ASSERT_EQ(slices.count(), i + 1);
      sizes.append(int(slices.at(i).at(0).value<TextMessageSearchResultsByTextMessageId>().size()));
    }
    EXPECT_EQ(sizes, c.sliceSizes);
    EXPECT_FALSE(m_search->isSearching());
    // Each message holds the word once and "needle" is no message ID, so results and messages are
    // equal in number.
    EXPECT_EQ(m_search->searchResultsCount(), c.messages);
    // The newest messages come first.
    if (c.messages > 500) {
      const auto first = slices.at(0).at(0).value<TextMessageSearchResultsByTextMessageId>();
      // With 1200 messages the IDs run from 1000 to 2199, so the first slice must span 1700 to
      // 2199.
      EXPECT_EQ(first.lastKey(), 1000 + c.messages - 1);
      EXPECT_EQ(first.firstKey(), 1000 + c.messages - 500);
    }
    advance(200);
    EXPECT_EQ(slices.count(), sizes.size());
  }
}

TEST_F(TextMessageSearchTest, TheIdKindMatchesOnlyTheMessageNamedByTheDecimalPhrase) {
  // Messages 41 and 43 contain "42" in their text, so a search that let content count under the ID
  // kind would return them too.
  post(41, QStringLiteral("forty-one 42"));
  post(42, QStringLiteral("forty-two"));
  post(43, QStringLiteral("#42"));
  struct Case {
    QString phrase;
    QStringList results;
  };
  // One leading "#" is accepted and a second is not. What remains must be a whole decimal number
  // naming a message of the room, so "4x2", "0" and the absent 44 find nothing.
  const QList<Case> cases = {
      {QStringLiteral("42"), {QStringLiteral("id 42")}},
      {QStringLiteral("#42"), {QStringLiteral("id 42")}},
      {QStringLiteral("##42"), {}},
      {QStringLiteral("#"), {}},
      {QStringLiteral("4x2"), {}},
      {QStringLiteral("0"), {}},
      {QStringLiteral("44"), {}},  // no such message in the room
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase.toStdString());
    searchToEnd(c.phrase, false, {TextMessageSearchEntityType::TextMessageId});
    EXPECT_EQ(all(), c.results);
  }
}

TEST_F(TextMessageSearchTest, CaseIsIgnoredUnlessAskedForAndALaterMatchComesFirst) {
  // In "xABab" the pair stands at 1-2 in capitals and at 3-4 in small letters. Ignoring case finds
  // both, the later first; respecting it leaves only 3-4.
  post(5, QStringLiteral("xABab"));
  searchToEnd(QStringLiteral("ab"), false, {TextMessageSearchEntityType::TextMessageContent});
  EXPECT_EQ(describe(m_search->searchResultsByTextMessageId(5)),
            (QStringList{QStringLiteral("text 5 3-4"), QStringLiteral("text 5 1-2")}));
  searchToEnd(QStringLiteral("ab"), true, {TextMessageSearchEntityType::TextMessageContent});
  EXPECT_EQ(describe(m_search->searchResultsByTextMessageId(5)), QStringList{QStringLiteral("text 5 3-4")});
  // Matches do not overlap.
  post(6, QStringLiteral("aaaa"));
  // After the match at 0-1 the scan goes on at 2, so "aaaa" gives two matches; an overlapping scan
  // would add 1-2.
  searchToEnd(QStringLiteral("aa"), true, {TextMessageSearchEntityType::TextMessageContent});
  EXPECT_EQ(describe(m_search->searchResultsByTextMessageId(6)),
            (QStringList{QStringLiteral("text 6 2-3"), QStringLiteral("text 6 0-1")}));
}

TEST_F(TextMessageSearchTest, OneMessageListsItsIdMatchThenFileNamesThenContentEachFromTheLast) {
  post(5, QStringLiteral("a5b5"));
  attach(20, 5, QStringLiteral("f5.txt"));
  attach(21, 5, QStringLiteral("g55.png"));
  searchToEnd(QStringLiteral("5"));
  // The ID match leads. File names follow from the highest attachment ID down, with "g55.png"
  // matching at 2 and then at 1, and the content "a5b5" comes last with 3 before 1.
  EXPECT_EQ(all(), (QStringList{QStringLiteral("id 5"), QStringLiteral("file 21@5 2-2"), QStringLiteral("file 21@5 1-1"),
                                QStringLiteral("file 20@5 1-1"), QStringLiteral("text 5 3-3"),
                                QStringLiteral("text 5 1-1")}));
  // Only the kinds asked for.
  searchToEnd(QStringLiteral("5"), false, {TextMessageSearchEntityType::AttachmentFileName});
  EXPECT_EQ(all(), (QStringList{QStringLiteral("file 21@5 2-2"), QStringLiteral("file 21@5 1-1"),
                                QStringLiteral("file 20@5 1-1")}));
  // For a file name result textMessageId() gives the message that carries the attachment, 5, and
  // not the attachment's own ID, 21.
  EXPECT_EQ(m_search->searchResultAt(0)->textMessageId(), 5);
}

TEST_F(TextMessageSearchTest, ContentIsMatchedAsDisplayed) {
  // Positions count in the displayed text, not the source: this reads "bold and it", which puts
  // the word at 0-3 although it starts at index 2 in the markup.
  post(1, QStringLiteral("**bold** and _it_"), 0, TextMarkupType::TextMarkdown);
  post(2, QStringLiteral("<p>a <b>bold</b> &amp; more</p>"), 0, TextMarkupType::TextHtml);
  // Code is shown literally, so its tags take up positions and the word begins at 3, after "<b>".
  post(3, QStringLiteral("<b>bold</b>"), 0, TextMarkupType::TextCode);
  post(4, QStringLiteral("ask @user#2 please"));
  post(5, QString());

  searchToEnd(QStringLiteral("bold"), false, {TextMessageSearchEntityType::TextMessageContent});
  EXPECT_EQ(all(), (QStringList{QStringLiteral("text 3 3-6"), QStringLiteral("text 2 2-5"), QStringLiteral("text 1 0-3")}));
  searchToEnd(QStringLiteral("*"), false, {TextMessageSearchEntityType::TextMessageContent});
  EXPECT_EQ(all(), QStringList());
  searchToEnd(QStringLiteral("&"), false, {TextMessageSearchEntityType::TextMessageContent});
  // The entity counts as the single character it shows: in "a bold & more" it stands at 7.
  EXPECT_EQ(all(), QStringList{QStringLiteral("text 2 7-7")});
  // A mention is found by the name shown, not by its stored tag.
  searchToEnd(QStringLiteral("bob"), false, {TextMessageSearchEntityType::TextMessageContent});
  // The shown name starts at 5, right after "ask @". The capital letter a name may have does not
  // matter, since case is ignored here.
  EXPECT_EQ(all(), QStringList{QStringLiteral("text 4 5-7")});
  searchToEnd(QStringLiteral("user#"), false, {TextMessageSearchEntityType::TextMessageContent});
  EXPECT_EQ(all(), QStringList());
}

// Searching parses every message of the room again: other users' markup that names local files
// must not make it open them.
TEST_F(TextMessageSearchTest, SearchingMarkupThatNamesLocalFilesOpensNone) {
  LocalFileTrap trap;
  // Without a working trap, the empty list expected below would prove nothing.
  ASSERT_TRUE(trap.isValid());
  post(1, trap.html(), 0, TextMarkupType::TextHtml);
  post(2, trap.markdown(), 0, TextMarkupType::TextMarkdown);
  searchToEnd(QStringLiteral("cell"), false, {TextMessageSearchEntityType::TextMessageContent});
  // Read only after the scan has ended, because the messages are searched in the slices and not
  // when the options are set.
  EXPECT_EQ(trap.check(), QStringList());
  // Both messages were searched: the cell of each trap path is found in each.
  EXPECT_EQ(all().size(), 4) << all().join(QLatin1Char(',')).toStdString();
}

// A message is searched as far as the history shows it: a text of megabytes or of thousands of
// nested elements costs the search no more than its bounds allow, and a word in the part shown is
// still found, where the history shows it.
TEST_F(TextMessageSearchTest, AHugeOrDeeplyNestedMessageIsSearchedOnlyAsFarAsItIsShown) {
  const QString needle = QStringLiteral("needle");
  const auto repeated = [](const char* piece, int count) { return QString::fromLatin1(piece).repeated(count); };
  // One line of 7.9 MiB with the word at both ends.
  post(1, needle + QLatin1Char(' ') + QString(8 * 1024 * 1024 - 256 * 1024, QLatin1Char('x')) + QLatin1Char(' ') + needle);
  // 10,000 nested lists with the word before them and inside the deepest.
  post(2, QStringLiteral("<p>needle</p>") + repeated("<ul><li>", 10000) + needle + repeated("</li></ul>", 10000),
       0, TextMarkupType::TextHtml);
  // Nesting within the length bound: the word at the bottom of 3,000 lists stays, as text.
  post(3, repeated("<ul><li>", 3000) + needle + repeated("</li></ul>", 3000), 0, TextMarkupType::TextHtml);
  // 2,000 nested bold elements, then the word in a paragraph after them.
  post(4, repeated("<b>", 2000) + QStringLiteral("x") + repeated("</b>", 2000) + QStringLiteral("<p>needle</p>"), 0,
       TextMarkupType::TextHtml);
  searchToEnd(needle, false, {TextMessageSearchEntityType::TextMessageContent});
  // Only the word at the front is found; the one behind the long run lies beyond the part that is
  // shown.
  EXPECT_EQ(describe(m_search->searchResultsByTextMessageId(1)), QStringList{QStringLiteral("text 1 0-5")});
  EXPECT_EQ(describe(m_search->searchResultsByTextMessageId(2)), QStringList{QStringLiteral("text 2 0-5")});
  const QStringList deep = describe(m_search->searchResultsByTextMessageId(3));
  ASSERT_EQ(deep.size(), 1) << deep.join(QLatin1Char(',')).toStdString();
  // Only the message is checked and not the position, which depends on how much of the surrounding
  // nesting is kept as text.
  EXPECT_TRUE(deep.first().startsWith(QStringLiteral("text 3 "))) << deep.first().toStdString();
  EXPECT_EQ(describe(m_search->searchResultsByTextMessageId(4)).size(), 1);
}

TEST_F(TextMessageSearchTest, IndexesRunBackwardsThroughTheDiscussionTree) {
  // Tree order: 100, its reply 102, then 101; the newest in that order is 101, not 102.
  post(100, QStringLiteral("x"));
  post(101, QStringLiteral("x x"));
  post(102, QStringLiteral("x"), 100);
  post(103, QStringLiteral("y"));
  post(200, QStringLiteral("x"), 0, TextMarkupType::TextPlain, 11);  // another room
  searchToEnd(QStringLiteral("x"), false, {TextMessageSearchEntityType::TextMessageContent});
  // The tree order 100, 102, 101 is read from its end. Within message 101 the match at 2 precedes
  // the one at 0. Message 103 has no match, and 200 belongs to room 11.
  const QStringList expected = {QStringLiteral("text 101 2-2"), QStringLiteral("text 101 0-0"),
                                QStringLiteral("text 102 0-0"), QStringLiteral("text 100 0-0")};
  EXPECT_EQ(all(), expected);
  for (qint64 i = 0; i < expected.size(); ++i)
    EXPECT_EQ(m_search->indexOf(m_search->searchResultAt(i)), i);
  EXPECT_EQ(m_search->searchResultAt(-1), nullptr);
  EXPECT_EQ(m_search->searchResultAt(m_search->searchResultsCount()), nullptr);
  // This has the same ID and positions as the result at index 1, yet its index is 0: results are
  // looked up by identity, not by content. A return of 0 therefore means either the first result
  // or one that is not held, and null gives 0 as well.
  const TextMessageSearchTextMessageContentResult stranger(101, 0, 0);
  EXPECT_EQ(m_search->indexOf(&stranger), 0);
  EXPECT_EQ(m_search->indexOf(nullptr), 0);
}

TEST_F(TextMessageSearchTest, TheCurrentIndexIsClampedToTheResultsAndAnnouncedOnlyWhenSet) {
  // With no results any index ends up as -1. The request is announced even though the index stays
  // what it was.
  m_search->setCurrentSearchResultIndex(4);
  EXPECT_EQ(m_search->currentSearchResultIndex(), -1);
  EXPECT_EQ(m_changes, (QList<Change>{{kRoomId, 0, 0}}));

  post(1, QStringLiteral("x x x"));
  searchToEnd(QStringLiteral("x"));
  ASSERT_EQ(m_search->searchResultsCount(), 3);
  m_changes.clear();
  m_search->setCurrentSearchResultIndex(5);
  EXPECT_EQ(m_search->currentSearchResultIndex(), 2);
  // The counts are equal because only the selection moved; listeners must not take equal counts to
  // mean that nothing happened.
  EXPECT_EQ(m_changes, (QList<Change>{{kRoomId, 3, 3}}));
  // Asking for the index already current is no change, so no second event follows.
  m_search->setCurrentSearchResultIndex(2);
  EXPECT_EQ(m_changes.size(), 1);
  m_search->setCurrentSearchResultIndex(-7);
  EXPECT_EQ(m_search->currentSearchResultIndex(), -1);
  EXPECT_EQ(m_changes.size(), 2);
}

TEST_F(TextMessageSearchTest, EveryScanSliceIsAnnouncedWithTheCountsBeforeAndAfter) {
  postMany(600, QStringLiteral("needle"));
  m_changes.clear();
  searchToEnd(QStringLiteral("needle"), false, {TextMessageSearchEntityType::TextMessageContent});
  // The first entry comes from setting the options, before any tick; the other two are the slices
  // of 500 and 100 messages.
  EXPECT_EQ(m_changes, (QList<Change>{{kRoomId, 0, 0}, {kRoomId, 500, 0}, {kRoomId, 600, 500}}));
}

TEST_F(TextMessageSearchTest, DeletingTheMessageOfTheCurrentResultOnlyClampsTheIndex) {
  post(1, QStringLiteral("x"));
  post(2, QStringLiteral("x x"));
  searchToEnd(QStringLiteral("x"), false, {TextMessageSearchEntityType::TextMessageContent});
  m_search->setCurrentSearchResultIndex(2);
  // Message 2 is newer and fills indexes 0 and 1, so the last index belongs to message 1, the one
  // about to go.
  ASSERT_EQ(describe(m_search->searchResultAt(2)), QStringLiteral("text 1 0-0"));
  m_changes.clear();
  m_engine->textMessageEngine()->deleteTextMessageByTextMessageId(1);
  // Announced at once, without a tick. The index then falls from 2 to 1, the new last result,
  // which belongs to another message.
  EXPECT_EQ(m_changes, (QList<Change>{{kRoomId, 2, 3}}));
  EXPECT_EQ(m_search->currentSearchResultIndex(), 1);
  // A deletion in another room is not ours.
  post(200, QStringLiteral("x"), 0, TextMarkupType::TextPlain, 11);
  m_engine->textMessageEngine()->deleteTextMessageByTextMessageId(200);
  tick();
  EXPECT_EQ(m_search->searchResultsCount(), 2);
  EXPECT_EQ(m_changes.size(), 1);
}

TEST_F(TextMessageSearchTest, ADeletedAttachmentTakesOnlyItsOwnFileNameResults) {
  post(1, QStringLiteral("report"));
  attach(20, 1, QStringLiteral("report.pdf"));
  attach(21, 1, QStringLiteral("report.doc"));
  attach(22, 1, QStringLiteral("picture.png"));
  searchToEnd(QStringLiteral("report"));
  ASSERT_EQ(m_search->searchResultsCount(), 3);

  m_changes.clear();
  m_engine->attachmentEngine()->deleteAttachmentByAttachmentId(22);  // no result of its own
  // The deletion is announced although it took no result, so the counts before and after are the
  // same.
  EXPECT_EQ(m_changes, (QList<Change>{{kRoomId, 3, 3}}));
  m_engine->attachmentEngine()->deleteAttachmentByAttachmentId(21);
  EXPECT_EQ(m_changes.last(), (Change{kRoomId, 2, 3}));
  EXPECT_EQ(all(), (QStringList{QStringLiteral("file 20@1 0-5"), QStringLiteral("text 1 0-5")}));
}

TEST_F(TextMessageSearchTest, ChangesAreSearchedAgainOnlyWhileResultsAreHeld) {
  post(1, QStringLiteral("nothing"));
  // This scan ends with nothing found, and from then on the search no longer follows changes. That
  // is why the two matches added next stay unknown until a new search.
  searchToEnd(QStringLiteral("needle"));
  ASSERT_EQ(m_search->searchResultsCount(), 0);
  post(2, QStringLiteral("a needle"));
  attach(20, 1, QStringLiteral("needle.txt"));
  advance(200);
  EXPECT_EQ(m_search->searchResultsCount(), 0);
  EXPECT_FALSE(m_search->isSearching());

  searchToEnd(QStringLiteral("needle"));
  EXPECT_EQ(all(), (QStringList{QStringLiteral("text 2 2-7"), QStringLiteral("file 20@1 0-5")}));
  // A new message, an edit that adds a match, an edit that removes one, a new attachment.
  post(3, QStringLiteral("needle"));
  TextMessage edited = m_engine->textMessageEngine()->findTextMessageByTextMessageId(2);
  edited.setText(QStringLiteral("no match now"));
  edited.setLastModifiedUtcMillis(5000);
  m_engine->textMessageEngine()->updateTextMessage(edited);
  attach(21, 3, QStringLiteral("second needle"));
  post(200, QStringLiteral("needle"), 0, TextMarkupType::TextPlain, 11);  // another room
  EXPECT_TRUE(m_search->isSearching());
  // Message 3 was queued first, then 2 by the edit. The attachment queued 3 again, which moved it
  // to the end instead of listing it twice. Message 200 is absent because it is in the other room.
  EXPECT_EQ(m_search->searchEngine()->pendingTextMessageIds(), (QList<qint64>{2, 3}));
  tick();
  EXPECT_FALSE(m_search->isSearching());
  // Searching a message again replaces all its results: the text match of message 2 is gone,
  // message 3 contributes its text and its new file, and "second needle" matches at 7-12.
  EXPECT_EQ(all(), (QStringList{QStringLiteral("file 21@3 7-12"), QStringLiteral("text 3 0-5"),
                                QStringLiteral("file 20@1 0-5")}));
}

// Every runtime room has a search, and a company has thousands of rooms: a search hears the
// engine's events only while it follows changes, so that each event does not reach every room.
TEST_F(TextMessageSearchTest, ASearchHearsTheEngineOnlyWhileItHoldsResultsOrScans) {
  post(1, QStringLiteral("nothing"));
  // The steps run in order on one search, and each relies on what the earlier ones left behind, so
  // they cannot be reordered or removed singly.
  const struct {
    const char* step;
    std::function<void()> act;
    bool isHearing;
  } steps[] = {
      {"made", [] {}, false},
      {"a scan starts", [&] { search(QStringLiteral("needle")); }, true},
      {"it ends empty", [&] { finish(); }, false},
      {"a match is posted meanwhile", [&] { post(2, QStringLiteral("a needle")); }, false},
      {"a scan finds it", [&] { searchToEnd(QStringLiteral("needle")); }, true},
      {"its message goes", [&] { m_engine->textMessageEngine()->deleteTextMessageByTextMessageId(2); }, false},
      {"another scan finds a file", [&] {
         // The search stopped listening when its last result went, so this attachment is found
         // only by the new scan.
         attach(20, 1, QStringLiteral("needle.txt"));
         searchToEnd(QStringLiteral("needle"));
       }, true},
      {"the search is cleared", [&] { search(QString()); }, false},
  };
  for (const auto& step : steps) {
    step.act();
    // All steps share this one check, so the step's name is what tells which of them failed.
    EXPECT_EQ(m_search->isHearingEngine(), step.isHearing) << step.step;
  }
  EXPECT_EQ(m_search->searchResultsCount(), 0);
}

TEST_F(TextMessageSearchTest, AMessageGoneBeforeItsTurnYieldsAnEmptyListThatDropsItsResults) {
  // IDs 1000 to 1500, one more than a slice holds: the first tick takes 1500 down to 1001 and
  // leaves 1000 pending.
  postMany(501, QStringLiteral("needle"));
  QSignalSpy slices(m_search->searchEngine(), &TextMessageSearchEngine::searchResultsAvailable);
  search(QStringLiteral("needle"), false, {TextMessageSearchEntityType::TextMessageContent});
  tick();
  ASSERT_EQ(m_search->searchResultsCount(), 500);
  // The oldest message, still pending, is removed before its turn.
  m_engine->textMessageEngine()->deleteTextMessageByTextMessageId(1000);
  tick();
  ASSERT_EQ(slices.count(), 2);
  const auto last = slices.at(1).at(0).value<TextMessageSearchResultsByTextMessageId>();
  // The key must be present with an empty list. That is what tells the search to drop any results
  // it holds for the message; a missing key would say nothing about it.
  ASSERT_TRUE(last.contains(1000));
  EXPECT_TRUE(last.value(1000).isEmpty());
  EXPECT_EQ(m_search->searchResultsCount(), 500);
  EXPECT_FALSE(m_search->isSearching());
}

TEST_F(TextMessageSearchTest, AnIdAlreadyPendingIsNotQueuedTwice) {
  TextMessageSearchEngine* engine = m_search->searchEngine();
  search(QStringLiteral("x"));
  // Clears what setting the options queued, so that the pending list below holds only the IDs
  // added by hand. They need not exist in the room, as no tick follows.
  engine->reset();
  engine->searchByTextMessageId(7);
  engine->searchByTextMessageId(8);
  engine->searchByTextMessageId(7);
  // The repeated 7 gives up its first place and goes to the end: 7, 8, 7 becomes 8, 7.
  EXPECT_EQ(engine->pendingTextMessageIds(), (QList<qint64>{8, 7}));
  EXPECT_TRUE(engine->isSearching());
  engine->reset();
  EXPECT_TRUE(engine->pendingTextMessageIds().isEmpty());
  EXPECT_FALSE(m_search->isSearching());
}

// The matches of messages removed by clearing the history, which announces no deletion per
// message, must not stay counted.
TEST_F(TextMessageSearchTest, ClearingTheHistoryDropsTheResultsOfTheMessagesItRemoved) {
  post(1, QStringLiteral("needle"));
  post(2, QStringLiteral("needle"));
  searchToEnd(QStringLiteral("needle"));
  // Index 1 is the match of message 1, since message 2 is newer. Clearing removes it and the index
  // has to fall back to 0.
  m_search->setCurrentSearchResultIndex(1);
  m_changes.clear();
  // Message 1 was created at 1001, message 2 at 1002; the end of the range is not included.
  m_engine->roomEngine()->clearChatHistory(kRoomId, TimeRange(0, 1002));
  EXPECT_EQ(m_changes, (QList<Change>{{kRoomId, 1, 2}}));
  EXPECT_EQ(all(), QStringList{QStringLiteral("text 2 0-5")});
  EXPECT_EQ(m_search->currentSearchResultIndex(), 0);
}

// A message written while the first slices have found nothing yet is still part of the search.
TEST_F(TextMessageSearchTest, AMessageCreatedDuringTheScanIsSearchedEvenBeforeAnyResult) {
  // More than one slice, so the scan is still running after the first tick. Had it ended empty,
  // the message posted next would have been ignored.
  postMany(600, QStringLiteral("hay"));
  search(QStringLiteral("needle"));
  tick();
  ASSERT_EQ(m_search->searchResultsCount(), 0);
  post(5000, QStringLiteral("needle"));
  finish();
  EXPECT_EQ(all(), QStringList{QStringLiteral("text 5000 0-5")});
}

TEST_F(TextMessageSearchTest, GoingAwayAnnouncesTheResultsGone) {
  post(1, QStringLiteral("needle needle"));
  searchToEnd(QStringLiteral("needle"));
  m_changes.clear();
  // Destroying the search reports its two matches as gone, so a listener keeping a count does not
  // stay at 2.
  m_search.reset();
  EXPECT_EQ(m_changes, (QList<Change>{{kRoomId, 0, 2}}));
}

TEST_F(TextMessageSearchTest, EveryRuntimeRoomHasASearchWhoseEventsReachTheModel) {
  // This is the search the room itself holds. The fixture's m_search covers the same room but is
  // never given options here, so it adds no events to the count.
  CRoom* room = model()->roomPool()->getOrCreateCRoom(kRoomId);
  ASSERT_NE(room, nullptr);
  TextMessageSearch* search = room->textMessageSearch();
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(search->roomId(), kRoomId);
  // The room is the QObject parent, so the search lives and dies with it.
  EXPECT_EQ(search->parent(), room);
  post(1, QStringLiteral("hello"));
  // Drops the events of posting the message, leaving only those of the search.
  clearEvents();
  search->setSearchOptions(TextMessageSearchCriteria(QStringLiteral("hello"), false), TextMessageSearchEntityTypes::all());
  tick();
  // One event for setting the options and one for the single slice.
  EXPECT_EQ(countOf(ModelEventType::TextMessageSearchChanged), 2);
  EXPECT_EQ(search->searchResultsCount(), 1);
  // The room's search goes with the room, so neither pointer may be used after this.
  model()->roomPool()->deleteRoom(kRoomId);
}
