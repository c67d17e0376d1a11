#pragma once
// Drives the message search of the rooms: which rooms are searched and in which order (down the
// pile, as many rooms a turn as a turn's share of messages allows), which room holds the current
// hit, and the moves between hits across rooms. The numbering follows the rooms pile from the top;
// inside a room index 0 is its newest hit.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "core/prime/FlatSet.h"

class GreenTimer;
class ModelEvent;
class ShowRoomWidgetSpec;
class TextMessageSearch;
class ViewContext;

namespace search_view_kit_impl {

class SearchHelper : public QObject {
  Q_OBJECT

 public:
  // The messages searched in one turn of the event loop, over as many rooms as they fill (a room
  // counts as one message at least): a company has thousands of rooms of a few messages each, and
  // a turn per room made a search of all of them last minutes.
  static constexpr int kMessagesPerTurn = 500;

  SearchHelper(ViewContext* viewContext, QObject* parent);
  // Ends the search in every room.
  ~SearchHelper() override;

  const QString& searchPhrase() const { return m_searchPhrase; }
  bool isProcessing() const { return m_isProcessing; }
  qint64 currentRoomId() const { return m_currentRoomId; }
  const QList<qint64>& queuedRoomIds() const { return m_queue; }
  // A smaller share for tests that watch a search go down the pile.
  void setMessagesPerTurn(int messages) { m_messagesPerTurn = messages; }

  int searchResultsCount() const;
  // -1 without a current hit.
  int currentSearchResultIndex() const;

 signals:
  void searchResultsChanged();

 public slots:
  void requestSearch(const QString& searchPhrase, bool isSearchSpecifiedRooms, const FlatSet<qint64>& searchRoomIds);
  // Towards older hits.
  void findPrev();
  // Towards newer hits.
  void findNext();
  void onModelEvent(const ModelEvent& event);
  void onShowRoomWidgetRequested(const ShowRoomWidgetSpec& roomToShow);

 private:
  // Ends the search; the bar hears of it once, whatever the number of rooms.
  void reset();
  // The rooms whose search holds or seeks anything; true when there was one.
  bool resetRoomSearches();
  // Starts the queued rooms down the pile until the turn's share of messages is used up; a room of
  // more messages than are left is scanned by its own search, a slice a turn, and the rest follow
  // on the turn after it ends. The bar hears of the rooms searched once.
  void searchQueuedRooms();
  TextMessageSearch* findFirstNotEmpty(const QList<qint64>& roomIds) const;
  void requestCurrentSearchResultShow() const;
  TextMessageSearch* searchOf(qint64 roomId) const;
  QList<qint64> pileOrder() const;
  // Makes the room current at the index, taking the current hit from the previous room.
  void moveCurrentTo(TextMessageSearch* target, qint64 index);

  // The bar may outlive the profile's context at teardown; the search then ends with the model.
  QPointer<ViewContext> m_viewContext;
  QString m_searchPhrase;
  QList<qint64> m_queue;
  bool m_isProcessing = false;
  qint64 m_currentRoomId = -1;
  // The room whose own search scans it while the queue waits; -1 for none.
  qint64 m_scanningRoomId = -1;
  GreenTimer* m_nextTurn = nullptr;
  int m_messagesPerTurn = kMessagesPerTurn;
  bool m_isStartingRooms = false;
  bool m_isResetting = false;
};

}  // namespace search_view_kit_impl
