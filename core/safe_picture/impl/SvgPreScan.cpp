#include "core/safe_picture/impl/SvgPreScan.h"

#include "core/safe_picture/SafePicture.h"

namespace safe_picture_impl {

namespace {

bool isXmlNameStart(QChar c) {
  return c.isLetter() || c == QLatin1Char('_') || c == QLatin1Char(':') || c.unicode() > 0x7F;
}

bool isXmlNameCharacter(QChar c) {
  return isXmlNameStart(c) || c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('.');
}

bool isQuoteCharacter(QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\''); }

bool textStartsAt(const QString& text, qsizetype at, QLatin1StringView word) {
  return QStringView(text).sliced(at).startsWith(word);
}

// The longest delimiter looked for at a "<": "<!ATTLIST", "<!DOCTYPE", "<![CDATA[".
constexpr qsizetype kLongestDelimiter = 9;

}  // namespace

SvgPreScan::SvgPreScan() : m_work(SafePicture::MaxSvgWork) {}

bool SvgPreScan::scan(const QString& text, bool final) {
  if (m_refused) return false;
  const qsizetype start = m_at;
  qsizetype at = m_at;
  while (at < text.size() && !m_refused) {
    qsizetype next = -1;
    switch (m_state) {
      case State::Content:
        next = inContent(text, at, final);
        break;
      case State::StartTag:
        next = inStartTag(text, at);
        break;
      case State::AttributeValue:
        if (text.at(at) == QLatin1Char('&')) {
          next = pastReference(text, at, final);
        } else {
          const QChar* const characters = text.constData();
          next = at;
          while (next < text.size() && characters[next] != m_quote && characters[next] != QLatin1Char('&')) ++next;
          if (next < text.size() && text.at(next) == m_quote) {
            m_state = State::StartTag;
            ++next;
          }
        }
        break;
      case State::EndTag:
        next = past(text, at, QLatin1StringView(">"), State::Content, final);
        break;
      case State::Comment:
        next = past(text, at, QLatin1StringView("-->"), State::Content, final);
        break;
      case State::CData:
        next = past(text, at, QLatin1StringView("]]>"), State::Content, final);
        break;
      case State::Instruction:
        next = past(text, at, QLatin1StringView("?>"), State::Content, final);
        break;
      case State::Doctype:
        next = inDoctype(text, at, final);
        break;
      case State::DoctypeLiteral:
        next = text.indexOf(m_quote, at);
        if (next < 0) {
          next = text.size();
        } else {
          m_state = State::Doctype;
          ++next;
        }
        break;
      case State::Subset:
        next = inSubset(text, at, final);
        break;
      case State::SubsetComment:
        next = past(text, at, QLatin1StringView("-->"), State::Subset, final);
        break;
      case State::SubsetInstruction:
        next = past(text, at, QLatin1StringView("?>"), State::Subset, final);
        break;
      case State::Declaration:
        next = inDeclaration(text, at, final);
        break;
      case State::DeclarationLiteral:
        next = inDeclarationLiteral(text, at, final);
        break;
    }
    if (next < 0) break;
    at = next;
  }
  m_work.add(svg_work::kPerCharacter, at - start);
  m_at = at;
  if (m_work.exceeded()) refuse();
  return !m_refused;
}

qsizetype SvgPreScan::inContent(const QString& text, qsizetype at, bool final) {
  const QChar* const characters = text.constData();
  qsizetype next = at;
  while (next < text.size() && characters[next] != QLatin1Char('<') && characters[next] != QLatin1Char('&')) ++next;
  if (next > at) return next;
  if (characters[at] == QLatin1Char('&')) return pastReference(text, at, final);
  if (!final && text.size() - at < kLongestDelimiter) return -1;
  const QChar second = at + 1 < text.size() ? characters[at + 1] : QChar();
  if (isXmlNameStart(second)) {
    m_state = State::StartTag;
    m_attributesInTag = 0;
    m_prefixedAttributesInTag = 0;
    m_work.add(svg_work::kPerElement);
    return at + 1;
  }
  if (second == QLatin1Char('/')) {
    m_state = State::EndTag;
    return at + 2;
  }
  if (second == QLatin1Char('?')) {
    m_state = State::Instruction;
    return at + 2;
  }
  if (textStartsAt(text, at, QLatin1StringView("<!--"))) {
    m_state = State::Comment;
    return at + 4;
  }
  if (textStartsAt(text, at, QLatin1StringView("<![CDATA["))) {
    m_state = State::CData;
    return at + 9;
  }
  if (textStartsAt(text, at, QLatin1StringView("<!DOCTYPE"))) {
    m_state = State::Doctype;
    return at + 9;
  }
  // Not well-formed: the reader stops here.
  return at + 1;
}

qsizetype SvgPreScan::inStartTag(const QString& text, qsizetype at) {
  const QChar* const characters = text.constData();
  for (qsizetype i = at; i < text.size(); ++i) {
    const QChar c = characters[i];
    if (isQuoteCharacter(c)) {
      m_quote = c;
      m_state = State::AttributeValue;
      return i + 1;
    }
    if (c == QLatin1Char('=')) {
      // One for each attribute or namespace declaration, outside the quoted values.
      if (++m_attributesInTag + m_declaredAttributes > SafePicture::MaxSvgAttributesPerElement) {
        refuse();
        return i + 1;
      }
      countAttributeName(text, i);
    } else if (c == QLatin1Char('>')) {
      endStartTag();
      m_state = State::Content;
      return i + 1;
    }
  }
  return text.size();
}

qsizetype SvgPreScan::inDoctype(const QString& text, qsizetype at, bool) {
  const QChar c = text.at(at);
  if (isQuoteCharacter(c)) {
    m_quote = c;
    m_state = State::DoctypeLiteral;
  } else if (c == QLatin1Char('[')) {
    m_state = State::Subset;
  } else if (c == QLatin1Char('>')) {
    m_state = State::Content;
  }
  return at + 1;
}

qsizetype SvgPreScan::inSubset(const QString& text, qsizetype at, bool final) {
  const QChar c = text.at(at);
  if (c == QLatin1Char(']')) {
    m_state = State::Doctype;
    return at + 1;
  }
  // A parameter entity reference: the reader puts the entity's declarations here.
  if (c == QLatin1Char('%')) {
    refuse();
    return at + 1;
  }
  if (c != QLatin1Char('<')) return at + 1;
  if (!final && text.size() - at < kLongestDelimiter) return -1;
  if (textStartsAt(text, at, QLatin1StringView("<!--"))) {
    m_state = State::SubsetComment;
    return at + 4;
  }
  if (textStartsAt(text, at, QLatin1StringView("<?"))) {
    m_state = State::SubsetInstruction;
    return at + 2;
  }
  if (!textStartsAt(text, at, QLatin1StringView("<!"))) return at + 1;
  m_state = State::Declaration;
  m_declarationTokens = 0;
  m_inToken = false;
  m_token.clear();
  m_entityTokens.clear();
  m_entityTokenIsLiteral.clear();
  if (textStartsAt(text, at, QLatin1StringView("<!ATTLIST"))) {
    m_declaration = DeclarationKind::Attlist;
    return at + 9;
  }
  if (textStartsAt(text, at, QLatin1StringView("<!ENTITY"))) {
    m_declaration = DeclarationKind::Entity;
    return at + 8;
  }
  m_declaration = DeclarationKind::Other;
  return at + 2;
}

qsizetype SvgPreScan::inDeclaration(const QString& text, qsizetype at, bool final) {
  const QChar c = text.at(at);
  if (isQuoteCharacter(c)) {
    endToken();
    m_quote = c;
    m_state = State::DeclarationLiteral;
    m_inToken = true;
    m_tokenIsLiteral = true;
    return at + 1;
  }
  if (c == QLatin1Char('>')) {
    endToken();
    endDeclaration();
    m_state = State::Subset;
    return at + 1;
  }
  if (c.isSpace()) {
    endToken();
    return at + 1;
  }
  // "<!ENTITY % name" declares a parameter entity (harmless while nothing refers to it); "%name;"
  // refers to one.
  if (c == QLatin1Char('%')) {
    if (at + 1 >= text.size() && !final) return -1;
    if (at + 1 < text.size() && isXmlNameStart(text.at(at + 1))) {
      refuse();
      return at + 1;
    }
  }
  if (!m_inToken) {
    m_inToken = true;
    m_tokenIsLiteral = false;
  }
  if (m_declaration == DeclarationKind::Entity) m_token += c;
  return at + 1;
}

qsizetype SvgPreScan::inDeclarationLiteral(const QString& text, qsizetype at, bool final) {
  const QChar c = text.at(at);
  if (c == m_quote) {
    endToken();
    m_state = State::Declaration;
    return at + 1;
  }
  if (m_declaration == DeclarationKind::Entity) {
    // The reader expands parameter entity references in an entity's value.
    if (c == QLatin1Char('%')) {
      if (at + 1 >= text.size() && !final) return -1;
      if (at + 1 < text.size() && isXmlNameStart(text.at(at + 1))) {
        refuse();
        return at + 1;
      }
    }
    m_token += c;
    return at + 1;
  }
  // A default value's references are expanded once, where it is declared.
  if (c == QLatin1Char('&')) return pastReference(text, at, final);
  return at + 1;
}

qsizetype SvgPreScan::past(const QString& text, qsizetype at, QLatin1StringView end, State next, bool final) {
  const qsizetype found = text.indexOf(end, at);
  if (found < 0) {
    if (final) return text.size();
    // Keeps what could be the start of the delimiter for the next part.
    const qsizetype keep = text.size() - (end.size() - 1);
    return keep > at ? keep : -1;
  }
  m_state = next;
  return found + end.size();
}

qsizetype SvgPreScan::pastReference(const QString& text, qsizetype at, bool final) {
  qsizetype end = m_referenceAt == at ? m_referenceNameEnd : at + 1;
  m_referenceAt = -1;
  // A character reference is one character.
  if (end == at + 1 && end < text.size() && text.at(end) == QLatin1Char('#')) return end + 1;
  while (end < text.size() && isXmlNameCharacter(text.at(end))) ++end;
  if (end >= text.size()) {
    if (final) return text.size();
    m_referenceAt = at;
    m_referenceNameEnd = end;
    return -1;
  }
  if (text.at(end) != QLatin1Char(';')) return end;
  const auto expansion = m_entities.constFind(text.sliced(at + 1, end - at - 1));
  if (expansion != m_entities.cend()) {
    m_expandedCharacters += expansion->characters;
    // What a reference stands for is copied as well: outside a comment there is nothing else
    // for it to be.
    m_work.add(2 * svg_work::kPerCharacter + svg_work::kPerCopiedByte, expansion->characters);
    m_work.add(svg_work::kPerElement, expansion->elements);
  }
  return end + 1;
}

void SvgPreScan::countAttributeName(const QString& text, qsizetype at) {
  qsizetype end = at;
  while (end > 0 && text.at(end - 1).isSpace()) --end;
  qsizetype start = end;
  while (start > 0 && isXmlNameCharacter(text.at(start - 1))) --start;
  const QStringView name = QStringView(text).sliced(start, end - start);
  if (name == u"xmlns" || name.startsWith(u"xmlns:"))
    ++m_namespaceDeclarations;
  else if (name.contains(QLatin1Char(':')))
    ++m_prefixedAttributesInTag;
}

void SvgPreScan::endStartTag() {
  addStartTagWork(m_work, m_attributesInTag, m_prefixedAttributesInTag, m_namespaceDeclarations);
  m_attributesInTag = 0;
  m_prefixedAttributesInTag = 0;
}

void SvgPreScan::endToken() {
  if (!m_inToken) return;
  m_inToken = false;
  ++m_declarationTokens;
  if (m_declaration == DeclarationKind::Entity && m_entityTokens.size() < 2) {
    m_entityTokens.append(m_token);
    m_entityTokenIsLiteral.append(m_tokenIsLiteral);
  }
  m_token.clear();
}

void SvgPreScan::endDeclaration() {
  if (m_declaration == DeclarationKind::Attlist) {
    // The element's name, then three tokens or more for each attribute (name, type, default).
    if (m_declarationTokens > 1) m_declaredAttributes += m_declarationTokens / 2;
  } else if (m_declaration == DeclarationKind::Entity && m_entityTokens.size() == 2 && !m_entityTokenIsLiteral[0] &&
             m_entityTokenIsLiteral[1] && m_entityTokens[0] != QLatin1String("%")) {
    // An internal general entity: a reference stands for its value, or, when the value refers to
    // other entities, for as much as the reader expands one reference to.
    const QString& value = m_entityTokens[1];
    Expansion expansion;
    if (value.contains(QLatin1Char('&'))) {
      // The shortest element is "<a/>".
      expansion = {kSvgEntityExpansionLimit, kSvgEntityExpansionLimit / 4};
    } else {
      expansion.characters = value.size();
      for (qsizetype i = 0; i + 1 < value.size(); ++i)
        if (value.at(i) == QLatin1Char('<') && isXmlNameStart(value.at(i + 1))) ++expansion.elements;
    }
    Expansion& known = m_entities[m_entityTokens[0]];
    known = {qMax(known.characters, expansion.characters), qMax(known.elements, expansion.elements)};
  }
  m_declaration = DeclarationKind::Other;
  m_declarationTokens = 0;
  m_entityTokens.clear();
  m_entityTokenIsLiteral.clear();
}

}  // namespace safe_picture_impl
