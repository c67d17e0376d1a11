#pragma once
#include <QtGlobal>

#include <atomic>

namespace network_impl {

// The bytes of received messages that the connection has handed on and its owner has not handled
// yet, each counted at its inflated size: a compressed message of a few kilobytes may take tens of
// megabytes once read. The connection (on its thread) adds, the owner (on another) releases; the
// connection stops reading from the socket while the backlog is over the limit, so a server that
// sends faster than the client handles fills the socket buffers instead of the client's memory.
class ReceiveBacklog {
 public:
  explicit ReceiveBacklog(qint64 limitBytes) : m_limitBytes(limitBytes) {}

  void add(qint64 bytes) { m_bytes.fetch_add(bytes); }
  // True when this release brought the backlog from over the limit back within it: a reader that
  // paused may go on.
  bool release(qint64 bytes) {
    const qint64 before = m_bytes.fetch_sub(bytes);
    return before > m_limitBytes && before - bytes <= m_limitBytes;
  }
  bool isOverLimit() const { return m_bytes.load() > m_limitBytes; }
  qint64 bytes() const { return m_bytes.load(); }
  qint64 limitBytes() const { return m_limitBytes; }

  // Set by the reader as it pauses and goes on; read by anyone, for diagnostics and tests.
  void setReaderPaused(bool paused) { m_isReaderPaused.store(paused); }
  bool isReaderPaused() const { return m_isReaderPaused.load(); }

 private:
  const qint64 m_limitBytes;
  std::atomic<qint64> m_bytes{0};
  std::atomic<bool> m_isReaderPaused{false};
};

}  // namespace network_impl
