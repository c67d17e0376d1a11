/*
 * Builds small documents with XmlContent and compares the whole text, so that indentation, line
 * breaks and escaping are all pinned down. Calls follow the nesting of the document: openTag()
 * makes an element current, addAttr() works on it while its starting tag is unfinished, and
 * closeTag() returns to its parent. Output is collected for toXmlString() unless a device is set.
 * Misuse is checked through the captured log.
 */
#include <gtest/gtest.h>

#include <QBuffer>

#include "core/xml_util/XmlContent.h"
#include "support/LogCapture.h"

namespace {

// Ends each item with CR LF, the last one too, so an expected document always finishes with a line
// break.
QString lines(std::initializer_list<const char*> items) {
  QString text;
  for (const char* item : items) {
    text += QString::fromUtf8(item) + QStringLiteral("\r\n");
  }
  return text;
}

}  // namespace

TEST(XmlContent, AttributesAndChildrenOnOneLinePerElement) {
  XmlContent xml;
  xml.openTag("a");
  xml.addAttr("x", 1);
  xml.openTag("b");
  xml.closeTag();
  xml.closeTag();
  EXPECT_EQ(xml.toXmlString(), lines({"<a x=\"1\">", "\t<b/>", "</a>"}));
}

TEST(XmlContent, NewLineForEveryAttribute) {
  XmlContent xml;
  xml.setNewLineForEveryAttr(true);
  xml.openTag("a");
  xml.addAttr("x", 1);
  xml.addAttr("y", 2);
  xml.closeTag();
  // Attributes stand one level deeper than their tag, and the closing mark gets a line of its own
  // at the level of the tag.
  EXPECT_EQ(xml.toXmlString(), lines({"<a", "\tx=\"1\"", "\ty=\"2\"", "/>"}));

  XmlContent nested;
  nested.setNewLineForEveryAttr(true);
  nested.openTag("root");
  nested.openTag("a");
  nested.addAttr("x", QStringLiteral("v"));
  nested.addTextElement("t", "1");
  nested.closeTag();
  nested.closeTag();
  // An element without attributes, such as root, keeps its starting tag on one line even with this
  // option on.
  EXPECT_EQ(nested.toXmlString(), lines({"<root>", "\t<a", "\t\tx=\"v\"", "\t>", "\t\t<t>1</t>", "\t</a>", "</root>"}));
}

TEST(XmlContent, EmptyElementIsSelfClosingOrOmitted) {
  XmlContent xml;
  xml.openTag("root");
  xml.openTag("empty");
  xml.closeTag();
  xml.closeTag();
  EXPECT_EQ(xml.toXmlString(), lines({"<root>", "\t<empty/>", "</root>"}));

  XmlContent omitting;
  omitting.setOmitEmptyElements(true);
  omitting.openTag("root");
  omitting.openTag("empty");
  // Whether an element is empty is known only here, so its starting tag has to be held back until
  // it gets content or is closed.
  omitting.closeTag();
  omitting.addTextElement("t", "v");
  omitting.closeTag();
  EXPECT_EQ(omitting.toXmlString(), lines({"<root>", "\t<t>v</t>", "</root>"}));

  XmlContent allEmpty;
  allEmpty.setOmitEmptyElements(true);
  allEmpty.openTag("root");
  allEmpty.openTag("empty");
  allEmpty.closeTag();
  allEmpty.closeTag();
  // The root was forced out by its child's opening, so it stays as a pair of tags.
  EXPECT_EQ(allEmpty.toXmlString(), lines({"<root>", "</root>"}));
}

TEST(XmlContent, TextElementsAreEscapedAndIndented) {
  XmlContent xml;
  xml.openTag("root");
  xml.addTextElement("t", "a<b&\"c\" it's");
  xml.addTextElement("multi", "one\ntwo");
  // Empty content still takes a line, made of the indentation alone: the "\t" item below.
  xml.addQualifiedContent("");
  xml.closeTag();
  // The apostrophe stays as it is, while the double quote is escaped in text too. A line break
  // inside text becomes CR LF plus the indentation of the element, so the tab before "two" is part
  // of the written text.
  EXPECT_EQ(xml.toXmlString(), lines({"<root>", "\t<t>a&lt;b&amp;&quot;c&quot; it's</t>", "\t<multi>one", "\ttwo</multi>",
                                      "\t", "</root>"}));
}

TEST(XmlContent, AttributeValues) {
  XmlContent xml;
  xml.openTag("a");
  xml.addAttr("empty", QString());
  xml.addAttr("d1", 0.1);
  // Doubles are written with six significant digits, so 1234567 comes out as 1.23457e+06.
  xml.addAttr("d2", 1234567.0);
  xml.addAttr("d3", 1e-7);
  // The 8-bit types must come out as numbers, not as the characters with those codes.
  xml.addAttr("i8", static_cast<signed char>(-5));
  xml.addAttr("u8", static_cast<unsigned char>(200));
  // One above the smallest 64-bit value, whose digits do not fit a signed literal before the minus
  // sign is applied.
  xml.addAttr("i64", -9223372036854775807LL);
  xml.addAttr("u64", 18446744073709551615ULL);
  xml.addAttr("esc", QStringLiteral("<&>\""));
  xml.closeTag();
  EXPECT_EQ(xml.toXmlString(),
            lines({"<a empty=\"\" d1=\"0.1\" d2=\"1.23457e+06\" d3=\"1e-07\" i8=\"-5\" u8=\"200\" "
                   "i64=\"-9223372036854775807\" u64=\"18446744073709551615\" esc=\"&lt;&amp;&gt;&quot;\"/>"}));

  XmlContent omitting;
  // Drops the attribute with its name; without this option an empty string is written as empty="".
  omitting.setOmitEmptyAttrs(true);
  omitting.openTag("a");
  omitting.addAttr("empty", QString());
  omitting.addAttr("x", QStringLiteral("1"));
  omitting.closeTag();
  EXPECT_EQ(omitting.toXmlString(), lines({"<a x=\"1\"/>"}));
}

TEST(XmlContent, MisuseIsLoggedAndIgnored) {
  // Declared before the first wrong call, so that its message is captured.
  LogCapture log;
  XmlContent xml;
  xml.closeTag();
  EXPECT_TRUE(log.contains(QtCriticalMsg, "All tags already closed"));
  xml.addAttr("x", 1);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "No current open tag"));

  xml.openTag("a");
  // Opening a child ends the starting tag of a with '>', so a can take no more attributes, even
  // once b is closed and a is current again.
  xml.openTag("b");
  xml.addAttr("late", QStringLiteral("no"));  // goes to b, which is still open
  xml.closeTag();
  xml.addAttr("tooLate", QStringLiteral("no"));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot add attribute to XML element \"a\" because it's starting tag already "
                                          "terminated with '>' character."));
  xml.closeTag();
  EXPECT_EQ(xml.toXmlString(), lines({"<a>", "\t<b late=\"no\"/>", "</a>"}));
}

TEST(XmlContent, CommentDeclarationAndOddTagNames) {
  XmlContent xml;
  xml.addStartDocument();
  xml.openTag("opts");
  // The comment marks get lines of their own, and each line of the comment is indented one level
  // deeper than they are.
  xml.addComment("first\nsecond -- kept");
  xml.openTag("L");
  xml.addTextElement("Size", "1");
  xml.addTextElement("0", "x");
  xml.closeTag();
  xml.closeTag();
  EXPECT_EQ(xml.toXmlString(), lines({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "<opts>", "\t<!--", "\t\tfirst",
                                      "\t\tsecond -- kept", "\t-->", "\t<L>", "\t\t<Size>1</Size>", "\t\t<0>x</0>",
                                      "\t</L>", "</opts>"}));
}

TEST(XmlContent, WritesToDeviceAsUtf8) {
  // Declared before the writer, which is given its address, so the buffer is destroyed after it.
  QBuffer buffer;
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
  XmlContent xml;
  xml.setOutputDevice(&buffer);
  xml.openTag("a");
  xml.addTextElement("t", QString::fromUtf8("Größe"));
  xml.closeTag();
  // With a device set, the text goes there and none is kept for toXmlString().
  EXPECT_TRUE(xml.toXmlString().isEmpty());
  EXPECT_EQ(QString::fromUtf8(buffer.data()), lines({"<a>", "\t<t>Größe</t>", "</a>"}));
}

TEST(XmlContent, IndentHelpers) {
  XmlContent xml;
  EXPECT_EQ(xml.indentString(0), QString());
  EXPECT_EQ(xml.indentString(-3), QString());
  xml.openTag("a");
  xml.openTag("b");
  // The argument is added to the number of open tags: two open and one more make three tabs.
  EXPECT_EQ(xml.indentString(1), QStringLiteral("\t\t\t"));
  // Both CR LF and a lone CR count as line breaks and come out as CR LF. The prefix goes before
  // each line, and no break is added after the last.
  EXPECT_EQ(XmlContent::doIndent("x\r\ny\rz", ">"), QStringLiteral(">x\r\n>y\r\n>z"));
  // Unclosed elements are dropped with the writer: nothing of b was written yet.
  EXPECT_EQ(xml.toXmlString(), lines({"<a>"}));
}
