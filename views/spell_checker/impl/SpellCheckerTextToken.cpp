/*
 * Builds, prints and compares one piece of text with its type and its place in the whole text. A
 * token whose text and range disagree in length stays null.
 */
#include "views/spell_checker/SpellCheckerTextToken.h"

#include <QDebug>

// The range end is exclusive: "cat" at 4 needs the range 4 to 7. On a mismatch the members keep
// their defaults, because m_isNull is cleared only after the check.
SpellCheckerTextToken::SpellCheckerTextToken(TokenType type, const QString& data, const StartEndRange& charRange) {
  if (data.length() != charRange.length()) {
    qCritical() << "data.length() != charRange.length()";
    return;
  }
  m_isNull = false;
  m_tokenType = type;
  m_data = data;
  m_charRange = charRange;
}

QString SpellCheckerTextToken::toString() const {
  if (m_isNull) return QStringLiteral("SpellCheckerTextToken[Null]");
  QString typeName;
  switch (m_tokenType) {
    case TokenTypeWord:
      typeName = QStringLiteral("TokenTypeWord");
      break;
    case TokenTypeUrl:
      typeName = QStringLiteral("TokenTypeUrl");
      break;
    case TokenTypeEmailAddress:
      typeName = QStringLiteral("TokenTypeEmailAddress");
      break;
    case TokenTypeSeparator:
      typeName = QStringLiteral("TokenTypeSeparator");
      break;
    default:
      qCritical() << "Must never enter here.";
      typeName = QStringLiteral("Unknown");
      break;
  }
  return QStringLiteral("SpellCheckerTextToken[m_tokenType=") + typeName + QStringLiteral(", m_data=") + m_data +
         QStringLiteral(", m_charRange=") + m_charRange.toString() + QStringLiteral("]");
}

// The place counts too, so the same word at two positions gives unequal tokens.
bool SpellCheckerTextToken::operator==(const SpellCheckerTextToken& other) const {
  return m_isNull == other.m_isNull && m_tokenType == other.m_tokenType && m_data == other.m_data &&
         m_charRange == other.m_charRange;
}
