#pragma once
// The transport frame around one message envelope on the TCP stream: the signature "XPDEVDF:",
// the data length and checksum as little-endian int32, then the data.
#include <QByteArray>
#include <QList>
#include <QString>

// The eight signature bytes that start every frame.
extern const QByteArray DataFrameSignature;

class DataFrame {
 public:
  static constexpr int HeaderSize = 16;
  // The limit the TCP connection passes to readFrom.
  static constexpr int DefaultMaxDataLength = 8 * 1024 * 1024;

  DataFrame() = default;
  explicit DataFrame(const QByteArray& data) : m_isNull(false), m_data(data) {}

  bool isNull() const { return m_isNull; }
  const QByteArray& data() const { return m_data; }

  QByteArray toByteArray() const;
  QString toString() const;

  // h = h * 31 + byte (bytes signed), wrapping in 32 bits.
  static int checksum(const QByteArray& data);

  // Removes the next complete frame from the front of *buffer and returns it, or returns a null
  // frame when no complete frame is there yet. Bytes that cannot belong to a frame are dropped on
  // the way: anything before a signature, the signature of a header with an impossible length, a
  // frame with a wrong checksum, and, when no signature is in sight, all but the last bytes that
  // could still start one.
  static DataFrame readFrom(QByteArray* buffer, int maxDataLength);

  // A header that declared more data than the limit: the length it declared and the first bytes of
  // its data that had come with it, up to DataStartSize (enough for an envelope's type, marked
  // compressed or not). The rest of its data is dropped as it arrives, unread.
  struct Oversized {
    static constexpr qsizetype DataStartSize = 4;
    qint32 dataLength = 0;
    QByteArray dataStart;
  };
  // As above, and each header refused on the way for a length over the limit is appended to
  // *oversized, so that the reader can tell what it will never get.
  static DataFrame readFrom(QByteArray* buffer, int maxDataLength, QList<Oversized>* oversized);

 private:
  bool m_isNull = true;
  QByteArray m_data;
};
