#pragma once
// Pairs a codec's output with its input: the number, source size and owner's bytes of every
// picture or frame handed to a codec library wait here until the library hands the result back.
#include <QByteArray>
#include <QList>
#include <QSize>

class EncodedVideoFrame;
class VideoFrame;

namespace video_stream_kit_impl {

class InnerCodecQueueData {
 public:
  // The null entry: number 0, which reads as "not found".
  InnerCodecQueueData() = default;
  InnerCodecQueueData(unsigned sequenceNumber, const QSize& size, const QByteArray& userData)
      : m_sequenceNumber(sequenceNumber), m_size(size), m_userData(userData) {}
  explicit InnerCodecQueueData(const VideoFrame& frame);
  explicit InnerCodecQueueData(const EncodedVideoFrame& frame);

  unsigned sequenceNumber() const { return m_sequenceNumber; }
  const QSize& size() const { return m_size; }
  const QByteArray& userData() const { return m_userData; }

 private:
  unsigned m_sequenceNumber = 0;
  QSize m_size{-1, -1};
  QByteArray m_userData;
};

class InnerCodecQueue {
 public:
  bool isEmpty() const { return m_entries.isEmpty(); }
  unsigned size() const { return unsigned(m_entries.size()); }
  void clear() { m_entries.clear(); }
  void enqueue(const InnerCodecQueueData& entry) { m_entries.append(entry); }
  // Drops (and logs) older entries; the null entry when the wanted one is gone or not yet there.
  InnerCodecQueueData dequeue(unsigned sequenceNumber);
  InnerCodecQueueData dequeueFirst();
  InnerCodecQueueData dequeueLast();

 private:
  QList<InnerCodecQueueData> m_entries;
};

}  // namespace video_stream_kit_impl
