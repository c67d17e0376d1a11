#pragma once
// The one way from a picture that came from outside (another user's message, file, user picture or
// web image, cover art in a received file, a snapshot the server relays) into Qt's decoders.
//
// Qt's SVG reader loads from the local disk, on the thread that draws, every file that an <image>
// names (also through a nested SVG in a "data:" image) and the style sheet that an
// <?xml-stylesheet?> names; nothing in Qt turns that off, and a FIFO among them blocks the thread
// for good. So here the content decides the format, never a file name: an SVG (plain or gzip'd)
// reaches a decoder only as a copy rewritten without any reference outside itself, or not at all,
// and any other picture only with its format fixed, so that no decoder guesses again.
// Everything here may run on any thread.
#include <QByteArray>
#include <QSize>
#include <QString>

#include <memory>

class QIODevice;
class QImage;
class QImageReader;
class QPainter;
class QRectF;

class SafePicture {
 public:
  // The largest SVG text taken (a gzip'd one once inflated) and the largest rewritten copy. The
  // text alone costs the XML readers time and memory: 32 MiB of it, whatever it holds, took 0.5 to
  // 1.3 s and 270 to 460 MB to read, rewrite and read again.
  static constexpr qsizetype MaxSvgBytes = 8 * 1024 * 1024;
  // What an SVG may cost beyond its size: a small gzip'd text can hold millions of elements, each
  // kept and drawn by Qt's SVG reader (about 1.5 µs and 400 bytes each). The rewrite counts as it
  // reads, the drawing as it draws, and they refuse, as one over MaxSvgBytes is refused, an SVG with
  // - elements nested deeper than MaxSvgDepth (Qt draws a level of nesting by a call of its own,
  //   and refuses more than 2,047 itself, after reading them all);
  // - an element with more than MaxSvgAttributesPerElement attributes and namespace declarations,
  //   counting those its document type gives it (the XML reader compares each attribute of an
  //   element with every other: 40,000 on one element took 3 s), or a document type that refers
  //   to parameter entities;
  // - <use> links that form a cycle (Qt draws none of it; what it would draw cannot be counted);
  // - more work than MaxSvgWork: the processor time, in nanoseconds on a current desktop
  //   processor, estimated for reading, rewriting, reading again and drawing it once at its
  //   default size. It is the sum of what its characters (with those its entities make),
  //   elements, attributes, names looked up among namespace declarations, numbers of path data,
  //   laid-out text, style declarations and selectors (and their match with every element),
  //   gradient stops, embedded pictures' pixels and elements drawn again through <use> cost
  //   (impl/SvgWork.h), and of what its drawing costs as Qt's renderer draws it on a device that
  //   only counts (impl/SvgDrawing.h): Qt's raster engine walks every slanted edge of an outline
  //   from end to end in each band of rows it fills, wherever the edge lies, so that one circle
  //   of a million pixels' radius, a zigzag of 64 corners or a line with round ends far past the
  //   canvas took 0.1 to 4 s, whatever pixels they covered. About 240,000 empty elements reach
  //   it, or 55,000 rectangles, 400,000 numbers of path data, 2,500 short labels, 200,000 style
  //   declarations, 20 million pixels of embedded pictures or 10 million pairs of an element and
  //   a style selector; an SVG just within it took at most 0.5 s and 130 MB to rewrite, read and
  //   draw, and shapes that fill a canvas of 2048 × 2048 take a tenth of it.
  // A gzip'd SVG is inflated only as far as its text is needed to tell, and the text is looked at
  // (its elements, attributes and entity references counted without building anything) before the
  // XML reader reads it, so that refusing costs little more than the part read.
  static constexpr int MaxSvgDepth = 512;
  static constexpr int MaxSvgAttributesPerElement = 256;
  static constexpr qint64 MaxSvgWork = 400'000'000;

  enum class Orientation {
    AsStored,  // the pixels as the file stores them
    Applied,   // turned as the picture's orientation tag (a camera's EXIF tag) says
  };

  // Refused: nothing a decoder may read.
  SafePicture();
  // formatHint: the format the caller expects (a file name's suffix, say); it counts only for a
  // content that no decoder recognises by itself, and never makes an SVG of one.
  static SafePicture fromData(const QByteArray& bytes, const QByteArray& formatHint = QByteArray());
  // Opens no file but this one; without a hint the name's suffix is one. A picture other than SVG
  // stays in the file and is read from it as a decoder needs it.
  static SafePicture fromFile(const QString& path, const QByteArray& formatHint = QByteArray());

  SafePicture(SafePicture&& other) noexcept;
  SafePicture& operator=(SafePicture&& other) noexcept;
  ~SafePicture();

  bool isNull() const;
  bool isSvg() const;
  // The Qt image format to decode with: "svg" for every SVG; empty when refused.
  QByteArray format() const;
  // All that a decoder may read: the picture's bytes, or an SVG's rewritten text.
  QByteArray data() const;
  // The same as a device open for reading, owned by the picture; null when refused.
  QIODevice* device() const;
  // data() in a device of its own, for a reader that outlives the picture: a movie's (QMovie cannot
  // start a file device over again: it reopens the file by a name it keeps only for files it opened
  // itself). Null when refused.
  std::unique_ptr<QIODevice> memoryDevice() const;

  // Points the reader at the start of device() with the format fixed and no guessing from
  // content or name. An SVG's reader stays within the bound at the SVG's default size or any
  // smaller; a larger scaled size only up to largestSvgScale().
  void setUpReader(QImageReader* reader) const;
  // For an SVG, the largest scale against its default size at which reading it again and drawing
  // it once stays within MaxSvgWork: 1 or more, unless its default size is past what a reader
  // decodes; infinite for one that Qt draws nothing of. 0 for anything else. For a viewer's zoom or
  // a thumbnail larger than the picture.
  double largestSvgScale() const;
  // For an SVG, what Qt's SVG reader would tell of it, from the renderer that told its cost
  // instead of one of the reader's own that reads the whole text again: whether the renderer takes
  // it (one it does not take draws nothing), and the size it is drawn at (invalid when it does not
  // take it). False and invalid for anything else.
  bool isValidSvg() const;
  QSize svgDefaultSize() const;
  // Draws an SVG as it stands now with that renderer, fitted into bounds in the painter's
  // coordinates; nothing for anything else. Drawn larger than largestSvgScale() times its default
  // size, it may cost more than MaxSvgWork. Not for two threads at once.
  void drawSvg(QPainter* painter, const QRectF& bounds) const;
  // The whole picture decoded, within the reader's allocation limit; null when refused or when
  // the decoder fails.
  QImage read(Orientation orientation = Orientation::AsStored) const;

  // An SVG text (not gzip'd) rewritten without anything that reaches outside it: an <image> stays
  // only with a "data:" picture of a format other than SVG, a <use> and any other link only to a
  // part of the same text, a style only without imports and with no url() but those to its parts,
  // an animation only when it changes neither a link nor a style; comments,
  // processing instructions and the document type go. Null when it is no well-formed SVG, or over
  // one of the bounds above.
  static QByteArray svgWithoutOutsideReferences(const QByteArray& svg);

 private:
  struct Data;
  explicit SafePicture(std::unique_ptr<Data> data);

  std::unique_ptr<Data> d;
};
