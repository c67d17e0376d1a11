/*
 * Maps the markup kinds of a message to names and checks numbers that come from outside, all from
 * one table. A kind without a row there has no name, is refused by fromInt and is missing from
 * all().
 */
#include "model_types/TextMarkupType.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<TextMarkupType::Value> kTextMarkupTypeNames[] = {
    {TextMarkupType::TextPlain, "TextPlain"},
    {TextMarkupType::TextHtml, "TextHtml"},
    {TextMarkupType::TextMarkdown, "TextMarkdown"},
    {TextMarkupType::TextCode, "TextCode"},
    {TextMarkupType::TextLatex, "TextLatex"},
};
}  // namespace

QString TextMarkupType::name() const {
  const QString name = EnumValueTable::nameOf(kTextMarkupTypeNames, m_value);
  if (name.isNull()) {
    // A number without a row is logged and returned as decimal text, so name() still gives
    // something printable.
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

TextMarkupType TextMarkupType::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kTextMarkupTypeNames, intValue))
    return *value;
  qCritical() << "Unexpected value:" << intValue;
  // Unknown numbers fall back to plain text.
  return TextPlain;
}

const QList<TextMarkupType>& TextMarkupType::all() {
  static const QList<TextMarkupType> all = EnumValueTable::values<TextMarkupType>(kTextMarkupTypeNames);
  return all;
}
