/*
 * Keeps a stack of open elements and brings the innermost one to the state a call needs before
 * writing that call's own piece. openTag only pushes a name, addAttr begins the start tag,
 * closeStartTagOfCurrent ends it ahead of children or content, and closeTag pops the element and
 * picks the ending that fits what was written. The stack's size also gives the indentation, so
 * openTag and closeTag calls must be paired. All output goes through write.
 */
#include "core/xml_util/XmlContent.h"

#include <QDebug>
#include <QIODevice>

#include "core/prime/StringUtil.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

XmlContentTagInfo::XmlContentTagInfo() = default;

XmlContentTagInfo::XmlContentTagInfo(const QString& tagName) : m_tagName(tagName) {}

XmlContent::XmlContent() = default;

void XmlContent::setOutputDevice(QIODevice* device) { m_outputDevice = device; }

void XmlContent::setOmitEmptyAttrs(bool omit) { m_isOmitEmptyAttrs = omit; }

void XmlContent::setOmitEmptyElements(bool omit) { m_isOmitEmptyElements = omit; }

void XmlContent::setNewLineForEveryAttr(bool newLine) { m_isNewLineForEveryAttr = newLine; }

// A count of zero or less gives no indentation, which covers a negative extra in indentString.
QString XmlContent::tabs(int count) { return count > 0 ? QString(count, QLatin1Char('\t')) : QString(); }

QString XmlContent::indentString(int extra) const { return tabs(int(m_openTags.size()) + extra); }

// The apostrophe needs no escape because addAttr puts values in double quotes.
QString XmlContent::escaped(const QString& text) {
  QString result;
  result.reserve(text.size());
  for (QChar ch : text) {
    switch (ch.unicode()) {
      case '&':
        result += QLatin1String("&amp;");
        break;
      case '<':
        result += QLatin1String("&lt;");
        break;
      case '>':
        result += QLatin1String("&gt;");
        break;
      case '"':
        result += QLatin1String("&quot;");
        break;
      default:
        result += ch;
    }
  }
  return result;
}

QString XmlContent::doIndent(const QString& text, const QString& indent) {
  QStringList lines = StringUtil::splitTextToLines(text);
  for (QString& line : lines) {
    line.prepend(indent);
  }
  return lines.join(kCrLf);
}

void XmlContent::write(const QString& text) {
  if (m_outputDevice) {
    m_outputDevice->write(text.toUtf8());
  } else {
    m_text += text;
  }
}

// Holds only what was written while no output device was set; elements still open lack their end
// tags.
QString XmlContent::toXmlString() const { return m_text; }

// Does nothing at the top level or when the start tag is already closed, so callers need not check
// first. The element is itself on the stack, so its own indentation is n - 1 tabs.
void XmlContent::closeStartTagOfCurrent() {
  const int n = int(m_openTags.size());
  if (n == 0 || m_openTags.last().isStartTagClosed()) {
    return;
  }
  XmlContentTagInfo& current = m_openTags.last();
  if (current.isStartTagBegun()) {
    if (m_isNewLineForEveryAttr) {
      write(kCrLf + tabs(n - 1));
    }
    write(QStringLiteral(">"));
  } else {
    write(tabs(n - 1) + QLatin1Char('<') + current.tagName() + QLatin1Char('>'));
  }
  write(kCrLf);
  current.setStartTagClosed();
}

void XmlContent::openTag(const QString& name) {
  // Must come before the push: afterwards the new element would be the innermost one and the
  // parent's ">" would never be written in time.
  closeStartTagOfCurrent();
  m_openTags.append(XmlContentTagInfo(name));
}

// An untouched element becomes "<a/>" or nothing, one with attributes only gets "/>", and one with
// children or content gets "</a>". Once it is popped, the stack's size is the element's own
// indentation.
void XmlContent::closeTag() {
  if (m_openTags.isEmpty()) {
    qCritical() << "All tags already closed";
    return;
  }
  const XmlContentTagInfo tag = m_openTags.takeLast();
  const int depth = int(m_openTags.size());
  if (!tag.isStartTagBegun() && !tag.isStartTagClosed()) {
    // Only the element itself is dropped. Its openTag has already closed the parent's start tag,
    // so the parent is still written as a pair of tags.
    if (m_isOmitEmptyElements) {
      return;
    }
    write(tabs(depth) + QLatin1Char('<') + tag.tagName() + QStringLiteral("/>") + kCrLf);
    return;
  }
  if (tag.isStartTagClosed()) {
    write(tabs(depth) + QStringLiteral("</") + tag.tagName() + QLatin1Char('>') + kCrLf);
  } else if (m_isNewLineForEveryAttr) {
    write(kCrLf + tabs(depth) + QStringLiteral("/>") + kCrLf);
  } else {
    write(QStringLiteral("/>") + kCrLf);
  }
}

void XmlContent::addAttr(const QString& name, const QString& value) {
  const int n = int(m_openTags.size());
  if (n == 0) {
    qCritical() << "No current open tag";
    return;
  }
  // Returns before the start tag is begun, so an element whose attributes are all left out still
  // counts as empty in closeTag.
  if (m_isOmitEmptyAttrs && value.isEmpty()) {
    return;
  }
  XmlContentTagInfo& current = m_openTags.last();
  if (current.isStartTagClosed()) {
    qCritical() << "Cannot add attribute to XML element" << current.tagName()
                << "because it's starting tag already terminated with '>' character.";
    return;
  }
  if (!current.isStartTagBegun()) {
    write(tabs(n - 1) + QLatin1Char('<') + current.tagName());
    current.setStartTagBegun();
  }
  // With one attribute per line, attributes stand one tab deeper than their element, which is at n
  // - 1.
  const QString separator = m_isNewLineForEveryAttr ? kCrLf + tabs(n) : QStringLiteral(" ");
  write(separator + name + QStringLiteral("=\"") + escaped(value) + QLatin1Char('"'));
}

void XmlContent::addAttr(const QString& name, signed char value) { addAttr(name, QString::number(int(value))); }

void XmlContent::addAttr(const QString& name, short value) { addAttr(name, QString::number(value)); }

void XmlContent::addAttr(const QString& name, int value) { addAttr(name, QString::number(value)); }

void XmlContent::addAttr(const QString& name, long long value) { addAttr(name, QString::number(value)); }

void XmlContent::addAttr(const QString& name, unsigned char value) { addAttr(name, QString::number(uint(value))); }

void XmlContent::addAttr(const QString& name, unsigned short value) { addAttr(name, QString::number(value)); }

void XmlContent::addAttr(const QString& name, unsigned int value) { addAttr(name, QString::number(value)); }

void XmlContent::addAttr(const QString& name, unsigned long long value) { addAttr(name, QString::number(value)); }

// Keeps six significant digits: 1234567.0 is written as "1.23457e+06".
void XmlContent::addAttr(const QString& name, double value) { addAttr(name, QString::number(value, 'g', 6)); }

// The content is written unescaped, so callers escape plain text themselves, as addTextElement
// does.
void XmlContent::addQualifiedContent(const QString& content) {
  closeStartTagOfCurrent();
  write(doIndent(content, indentString(0)) + kCrLf);
}

void XmlContent::addTextElement(const QString& name, const QString& text) {
  addQualifiedContent(QLatin1Char('<') + name + QLatin1Char('>') + escaped(text) + QStringLiteral("</") + name +
                      QLatin1Char('>'));
}

void XmlContent::addComment(const QString& text) {
  // The text gets one tab here, and the whole block then gets the current level's indentation in
  // addQualifiedContent.
  addQualifiedContent(QStringLiteral("<!--") + kCrLf + doIndent(text, QStringLiteral("\t")) + kCrLf +
                      QStringLiteral("-->"));
}

// Call it before anything else is written: XML allows the declaration only at the very start.
void XmlContent::addStartDocument() {
  addQualifiedContent(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}
