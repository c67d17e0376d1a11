#pragma once
// Links are read a few in a turn of the event loop: however many arrive at once (a second start
// can hand over any number, of any length, and many second starts hand theirs over together), the
// window answers between them. Links that arrive while many are still unread are refused, and
// counted in one line of the log a turn: reading each to leave its passwords out of a line would be
// the work refused.
#include <QByteArray>
#include <QObject>

#include <deque>
#include <functional>

namespace url_command_processor_impl {

class UrlCommandInbox : public QObject {
  Q_OBJECT

 public:
  // A turn's share. Reading a link costs some 25 µs in an unoptimised build, and 0.1 µs more for
  // each of its bytes (10 ms for a link of 100 KB); a link longer than the share is read alone.
  static constexpr int kLinksReadInATurn = 32;
  static constexpr qsizetype kBytesReadInATurn = 16 * 1024;
  static constexpr qsizetype kMaxUnreadLinks = 1024;

  using Read = std::function<void(const QByteArray& link)>;

  UrlCommandInbox(Read read, QObject* parent);

  // Read at once while this turn's share lasts and none is unread; else kept for a later turn.
  void add(const QByteArray& link);

 private:
  bool hasShareLeft() const;
  void read(const QByteArray& link);
  void postNextTurn();
  void onNextTurn();

  Read m_read;
  std::deque<QByteArray> m_unread;
  int m_readThisTurn = 0;
  qsizetype m_bytesReadThisTurn = 0;
  qint64 m_refusedThisTurn = 0;
  bool m_isNextTurnPosted = false;
};

}  // namespace url_command_processor_impl
