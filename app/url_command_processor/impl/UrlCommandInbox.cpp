/*
 * Hands links to the m_read callback in arrival order, either straight from add() or from a queue
 * that onNextTurn() drains. Both paths go through read(), which charges the turn's share and posts
 * the turn that resets it, so links left over always have a turn coming.
 */
#include "app/url_command_processor/impl/UrlCommandInbox.h"

#include <QDebug>

namespace url_command_processor_impl {

UrlCommandInbox::UrlCommandInbox(Read read, QObject* parent) : QObject(parent), m_read(std::move(read)) {}

void UrlCommandInbox::add(const QByteArray& link) {
  // A new link may not overtake those already queued, even with share left.
  if (m_unread.empty() && hasShareLeft()) {
    read(link);
  } else if (qsizetype(m_unread.size()) < kMaxUnreadLinks) {
    m_unread.push_back(link);
  } else {
    ++m_refusedThisTurn;
  }
  postNextTurn();
}

bool UrlCommandInbox::hasShareLeft() const {
  // Tested before the next link's size counts: at 16383 bytes one more link of any length is still
  // read.
  return m_readThisTurn < kLinksReadInATurn && m_bytesReadThisTurn < kBytesReadInATurn;
}

void UrlCommandInbox::read(const QByteArray& link) {
  ++m_readThisTurn;
  m_bytesReadThisTurn += link.size();
  // The share is counted anew once the event loop has come round.
  postNextTurn();
  m_read(link);
}

void UrlCommandInbox::postNextTurn() {
  if (m_isNextTurnPosted) return;
  m_isNextTurnPosted = true;
  QMetaObject::invokeMethod(this, &UrlCommandInbox::onNextTurn, Qt::QueuedConnection);
}

void UrlCommandInbox::onNextTurn() {
  // Cleared first, or read() below could not post the turn after this one.
  m_isNextTurnPosted = false;
  if (m_refusedThisTurn > 0) {
    qWarning().nospace() << "Links refused, " << kMaxUnreadLinks << " links are already waiting to be read: "
                         << m_refusedThisTurn;
    m_refusedThisTurn = 0;
  }
  m_readThisTurn = 0;
  m_bytesReadThisTurn = 0;
  while (!m_unread.empty() && hasShareLeft()) {
    const QByteArray link = std::move(m_unread.front());
    m_unread.pop_front();
    read(link);
  }
}

}  // namespace url_command_processor_impl

#include "app/url_command_processor/impl/moc_UrlCommandInbox.cpp"
