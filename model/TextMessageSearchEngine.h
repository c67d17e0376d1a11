#pragma once
// The worker behind one text message search: scans the room's messages on the GUI thread in slices
// of at most 500, one slice per 50 ms tick, newest message first, and hands each slice's matches to
// its search. Criteria, kinds, room and model are read from the search at every slice.
#include <QList>
#include <QObject>
#include <QtGlobal>

#include "model/TextMessageSearchTypes.h"

class GreenTimer;
class TextMessageSearch;

class TextMessageSearchEngine : public QObject {
  Q_OBJECT

 public:
  static constexpr int kSliceSize = 500;
  static constexpr qint64 kIntervalMillis = 50;

  // A child of the search; idle until search() or searchByTextMessageId().
  explicit TextMessageSearchEngine(TextMessageSearch* textMessageSearch);

  // Queues every message of the room in tree order; nothing without a phrase or kinds.
  void search();
  // Queues one message to be searched after every message already pending; a pending id is not
  // queued again.
  void searchByTextMessageId(qint64 textMessageId);
  // Stops and forgets what is pending; results already handed over stay with the search.
  void reset();
  bool isSearching() const;
  const QList<qint64>& pendingTextMessageIds() const { return m_pendingTextMessageIds; }

 signals:
  // One entry per message searched in the slice, also with an empty list; the receiver owns the
  // result objects.
  void searchResultsAvailable(const TextMessageSearchResultsByTextMessageId& resultsByTextMessageId);

 public slots:
  void service();

 private:
  TextMessageSearch* m_textMessageSearch;
  // Taken from the back.
  QList<qint64> m_pendingTextMessageIds;
  GreenTimer* m_timer = nullptr;
};
