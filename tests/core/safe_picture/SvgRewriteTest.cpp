// The rewrite of an SVG keeps what draws and drops every reference outside the text.
#include <gtest/gtest.h>

#include <QImage>

#include "SafePictureTestSupport.h"
#include "core/safe_picture/SafePicture.h"

namespace svg_rewrite_test {

// A 2 × 2 picture of one plain colour, so its pixels are green wherever and at whatever scale it
// is drawn. Its base64 text is also what the cases search for in the rewritten SVG.
QByteArray pngBase64() { return safe_picture_test_support::pngOf(QSize(2, 2), Qt::green).toBase64(); }

// The root declares the xlink prefix, so a body may use xlink:href as it stands; with the prefix
// undeclared the text would be refused, not rewritten. The size matches the canvas in rendered().
QByteArray svgAround(const QByteArray& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='20' height='20'>" +
         body + "</svg>";
}

// On a canvas as large as the root, one user unit is one pixel, so a pixel's place follows from
// the coordinates in the SVG.
QImage rendered(const QByteArray& svg) { return safe_picture_test_support::rendered(svg, QSize(20, 20)); }

// Each body is wrapped in a root, rewritten and searched for literal pieces of text, so `kept`
// pins the spelling of the output too: attributes come out in double quotes, the reference ' #r'
// without its blank, and a "greater than" sign from CDATA escaped. An image or use element whose
// reference leads outside goes whole; a link or a rectangle stays and loses only the attribute or
// the paint.
TEST(SvgRewriteTest, ReferencesOutsideTheTextGoAndThoseInsideStay) {
  const QByteArray png = pngBase64();
  // This SVG holds no reference itself: its picture goes because it is an SVG in a data: URL, not
  // because of what is in it.
  const QByteArray nestedSvg = svgAround("<rect width='1' height='1'/>").toBase64();
  const struct {
    const char* name;
    QByteArray body;
    QList<QByteArray> kept;
    // The search minds case, hence both import and IMPORT in one of the cases.
    QList<QByteArray> gone;
  } cases[] = {
      {"a data: PNG picture", "<image width='2' height='2' xlink:href='data:image/png;base64," + png + "'/>",
       {"<image", "data:image/png;base64," + png}, {}},
      {"a data: PNG picture under another media type, percent-encoded",
       "<image width='2' height='2' xlink:href=' data:text/plain;base64," + QByteArray(png).replace("=", "%3D") + "'/>",
       {"data:image/png;base64," + png}, {"text/plain"}},
      {"a file as picture", "<image width='2' height='2' xlink:href='/tmp/picture.png'/>", {}, {"<image", "/tmp"}},
      {"a file URL as picture", "<image xlink:href='file:///tmp/picture.png'/>", {}, {"<image", "/tmp"}},
      {"a relative path as picture", "<image xlink:href='picture.png'/>", {}, {"<image", "picture.png"}},
      {"a path that starts like a data: URL", "<image xlink:href='data/../picture.png'/>", {}, {"<image", "picture"}},
      {"an SVG nested as data: picture", "<image xlink:href='data:image/svg+xml;base64," + nestedSvg + "'/>", {},
       {"<image", nestedSvg}},
      {"a data: picture of unknown bytes", "<image xlink:href='data:image/png;base64,AAECAwQF'/>", {}, {"<image"}},
      {"a picture named under another prefix",
       "<image xmlns:x='urn:other' x:href='/tmp/a.png' xlink:href='data:image/png;base64," + png +
           "'/>",
       {"<image", "xmlns:x=", png}, {"/tmp/a.png"}},
      {"a picture with its children", "<image xlink:href='/tmp/a.png'><title>t</title></image><rect/>",
       {"<rect"}, {"<image", "<title"}},
      {"a part of the same text", "<defs><rect id='r' width='3' height='3'/></defs><use xlink:href=' #r'/>",
       {"<use xlink:href=\"#r\""}, {}},
      {"a part of another file", "<use xlink:href='other.svg#r'/><rect/>", {"<rect"}, {"<use", "other.svg"}},
      {"a link elsewhere", "<a xlink:href='https://example.com/'><rect/></a>", {"<a", "<rect"}, {"example.com"}},
      {"a paint of the same text and one of a file",
       "<rect fill='url(#g)' stroke='URL( \"/tmp/s.svg#g\" )' clip-path='url(/tmp/c.svg#c)'/>",
       {"fill=\"url(#g)\"", "stroke=\"none\"", "clip-path=\"none\""}, {"/tmp"}},
      {"a style sheet importing and naming files",
       "<style>@import url(/tmp/a.css); @IMPORT \"/tmp/b.css\" screen; rect { fill: url(#g); stroke: url('/tmp/c') }"
       " /* url(/tmp/d) */ circle { fill: red }</style>",
       {"<style>", "rect { fill: url(#g); stroke: none }", "circle { fill: red }"}, {"/tmp", "import", "IMPORT"}},
      {"a style sheet in CDATA", "<style><![CDATA[rect { fill: url(/tmp/a) } a > b { }]]></style>",
       {"rect { fill: none }", "a &gt; b"}, {"/tmp"}},
      {"a style sheet with an element inside", "<style>rect{}<image xlink:href='/tmp/a'/></style>", {"rect{}"},
       {"<image", "/tmp"}},
      {"a style attribute", "<rect style='fill:url(/tmp/a);stroke:url(#s)'/>", {"style=\"fill:none;stroke:url(#s)\""},
       {"/tmp"}},
      {"a style attribute with an escape", "<rect style='fill:u\\72l(/tmp/a)' width='2'/>", {"<rect", "width=\"2\""},
       {"style", "/tmp"}},
      {"an unclosed url()", "<rect style='fill:url(/tmp/a' fill='url(/tmp/b'/>", {"<rect"}, {"/tmp"}},
      {"animations of links and styles",
       "<rect><set attributeName='xlink:href' to='/tmp/a'/><animate attributeName='style' to='fill:url(/tmp/b)'/>"
       "<animate attributeName='x' from='0' to='5'/></rect>",
       {"<animate attributeName=\"x\""}, {"<set", "/tmp"}},
      {"comments and processing instructions", "<!-- /tmp/a --><?xml-stylesheet href='/tmp/b'?><rect/>", {"<rect"},
       {"/tmp", "<!--", "<?"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray svg = SafePicture::svgWithoutOutsideReferences(svgAround(c.body));
    // An empty result stands for a refusal. It contains nothing, so every check of `gone` would
    // pass on it.
    ASSERT_FALSE(svg.isEmpty());
    for (const QByteArray& part : c.kept)
      EXPECT_TRUE(svg.contains(part)) << part.constData() << " in " << svg.constData();
    for (const QByteArray& part : c.gone)
      EXPECT_FALSE(svg.contains(part)) << part.constData() << " in " << svg.constData();
    // Rewritten again it stays the same.
    EXPECT_EQ(SafePicture::svgWithoutOutsideReferences(svg), svg);
  }
}

// What the internal subset defines has to be written into the elements before the DOCTYPE can go:
// the entity becomes its text, and the rectangle gets its default fill as an attribute of its own.
// The image gets its reference from such a default too, here a file, so it goes as if its tag had
// named the file.
TEST(SvgRewriteTest, TheDocumentTypeIsAppliedAndDropped) {
  const QByteArray svg = SafePicture::svgWithoutOutsideReferences(
      "<?xml version='1.0' encoding='ISO-8859-1'?>\n"
      "<!DOCTYPE svg SYSTEM '/tmp/dtd' [\n"
      "<!ENTITY colour 'gr\xFCn'>\n"
      "<!ENTITY outside SYSTEM '/tmp/outside'>\n"
      "<!ATTLIST image xlink:href CDATA '/tmp/default.png'>\n"
      "<!ATTLIST rect fill CDATA 'blue'>\n"
      "]>\n" +
      svgAround("<title>&colour;</title><desc>&outside;</desc><image width='2' height='2'/>"
                "<rect width='2' height='2'/>"));
  ASSERT_FALSE(svg.isEmpty());
  EXPECT_FALSE(svg.contains("DOCTYPE"));
  EXPECT_FALSE(svg.contains("/tmp"));
  EXPECT_FALSE(svg.contains("<image"));
  // In ISO-8859-1 the ü is the one byte FC; the output has it as the two bytes C3 BC of UTF-8.
  EXPECT_TRUE(svg.contains("<title>gr\xC3\xBCn</title>")) << svg.constData();
  EXPECT_TRUE(svg.contains("fill=\"blue\"")) << svg.constData();
}

// UTF-16 (little endian, with its byte order mark) of a text in which "~" stands for an unpaired
// surrogate, which the XML reader passes on.
QByteArray utf16WithUnpairedSurrogate(const QString& text) {
  QByteArray bytes("\xFF\xFE");
  for (QChar c : text) {
    // D800 is a high surrogate, valid only with a low one after it, which no text below provides.
    const char16_t unit = c == QLatin1Char('~') ? char16_t(0xD800) : c.unicode();
    // Low byte first: the letter r becomes 72 00 and the surrogate 00 D8. The bytes are appended
    // as single chars, since a zero would end a C string.
    bytes.append(char(unit & 0xFF)).append(char(unit >> 8));
  }
  return bytes;
}

// The surrogate stands in an attribute value, a namespace, an element name and character data in
// turn, so a refusal in one place cannot hide its lack in another.
TEST(SvgRewriteTest, WhatIsNoWellFormedSvgIsRefused) {
  for (const QString& text : {QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg'><rect fill='~'/></svg>"),
                              QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg~'/>"),
                              QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg'><r~/></svg>"),
                              QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg'><text>~</text></svg>")}) {
    EXPECT_TRUE(SafePicture::svgWithoutOutsideReferences(utf16WithUnpairedSurrogate(text)).isEmpty())
        << text.toStdString();
  }
  // The same helper without a surrogate gives a result, so the refusals above do not come from the
  // UTF-16.
  EXPECT_FALSE(SafePicture::svgWithoutOutsideReferences(
                   utf16WithUnpairedSurrogate(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg'/>")))
                   .isEmpty());
  // The html text is well formed and refused for its root alone; the last two use an entity and a
  // prefix that nothing declares.
  for (const QByteArray& text : QList<QByteArray>{
           "",
           "<svg xmlns='http://www.w3.org/2000/svg'>",
           "<svg xmlns='http://www.w3.org/2000/svg'><rect></svg>",
           "<html><img src='/tmp/a.png'/></html>",
           "<svg xmlns='http://www.w3.org/2000/svg'>&undeclared;</svg>",
           "<svg xmlns='http://www.w3.org/2000/svg'><x:rect/></svg>",
       }) {
    EXPECT_TRUE(SafePicture::svgWithoutOutsideReferences(text).isEmpty()) << text.constData();
  }
}

// An SVG with nothing outside it draws as it did.
TEST(SvgRewriteTest, AnSvgWithNothingOutsideDrawsTheSame) {
  const QByteArray svg = svgAround(
      "<defs><linearGradient id='g' x1='0' x2='1'><stop offset='0' stop-color='red'/>"
      "<stop offset='1' stop-color='blue'/></linearGradient>"
      "<style type='text/css'>.box { stroke: black; stroke-width: 2 }</style></defs>"
      "<rect class='box' x='1' y='1' width='18' height='8' fill='url(#g)'/>"
      "<g transform='translate(0 10)'><circle cx='5' cy='5' r='4' style='fill:yellow'/>"
      "<image x='10' y='0' width='10' height='10' xlink:href='data:image/png;base64," + pngBase64() + "'/></g>");
  const QByteArray rewritten = SafePicture::svgWithoutOutsideReferences(svg);
  ASSERT_FALSE(rewritten.isEmpty());
  const QImage before = rendered(svg);
  EXPECT_EQ(rendered(rewritten), before);
  // The group moves the picture from (10, 0) down by 10, so it covers 10 to 20 both ways and (15,
  // 15) lies inside. This shows that the picture was drawn at all: two drawings that both lacked
  // it would be equal as well.
  EXPECT_EQ(before.pixelColor(15, 15), QColor(Qt::green));
  EXPECT_EQ(SafePicture::fromData(svg).read(), SafePicture::fromData(rewritten).read());
}

}  // namespace svg_rewrite_test
