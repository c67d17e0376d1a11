#pragma once
// The format of a text message's text.
#include <QList>
#include <QString>
#include <QtGlobal>

class TextMarkupType {
 public:
  enum Value : qint8 {
    TextPlain = 1,
    TextHtml = 2,
    TextMarkdown = 3,
    TextCode = 4,
    TextLatex = 5,
  };

  TextMarkupType(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;

  // 1 to 5 are values; any other number is logged and becomes TextPlain.
  static TextMarkupType fromInt(int intValue);
  static const QList<TextMarkupType>& all();

  bool operator==(const TextMarkupType& other) const { return m_value == other.m_value; }
  bool operator!=(const TextMarkupType& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
