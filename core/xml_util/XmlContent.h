#pragma once
// Writes indented XML text from a stream of calls without building a document tree.
#include <QList>
#include <QString>

class QIODevice;

class XmlContentTagInfo {
 public:
  XmlContentTagInfo();
  explicit XmlContentTagInfo(const QString& tagName);

  const QString& tagName() const { return m_tagName; }
  bool isStartTagBegun() const { return m_isStartTagBegun; }
  bool isStartTagClosed() const { return m_isStartTagClosed; }
  void setStartTagBegun() { m_isStartTagBegun = true; }
  void setStartTagClosed() { m_isStartTagClosed = true; }

 private:
  QString m_tagName;
  bool m_isStartTagBegun = false;   // "<" and the name are written: attributes follow
  bool m_isStartTagClosed = false;  // ">" is written: children or content follow
};

// Elements are written lazily: an opened element reaches the output only when an attribute,
// a child or content forces it, so an element that receives nothing becomes a self-closing tag,
// or disappears with setOmitEmptyElements(true). Lines end with CRLF, one tab per level.
class XmlContent {
 public:
  XmlContent();

  // The writer does not own the device; every piece goes to it as UTF-8 instead of the text.
  void setOutputDevice(QIODevice* device);
  void setOmitEmptyAttrs(bool omit);
  void setOmitEmptyElements(bool omit);
  void setNewLineForEveryAttr(bool newLine);

  void openTag(const QString& name);
  void closeTag();

  void addAttr(const QString& name, const QString& value);
  void addAttr(const QString& name, signed char value);
  void addAttr(const QString& name, short value);
  void addAttr(const QString& name, int value);
  void addAttr(const QString& name, long long value);
  void addAttr(const QString& name, unsigned char value);
  void addAttr(const QString& name, unsigned short value);
  void addAttr(const QString& name, unsigned int value);
  void addAttr(const QString& name, unsigned long long value);
  void addAttr(const QString& name, double value);

  void addTextElement(const QString& name, const QString& text);
  void addComment(const QString& text);
  void addStartDocument();
  void addQualifiedContent(const QString& content);

  QString toXmlString() const;

  void write(const QString& text);
  QString indentString(int extra) const;
  static QString doIndent(const QString& text, const QString& indent);
  static QString escaped(const QString& text);

 private:
  static QString tabs(int count);
  // Ends the start tag of the innermost element so that children or content can follow.
  void closeStartTagOfCurrent();

  QString m_text;
  QIODevice* m_outputDevice = nullptr;
  QList<XmlContentTagInfo> m_openTags;
  bool m_isNewLineForEveryAttr = false;
  bool m_isOmitEmptyAttrs = false;
  bool m_isOmitEmptyElements = false;
};
