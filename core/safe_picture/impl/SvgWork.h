#pragma once
// What reading and drawing an SVG costs, estimated from what its text holds. Each weight is the
// processor time, in nanoseconds, that one of its things took in the rewrite, Qt's SVG reader and
// a first drawing together (the optimised build, Qt 6.4, a current desktop processor); a picture
// whose sum passes SafePicture::MaxSvgWork is refused.
#include <QtGlobal>

#include <limits>

namespace safe_picture_impl {

namespace svg_work {

// Every character read (also one that an entity reference makes), and every byte of the copy,
// which is written and read again (the copy counts as read too, so that a rewrite of the copy
// counts no more than the rewrite that made it).
constexpr qint64 kPerCharacter = 10;
constexpr qint64 kPerCopiedByte = 20;
// Every element, whatever it draws (an empty group keeps about 400 bytes in Qt's tree).
constexpr qint64 kPerElement = 1'500;
// Every attribute and namespace declaration; and, since the XML reader compares each attribute of
// an element with the others, the square of an element's attributes.
constexpr qint64 kPerAttribute = 600;
constexpr qint64 kPerAttributeSquared = 4;
// The name of every element and every prefixed attribute is looked up among the namespace
// declarations in scope, one by one: counted against all declarations made so far.
constexpr qint64 kPerNamespaceLookup = 1;
// Every number of a path's data or a polygon's points: parsed, and flattened when drawn.
constexpr qint64 kPerPathNumber = 800;
// Text is laid out each time it is drawn: a text element, an element inside one, a character.
constexpr qint64 kPerTextElement = 100'000;
constexpr qint64 kPerTextSpan = 40'000;
constexpr qint64 kPerTextCharacter = 5'000;
// A declaration of a style sheet or a style attribute (each has a colon), parsed and kept.
constexpr qint64 kPerStyleDeclaration = 2'000;
// A selector of a style sheet, and the match of every element against every selector.
constexpr qint64 kPerStyleSelector = 3'500;
constexpr qint64 kPerElementAndSelector = 35;
// A gradient inserts its stops one by one: the square of its stops, in tenths.
constexpr qint64 kPerGradientStopSquaredTenths = 6;
// A pixel of a picture drawn in the SVG: decoded, and kept while the SVG is.
constexpr qint64 kPerPicturePixel = 20;
// An element drawn again through a <use>, beyond what its text costs to draw.
constexpr qint64 kPerDrawnAgain = 350;

// Drawing at the size the SVG is drawn at, as impl/SvgDrawing.h tallies it (fractions of a
// nanosecond each): a step along an edge in a band (along an upright one), a look at an edge by a
// band, a piece of a flattened curve, a row of spans, a pixel covered, a pixel of a picture drawn,
// a pixel of the canvas (allocated and cleared), and each call of the engine (counted once more on
// the device that tells all this).
constexpr double kPerEdgeStep = 10;
constexpr double kPerUprightEdgeStep = 0.8;
constexpr double kPerEdgeTest = 2;
constexpr double kPerCurvePiece = 10;
constexpr double kPerSpanRow = 400;
constexpr double kPerCoveredPixel = 0.8;
constexpr double kPerDrawnPicturePixel = 1;
constexpr double kPerCanvasPixel = 3;
constexpr double kPerDraw = 700;

}  // namespace svg_work

// A sum of work that saturates instead of overflowing.
class SvgWork {
 public:
  explicit SvgWork(qint64 limit) : m_limit(limit) {}

  void add(qint64 units) { m_total = units > std::numeric_limits<qint64>::max() - m_total ? std::numeric_limits<qint64>::max() : m_total + units; }
  // units × count, saturating.
  void add(qint64 units, qint64 count) {
    if (count <= 0 || units <= 0) return;
    add(count > std::numeric_limits<qint64>::max() / units ? std::numeric_limits<qint64>::max() : units * count);
  }
  bool exceeded() const { return m_total > m_limit; }
  qint64 total() const { return m_total; }

 private:
  qint64 m_limit;
  qint64 m_total = 0;
};

// What the XML reader does for a start tag beyond the element itself: with `attributes` attributes
// and namespace declarations, `prefixed` of the attributes with a prefix, and `declarations`
// namespace declarations made so far (the tag's own among them). The look before the reader and
// the rewrite both count it so, the look with what it sees of the text, which is never more.
inline void addStartTagWork(SvgWork& work, qint64 attributes, qint64 prefixed, qint64 declarations) {
  work.add(svg_work::kPerAttribute, attributes);
  work.add(svg_work::kPerAttributeSquared, attributes * attributes);
  // The element's own name, and its prefixed attributes'.
  work.add(svg_work::kPerNamespaceLookup * (1 + prefixed), declarations);
}

}  // namespace safe_picture_impl
