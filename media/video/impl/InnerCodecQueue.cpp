/*
 * Matches codec output to waiting input by sequence number, or takes an entry from either end.
 * Lookup expects numbers to be queued in rising order, and a failed one logs and gives the null
 * entry.
 */
#include "media/video/impl/InnerCodecQueue.h"

#include <QDebug>

#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoFrame.h"

namespace video_stream_kit_impl {

InnerCodecQueueData::InnerCodecQueueData(const VideoFrame& frame)
    : m_sequenceNumber(frame.sequenceNumber()), m_size(frame.frameImage().size()), m_userData(frame.userData()) {}

InnerCodecQueueData::InnerCodecQueueData(const EncodedVideoFrame& frame)
    : m_sequenceNumber(frame.sequenceNumber()), m_size(frame.originalFrameSize()), m_userData(frame.userData()) {}

// With 3, 4 and 6 waiting, asking for 4 drops 3 and returns 4. Asking for 5 next returns the null
// entry and leaves 6 in place, since its own result may still come.
InnerCodecQueueData InnerCodecQueue::dequeue(unsigned sequenceNumber) {
  while (!m_entries.isEmpty() && m_entries.first().sequenceNumber() < sequenceNumber) {
    qCritical() << "Pending frame skipped:" << m_entries.first().sequenceNumber();
    m_entries.removeFirst();
  }
  if (m_entries.isEmpty()) {
    qCritical() << "Pending queue is empty";
    return InnerCodecQueueData();
  }
  if (m_entries.first().sequenceNumber() == sequenceNumber) return m_entries.takeFirst();
  qCritical() << "Trying to dequeue old frame.";
  return InnerCodecQueueData();
}

InnerCodecQueueData InnerCodecQueue::dequeueFirst() {
  if (m_entries.isEmpty()) {
    qCritical() << "Pending queue is empty";
    return InnerCodecQueueData();
  }
  return m_entries.takeFirst();
}

InnerCodecQueueData InnerCodecQueue::dequeueLast() {
  if (m_entries.isEmpty()) {
    qCritical() << "Pending queue is empty";
    return InnerCodecQueueData();
  }
  return m_entries.takeLast();
}

}  // namespace video_stream_kit_impl
