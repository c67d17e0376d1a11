#pragma once
// Picture files written byte by byte, as a hostile sender makes them: tiny files whose headers
// claim a huge canvas (neither can be made with Qt's writers: Qt writes no GIF, and a PNG it
// writes holds every pixel it claims), and SVG texts whose drawing costs far more than their size.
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

// SVG texts small on the wire (most of them gzip'd) whose reading or drawing costs out of
// proportion to their size.

inline QByteArray svgOpening() {
  return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='64' height='64'>";
}

// One rectangle, then empty groups up to the given length: gzip'd at -9, 8 MiB of it is about
// 8 KiB, and Qt keeps about 400 bytes for each group.
inline QByteArray svgOfEmptyGroups(qsizetype length) {
  QByteArray svg = svgOpening() + "<rect width='10' height='10' fill='red'/>";
  svg.reserve(length);
  while (svg.size() + 4 + 6 <= length) svg += "<g/>";
  return svg + "</svg>";
}

// Rectangles of one pixel, up to the given length.
inline QByteArray svgOfSmallRectangles(qsizetype length) {
  QByteArray svg = svgOpening();
  svg.reserve(length);
  for (int i = 0;; ++i) {
    const QByteArray rectangle = "<rect x='" + QByteArray::number(i % 64) + "' y='" + QByteArray::number(i / 64 % 64) +
                                 "' width='1' height='1'/>";
    if (svg.size() + rectangle.size() + 6 > length) break;
    svg += rectangle;
  }
  return svg + "</svg>";
}

// Groups nested `depth` deep around a rectangle.
inline QByteArray svgNested(int depth) {
  return svgOpening() + QByteArray("<g>").repeated(depth) + "<rect width='10' height='10'/>" +
         QByteArray("</g>").repeated(depth) + "</svg>";
}

// One element with the given number of attributes.
inline QByteArray svgWithAttributesOnOneElement(int attributes) {
  QByteArray svg = svgOpening() + "<rect width='10' height='10'";
  for (int i = 0; i < attributes; ++i) svg += " a" + QByteArray::number(i) + "='1'";
  return svg + "/></svg>";
}

// An entity of a thousand empty groups, referred to `references` times: 7 KB of text for a
// million elements.
inline QByteArray svgOfEntityElements(int references) {
  return "<!DOCTYPE svg [<!ENTITY e '" + QByteArray("<g/>").repeated(1000) + "'>]>" + svgOpening() +
         QByteArray("&e;").repeated(references) + "</svg>";
}

// `levels` groups, each of which draws the one below `uses` times: uses^levels rectangles.
inline QByteArray svgOfUseFanOut(int levels, int uses) {
  QByteArray svg = svgOpening() + "<defs><rect id='l0' width='1' height='1'/>";
  for (int level = 1; level <= levels; ++level) {
    svg += "<g id='l" + QByteArray::number(level) + "'>";
    svg += ("<use xlink:href='#l" + QByteArray::number(level - 1) + "'/>").repeated(uses);
    svg += "</g>";
  }
  return svg + "</defs><use xlink:href='#l" + QByteArray::number(levels) + "'/></svg>";
}

// `count` circles of the given radius around the canvas's corner: each covers the canvas, and Qt's
// raster engine walks its edge, far past the canvas, in every band of rows it fills. A thousand of
// a hundred thousand pixels' radius took 5 s to draw on a canvas of 64 × 64.
inline QByteArray svgOfHugeCircles(int count, double radius) {
  return svgOpening() + QByteArray("<circle r='" + QByteArray::number(radius) + "' fill='red'/>").repeated(count) +
         "</svg>";
}

// One polygon of `points` corners that zigzags across the canvas from `reach` above it to `reach`
// below: 64 corners a hundred thousand pixels out took 4 s to fill on a canvas of 64 × 64.
inline QByteArray svgOfZigzagPastTheCanvas(int points, double reach) {
  QByteArray corners;
  for (int i = 0; i < points; ++i)
    corners += QByteArray::number(i * 64 / points) + "," + QByteArray::number(i % 2 ? reach : -reach) + " ";
  return svgOpening() + "<polygon fill='red' points='" + corners.trimmed() + "'/></svg>";
}

}  // namespace hostile_pictures
