// What an SVG from outside may cost to draw is bounded before any decoder sees it, whatever its
// size on the wire; an ordinary drawing, however complex, still draws as Qt draws it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QStringEncoder>

#include <limits>

#include "SafePictureTestSupport.h"
#include "core/safe_picture/SafePicture.h"
#include "support/Gzip.h"
#include "support/HostilePictures.h"

namespace svg_bounds_test {

using namespace hostile_pictures;
using safe_picture_test_support::canvasFillingShapes;
using safe_picture_test_support::ordinaryIllustration;
using safe_picture_test_support::rendered;

QByteArray encoded(const QByteArray& utf8, QStringConverter::Encoding encoding) {
  QStringEncoder encoder(encoding);
  return encoder.encode(QString::fromUtf8(utf8));
}

QByteArray svgAround(const QByteArray& body) { return svgOpening() + body + "</svg>"; }

QByteArray withDoctype(const QByteArray& subset, const QByteArray& body) {
  return "<!DOCTYPE svg [" + subset + "]>" + svgAround(body);
}

QByteArray attributeDeclarations(int count) {
  QByteArray declarations = "<!ATTLIST g";
  for (int i = 0; i < count; ++i) declarations += " a" + QByteArray::number(i) + " CDATA '1'";
  return declarations + ">";
}

QByteArray textElements(int count) {
  return QByteArray("<text x='1' y='10'>A label</text>").repeated(count);
}

QByteArray styleRulesAndElements(int rules, int elements) {
  QByteArray css;
  for (int i = 0; i < rules; ++i) css += ".c" + QByteArray::number(i) + "{fill:red}";
  return "<style>" + css + "</style>" + QByteArray("<rect class='c1' width='1' height='1'/>").repeated(elements);
}

QByteArray gradientOfStops(int stops) {
  QByteArray gradient = "<defs><linearGradient id='g'>";
  for (int i = 0; i < stops; ++i)
    gradient += "<stop offset='" + QByteArray::number(double(i) / stops) + "' stop-color='red'/>";
  return gradient + "</linearGradient></defs><rect width='64' height='64' fill='url(#g)'/>";
}

QByteArray pictures(int count, const QSize& size) {
  return ("<image width='64' height='64' xlink:href='data:image/png;base64," + pngClaiming(size).toBase64() + "'/>")
      .repeated(count);
}

QByteArray pathsOfSegments(int paths, int segments) {
  return ("<path fill='red' d='M0 0" + QByteArray(" L1 2").repeated(segments) + "'/>").repeated(paths);
}

// `levels` nested groups, each declaring `declarations` namespaces, around `elements` elements
// with `attributes` prefixed attributes each: the reader looks each prefix up among all the
// declarations in scope.
QByteArray namespaceLookups(int levels, int declarations, int elements, int attributes) {
  QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:p='urn:p'>";
  for (int level = 0; level < levels; ++level) {
    svg += "<g";
    for (int i = 0; i < declarations; ++i)
      svg += " xmlns:q" + QByteArray::number(level) + "_" + QByteArray::number(i) + "='urn:q'";
    svg += ">";
  }
  QByteArray element = "<g";
  for (int i = 0; i < attributes; ++i) element += " p:a" + QByteArray::number(i) + "='1'";
  return svg + (element + "/>").repeated(elements) + QByteArray("</g>").repeated(levels) + "</svg>";
}

// The same body in a root of the given size, whose viewBox maps `viewBox` units onto it.
QByteArray svgOfSize(const QSize& size, const QByteArray& body, const QByteArray& viewBox = QByteArray()) {
  return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='" +
         QByteArray::number(size.width()) + "' height='" + QByteArray::number(size.height()) + "'" +
         (viewBox.isEmpty() ? QByteArray() : " viewBox='" + viewBox + "'") + ">" + body + "</svg>";
}

// A path of `teeth` upright edges, each across a canvas of 1024 rows: the rows are so crowded that
// the bands are a row high, and each walks every edge. 1,024 teeth took 1.2 s to fill.
QByteArray comb(int teeth) {
  QByteArray path = "M0 0";
  for (int i = 0; i < teeth; ++i)
    path += " V" + QByteArray(i % 2 ? "0" : "1024") + " H" + QByteArray::number((i + 1) * 1024.0 / teeth);
  return path + " Z";
}

QByteArray linesFarPastTheCanvas(int count, const char* cap) {
  return QByteArray("<line x1='-1e6' y1='-1e6' x2='1e6' y2='1e6' stroke='red' stroke-width='10' stroke-linecap='" +
                    QByteArray(cap) + "'/>")
      .repeated(count);
}

// Each but one would be taken by the size bound alone (8 MiB of text, once inflated), and costs
// seconds or gigabytes to read or draw.
TEST(SvgBoundsTest, AnSvgThatWouldCostTooMuchIsRefused) {
  const qsizetype eightMiB = 8 * 1024 * 1024 - 1024;
  const QByteArray manyAttributes = svgWithAttributesOnOneElement(10000);
  const QByteArray entityOfText = "<!ENTITY e '" + QByteArray(4000, 'a') + "'>";
  const struct {
    const char* name;
    QByteArray bytes;
    qsizetype mostOnTheWire;
  } cases[] = {
      {"gzip'd empty groups, 8 KiB on the wire", gzipped(svgOfEmptyGroups(eightMiB), 9), 12 * 1024},
      // The one over the size bound too: inflated in parts, it is refused for its elements after about
      // a megabyte, as the 8 KiB one is, before the size bound would stop it.
      {"gzip'd empty groups, 32 KiB on the wire", gzipped(svgOfEmptyGroups(32 * 1024 * 1024 - 1024), 9), 40 * 1024},
      {"8 MiB of small rectangles", svgOfSmallRectangles(eightMiB), eightMiB},
      {"groups nested deeper than the bound", svgNested(SafePicture::MaxSvgDepth), 4 * 1024},
      {"10,000 attributes on one element", manyAttributes, 128 * 1024},
      {"10,000 attributes on one element in UTF-16", encoded(manyAttributes, QStringConverter::Utf16), 256 * 1024},
      {"10,000 attributes on one element in UTF-32", encoded(manyAttributes, QStringConverter::Utf32LE), 512 * 1024},
      {"attributes that the document type gives every element",
       withDoctype(attributeDeclarations(SafePicture::MaxSvgAttributesPerElement + 1), "<g/>"), 8 * 1024},
      {"a parameter entity that declares attributes",
       withDoctype("<!ENTITY % p \"<!ATTLIST g a CDATA '1'>\"> %p;", "<g/>"), 1024},
      {"an entity of a thousand groups referred to a thousand times", svgOfEntityElements(1000), 8 * 1024},
      {"entity references that stand for 16 MB of text",
       withDoctype(entityOfText, "<desc>" + QByteArray("&e;").repeated(4000) + "</desc>"), 16 * 1024},
      {"a <use> of a <use> of a <use> that draws 27 million rectangles", svgOfUseFanOut(3, 300), 32 * 1024},
      {"5,000 labels", svgAround(textElements(5000)), 256 * 1024},
      {"2,000 style rules and 10,000 elements to match", svgAround(styleRulesAndElements(2000, 10000)), 512 * 1024},
      {"a gradient of 30,000 stops", svgAround(gradientOfStops(30000)), 2 * 1024 * 1024},
      {"twenty pictures of 16 million pixels each", svgAround(pictures(20, QSize(4000, 4000))), 8 * 1024},
      {"a million numbers of path data", svgAround(pathsOfSegments(20, 25000)), 3 * 1024 * 1024},
      {"200,000 declarations in a style attribute",
       svgAround("<rect width='10' height='10' style='" + QByteArray("fill:red;").repeated(200000) + "'/>"),
       2 * 1024 * 1024},
      {"200,000 declarations in a style sheet",
       svgAround("<style>rect{" + QByteArray("fill:red;").repeated(200000) + "}</style><rect width='10' height='10'/>"),
       2 * 1024 * 1024},
      {"20,000 prefixes looked up among 40,000 namespace declarations", namespaceLookups(200, 200, 100, 200),
       2 * 1024 * 1024},
      // What Qt's raster engine does with a shape far larger than the canvas, whatever it covers.
      {"1,000 circles far larger than the canvas, gzip'd", gzipped(svgOfHugeCircles(1000, 1e5), 9), 1024},
      {"300 circles far larger than the canvas, stroked 30 wide",
       svgAround(QByteArray("<circle r='1e5' fill='none' stroke='red' stroke-width='30'/>").repeated(300)), 32 * 1024},
      {"ten lines far past the canvas with round ends", svgAround(linesFarPastTheCanvas(10, "round")), 2 * 1024},
      {"1,000 small circles scaled up 100,000 times",
       svgAround("<g transform='scale(100000)'>" + QByteArray("<circle r='1' fill='red'/>").repeated(1000) + "</g>"),
       32 * 1024},
      {"1,000 small circles that the viewBox makes huge",
       svgOfSize(QSize(64, 64), QByteArray("<circle r='1' fill='red'/>").repeated(1000), "0 0 0.001 0.001"), 32 * 1024},
      {"a circle far larger than the canvas drawn 1,000 times through <use>",
       svgAround("<defs><circle id='c' r='1e5' fill='red'/></defs>" +
                 QByteArray("<use xlink:href='#c'/>").repeated(1000)),
       32 * 1024},
      {"a zigzag of 64 corners far past the canvas", svgOfZigzagPastTheCanvas(64, 1e5), 2 * 1024},
      {"a comb of 1,024 upright teeth across a large canvas",
       svgOfSize(QSize(1024, 1024), "<path fill='red' d='" + comb(1024) + "'/>"), 16 * 1024},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.isEmpty());
    EXPECT_LE(c.bytes.size(), c.mostOnTheWire);
    EXPECT_TRUE(SafePicture::fromData(c.bytes).isNull());
  }
}

// Just within each bound: drawn.
TEST(SvgBoundsTest, AnSvgWithinTheBoundsIsDrawn) {
  const struct {
    const char* name;
    QByteArray svg;
  } cases[] = {
      // The root, the groups and the rectangle.
      {"nested as deep as the bound", svgNested(SafePicture::MaxSvgDepth - 2)},
      // Beside width and height.
      {"as many attributes on one element as the bound",
       svgWithAttributesOnOneElement(SafePicture::MaxSvgAttributesPerElement - 2)},
      {"attributes from the document type and entities, as an illustration program writes them",
       withDoctype("<!ENTITY ns_svg 'http://www.w3.org/2000/svg'><!ATTLIST rect fill CDATA 'red'>",
                   "<g xmlns:x='&ns_svg;'><rect width='10' height='10'/></g>")},
      {"a mark drawn 2,000 times through <use>",
       svgAround("<defs><g id='m'><rect width='2' height='2' fill='red'/><circle r='1'/></g></defs>" +
                 QByteArray("<use xlink:href='#m' x='3' y='3'/>").repeated(2000))},
      {"200 labels", svgAround(textElements(200))},
      {"a gradient of 100 stops", svgAround(gradientOfStops(100))},
      {"a picture of a million pixels", svgAround(pictures(1, QSize(1000, 1000)))},
      {"eight circles far larger than the canvas", svgOfHugeCircles(8, 1e5)},
      {"lines far past the canvas with flat ends", svgAround(linesFarPastTheCanvas(100, "butt"))},
      // A stroke leaves its outline open: the shape filled next must not be closed back to it.
      {"lines far past the canvas, each followed by a small filled circle",
       svgAround((linesFarPastTheCanvas(1, "butt") + "<circle cx='32' cy='32' r='4' fill='red'/>").repeated(10))},
      {"shapes that fill a large canvas", canvasFillingShapes()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const QByteArray& bytes : {c.svg, gzipped(c.svg)}) {
      const SafePicture picture = SafePicture::fromData(bytes);
      ASSERT_TRUE(picture.isSvg());
      EXPECT_FALSE(picture.read().isNull());
    }
  }
}

// Padding before `reference` (a comment, or blanks in a tag), so that the reference begins 2,000
// characters before the end of a part in which the text is looked at (64 KiB) and ends in the next.
QByteArray acrossAPart(const QByteArray& before, const QByteArray& reference, bool inComment) {
  const qsizetype partEnd = 64 * 1024;
  const qsizetype padding = partEnd - 2000 - before.size() - (inComment ? 7 : 0);
  if (inComment) return before + "<!--" + QByteArray(padding, ' ') + "-->" + reference;
  return before + QByteArray(padding, ' ') + reference;
}

// A reference whose name reaches past the end of a part is read on from where the last part ended,
// and counts as the reader reads it. (Qt's reader misreads names of more than 4,095 characters.)
TEST(SvgBoundsTest, AnEntityReferenceAcrossTheEndOfAPartIsJudgedAsTheReaderJudgesIt) {
  const QByteArray name = "e" + QByteArray(3999, 'a');
  const QByteArray reference = "&" + name + ";";
  const QByteArray declared = "<!DOCTYPE svg [<!ENTITY " + name + " 'red'>";
  const QByteArray end = "]>" + svgOpening();
  const QByteArray rect = "<rect width='10' height='10'/>";
  const struct {
    const char* name;
    QByteArray svg;
    bool drawn;
  } cases[] = {
      {"a declared entity in text", acrossAPart(declared + end + rect + "<desc>", reference, true) + "</desc></svg>",
       true},
      {"a declared entity in an attribute value",
       acrossAPart(declared + end + "<rect width='10' height='10' fill='", reference, false) + "'/></svg>", true},
      {"a declared entity in an attribute's default value",
       acrossAPart(declared + "<!ATTLIST rect fill CDATA '", reference, false) + "'>" + end + rect + "</svg>", true},
      {"a declared entity in text, then a character reference",
       acrossAPart(declared + end + rect + "<desc>", reference + "&#65;", true) + "</desc></svg>", true},
      {"an entity that is not declared, in text",
       acrossAPart(svgOpening() + rect + "<desc>", reference, true) + "</desc></svg>", false},
      {"an entity that is not declared, in an attribute value",
       acrossAPart(svgOpening() + "<rect width='10' height='10' fill='", reference, false) + "'/></svg>", false},
      // 8 MiB of a name, 8 KiB gzip'd: read once, not once for each part.
      {"a name to the end of the text", svgOpening() + "&" + QByteArray(8 * 1024 * 1024 - 1024, 'a'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (const qsizetype at = c.svg.indexOf(reference); at >= 0) {
      EXPECT_LT(at, 64 * 1024);
      EXPECT_GT(at + reference.size(), 64 * 1024);
    }
    for (const QByteArray& bytes : {c.svg, gzipped(c.svg, 9)}) {
      const SafePicture picture = SafePicture::fromData(bytes);
      EXPECT_EQ(picture.isSvg(), c.drawn);
      if (c.drawn) {
        EXPECT_FALSE(picture.read().isNull());
      }
    }
  }
}

// `count` zigzags of 16 corners across a canvas of 8 × 8: nothing at that size, seconds at 256.
QByteArray zigzagsAcrossASmallCanvas(int count) {
  QByteArray corners;
  for (int i = 0; i <= 16; ++i) corners += QByteArray::number(i / 2.0) + "," + (i % 2 ? "8 " : "0 ");
  return svgOfSize(QSize(8, 8), ("<polygon fill='red' points='" + corners.trimmed() + "'/>").repeated(count));
}

// A drawing's cost grows with the size it is drawn at: a viewer's zoom or a thumbnail larger than
// the picture may take it only as far as the bound allows.
TEST(SvgBoundsTest, AnSvgMayBeDrawnLargerOnlyAsFarAsItsDrawingStaysWithinTheBound) {
  const struct {
    const char* name;
    QByteArray bytes;
    double least, most;
  } cases[] = {
      {"an icon", svgOfSize(QSize(16, 16), "<circle cx='8' cy='8' r='7' fill='#38c' stroke='#124'/>"
                                            "<path d='M4 8l3 3 5-6' fill='none' stroke='#fff' stroke-width='2'/>"),
       100, std::numeric_limits<double>::infinity()},
      // A thumbnail of 256 × 256 would draw it 32 times larger.
      {"2,000 zigzags across a small canvas", zigzagsAcrossASmallCanvas(2000), 1, 16},
      {"a PNG", safe_picture_test_support::pngOf(QSize(8, 8), Qt::red), 0, 0},
      {"an SVG over the bound", svgOfHugeCircles(1000, 1e5), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const double scale = SafePicture::fromData(c.bytes).largestSvgScale();
    EXPECT_GE(scale, c.least);
    EXPECT_LE(scale, c.most);
  }
}

QImage readByQt(const QByteArray& svg) {
  QBuffer buffer;
  buffer.setData(svg);
  buffer.open(QIODevice::ReadOnly);
  return QImageReader(&buffer, "svg").read();
}

TEST(SvgBoundsTest, AnOrdinaryComplexSvgStillDrawsAsQtDrawsIt) {
  const QByteArray svg = ordinaryIllustration();
  ASSERT_GT(svg.count("/>"), 20000);
  const QImage direct = rendered(svg, QSize(400, 300));
  const QImage read = readByQt(svg);
  ASSERT_EQ(read.size(), QSize(400, 300));
  for (const QByteArray& bytes : {svg, gzipped(svg)}) {
    const SafePicture picture = SafePicture::fromData(bytes);
    ASSERT_TRUE(picture.isSvg());
    EXPECT_TRUE(rendered(picture.data(), QSize(400, 300)) == direct);
    EXPECT_TRUE(picture.read() == read);
  }
}

}  // namespace svg_bounds_test
