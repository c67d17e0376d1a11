/*
 * Runs the Start callbacks of links one after another, first in, first out. The destroyed signal
 * of a box leads through onBoxGone() to a posted startNext(). From m_askedIdentity and
 * m_isNextPosted, add() tells whether a link must wait for that.
 */
#include "app/url_command_processor/impl/UrlCommandQuestionQueue.h"

#include <QMessageBox>

namespace url_command_processor_impl {

UrlCommandQuestionQueue::UrlCommandQuestionQueue(QObject* parent) : QObject(parent) {}

UrlCommandQuestionQueue::Admission UrlCommandQuestionQueue::add(const QByteArray& identity, Start start) {
  if (isWaitingOrAsked(identity)) return Admission::DroppedAsTheSame;
  if (qsizetype(m_waiting.size()) >= kMaxWaitingLinks) return Admission::RefusedAsTooMany;
  m_waiting.push_back({identity, std::move(start)});
  // Between the end of a box and the posted call no identity is set; the flag keeps a new link
  // from starting in that gap.
  if (m_askedIdentity.isEmpty() && !m_isNextPosted) startNext();
  return Admission::Taken;
}

bool UrlCommandQuestionQueue::isWaitingOrAsked(const QByteArray& identity) const {
  if (identity == m_askedIdentity) return true;
  for (const Link& link : m_waiting) {
    if (link.identity == identity) return true;
  }
  return false;
}

void UrlCommandQuestionQueue::startNext() {
  m_isNextPosted = false;
  while (!m_waiting.empty()) {
    Link link = std::move(m_waiting.front());
    m_waiting.pop_front();
    // A start that gives null leaves no box to wait for, so the next link is tried at once.
    if (QMessageBox* box = link.start()) {
      m_askedIdentity = link.identity;
      // The queue moves on only when the box is destroyed; hiding it is not enough.
      connect(box, &QObject::destroyed, this, &UrlCommandQuestionQueue::onBoxGone);
      return;
    }
  }
}

void UrlCommandQuestionQueue::onBoxGone() {
  m_askedIdentity.clear();
  if (m_waiting.empty()) return;
  // Not from inside the answer: the box's own handling ends first, and the window gets a turn.
  m_isNextPosted = true;
  QMetaObject::invokeMethod(this, &UrlCommandQuestionQueue::startNext, Qt::QueuedConnection);
}

}  // namespace url_command_processor_impl

#include "app/url_command_processor/impl/moc_UrlCommandQuestionQueue.cpp"
