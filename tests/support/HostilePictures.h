#pragma once
// Picture files written byte by byte, as a hostile sender makes them: tiny files whose headers
// claim a huge canvas. Neither can be made with Qt's writers (Qt writes no GIF, and a PNG it
// writes holds every pixel it claims).
#include <QByteArray>
#include <QSize>
#include <QtEndian>

namespace hostile_pictures {

inline void appendLittleEndian16(QByteArray* bytes, int value) {
  bytes->append(char(value & 0xFF));
  bytes->append(char((value >> 8) & 0xFF));
}

// An animated GIF89a that loops for ever: a canvas of the given size and frames of one pixel each,
// 10 ms apart. 3000 × 3000 with 40 frames is 959 bytes, and would be 1.4 GB decoded whole.
inline QByteArray animatedGif(const QSize& canvas, int frames) {
  QByteArray gif("GIF89a");
  appendLittleEndian16(&gif, canvas.width());
  appendLittleEndian16(&gif, canvas.height());
  gif.append(char(0xF0));  // a global colour table of two entries
  gif.append(char(0));     // background colour index
  gif.append(char(0));     // pixel aspect ratio
  gif.append(QByteArray::fromHex("000000FFFFFF"));
  gif.append(QByteArray::fromHex("21FF0B") + "NETSCAPE2.0" + QByteArray::fromHex("03010000") + char(0));
  for (int i = 0; i < frames; ++i) {
    gif.append(QByteArray::fromHex("21F904"));  // graphic control: no disposal, 10 ms
    gif.append(char(0));
    appendLittleEndian16(&gif, 1);
    gif.append(char(0));
    gif.append(char(0));
    gif.append(char(0x2C));  // image descriptor: one pixel somewhere on the canvas
    appendLittleEndian16(&gif, i % canvas.width());
    appendLittleEndian16(&gif, i % canvas.height());
    appendLittleEndian16(&gif, 1);
    appendLittleEndian16(&gif, 1);
    gif.append(char(0));
    // LZW, minimum code size 2: clear (4), colour 0, end (5) in 3-bit codes.
    gif.append(QByteArray::fromHex("0202440100"));
  }
  gif.append(char(0x3B));
  return gif;
}

inline quint32 crc32Of(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (char byte : bytes) {
    crc ^= quint8(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

inline QByteArray pngChunk(const QByteArray& type, const QByteArray& data) {
  QByteArray chunk(4, '\0');
  qToBigEndian<quint32>(quint32(data.size()), chunk.data());
  const QByteArray body = type + data;
  QByteArray crc(4, '\0');
  qToBigEndian<quint32>(crc32Of(body), crc.data());
  return chunk + body + crc;
}

// A PNG whose header claims an RGBA picture of the given size, followed by a few bytes of pixels.
inline QByteArray pngClaiming(const QSize& size) {
  QByteArray header(13, '\0');
  qToBigEndian<quint32>(quint32(size.width()), header.data());
  qToBigEndian<quint32>(quint32(size.height()), header.data() + 4);
  header[8] = 8;  // bits per channel
  header[9] = 6;  // RGBA
  // A zlib stream of nine zero bytes: the start of the first row.
  const QByteArray pixels = QByteArray::fromHex("789C636080020000090001");
  return QByteArray::fromHex("89504E470D0A1A0A") + pngChunk("IHDR", header) + pngChunk("IDAT", pixels) +
         pngChunk("IEND", QByteArray());
}

}  // namespace hostile_pictures
