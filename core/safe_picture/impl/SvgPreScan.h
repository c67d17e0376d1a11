#pragma once
// A look at an SVG's text before the XML reader sees it, cheap enough to run on any size: it
// follows the text's markup as the reader will (tags, quoted values, comments, CDATA, processing
// instructions, the document type) without building anything, and refuses a text over a bound
// that the reader would pay for before the rewrite could stop it:
// - an element with more attributes than MaxSvgAttributesPerElement, counting those that the
//   document type gives every element (the reader compares each attribute with all the others);
// - references to parameter entities, which could declare attributes that no scan of the text sees;
// - a text whose elements, attributes, names to look up among its namespace declarations and
//   characters (with those its entity references make) already cost more than MaxSvgWork.
// What it counts is at most what the rewrite counts later, so that it refuses next to nothing that
// the rewrite would take: but the characters that entity references stand for it counts as copied
// (as they are, unless in an element the rewrite drops), and an entity whose value refers to other
// entities as large as the reader lets one reference grow.
#include <QHash>
#include <QString>

#include "core/safe_picture/impl/SvgWork.h"

namespace safe_picture_impl {

// The characters one entity reference may expand to, the XML reader's own default, which the
// rewrite sets on its reader too.
constexpr int kSvgEntityExpansionLimit = 4096;

class SvgPreScan {
 public:
  SvgPreScan();

  // Scans what was appended to the text since the last call. Until the last part (final) it stops
  // short of a delimiter or name that may go on in the next part. False once the text is refused.
  bool scan(const QString& text, bool final);
  bool refused() const { return m_refused; }
  // The characters that references to the document type's entities stand for.
  qint64 expandedCharacters() const { return m_expandedCharacters; }

 private:
  enum class State {
    Content,
    StartTag,
    AttributeValue,
    EndTag,
    Comment,
    CData,
    Instruction,
    Doctype,         // <!DOCTYPE, outside its internal subset
    DoctypeLiteral,  // a quoted system or public identifier
    Subset,          // the internal subset, between declarations
    SubsetComment,
    SubsetInstruction,
    Declaration,  // <!ENTITY, <!ATTLIST, <!ELEMENT, <!NOTATION
    DeclarationLiteral,
  };
  enum class DeclarationKind { Other, Attlist, Entity };

  // Each returns the index to go on from, or -1 to wait for more text (not final).
  qsizetype inContent(const QString& text, qsizetype at, bool final);
  qsizetype inStartTag(const QString& text, qsizetype at);
  qsizetype inDoctype(const QString& text, qsizetype at, bool final);
  qsizetype inSubset(const QString& text, qsizetype at, bool final);
  qsizetype inDeclaration(const QString& text, qsizetype at, bool final);
  qsizetype inDeclarationLiteral(const QString& text, qsizetype at, bool final);
  // Past the delimiter that ends a comment, CDATA or processing instruction.
  qsizetype past(const QString& text, qsizetype at, QLatin1StringView end, State next, bool final);
  // An entity reference at `at` ("&"): its characters counted; -1 when its name may go on.
  qsizetype pastReference(const QString& text, qsizetype at, bool final);

  void endStartTag();
  // The attribute whose "=" is at `at`: a namespace declaration, or one with a prefix.
  void countAttributeName(const QString& text, qsizetype at);
  void endDeclaration();
  void endToken();
  void refuse() { m_refused = true; }

  State m_state = State::Content;
  qsizetype m_at = 0;
  QChar m_quote;
  // Of a reference whose name reached the end of the text so far: where its "&" is, and how far
  // its name was read, so that the next part goes on from there instead of reading it again.
  qsizetype m_referenceAt = -1;
  qsizetype m_referenceNameEnd = 0;
  bool m_refused = false;
  SvgWork m_work;
  qint64 m_expandedCharacters = 0;

  int m_attributesInTag = 0;
  int m_prefixedAttributesInTag = 0;
  // The namespace declarations made so far, among which each name is looked up.
  qint64 m_namespaceDeclarations = 0;
  // Attributes with defaults that the document type declares: every element may get them.
  qint64 m_declaredAttributes = 0;

  DeclarationKind m_declaration = DeclarationKind::Other;
  int m_declarationTokens = 0;
  bool m_inToken = false;
  // Of an entity declaration: its tokens as far as they name it and give its value.
  QString m_token;
  QStringList m_entityTokens;
  bool m_tokenIsLiteral = false;
  QList<bool> m_entityTokenIsLiteral;
  // What a reference to each internal entity stands for: the characters and the start tags of
  // its value (for one that refers to others, as many as the reader's expansion limit allows).
  struct Expansion {
    qsizetype characters = 0;
    qsizetype elements = 0;
  };
  QHash<QString, Expansion> m_entities;
};

}  // namespace safe_picture_impl
