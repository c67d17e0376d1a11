#pragma once
// The text of a document as the user wrote it: each object character (U+FFFC) expanded to what it
// stands for (an emoticon or an emoji drawn as a picture to its text, an image to its name or one
// space), the block breaks that the document builder put around images removed, and positions
// mapped between the document and that text.
#include <QList>
#include <QString>
#include <QtGlobal>

class QTextDocument;

namespace text_message_view_kit {

class StringWithTextObjects {
 public:
  enum class ObjectReplacementType {
    Unknown = 0,
    Emoticon = 1,
    Image = 2,
  };

  struct ObjectReplacement {
    qint64 position;
    ObjectReplacementType type;
    QString text;
  };

  explicit StringWithTextObjects(QTextDocument* document);

  // count characters of the plain text from position (a negative count: to the end), expanded.
  QString expandedText(qint64 position, qint64 count) const;
  qint64 mapToExpandedTextPosition(qint64 position) const;
  qint64 mapFromExpandedTextPosition(qint64 position) const;

  const QString& text() const { return m_text; }
  const QList<ObjectReplacement>& replacements() const { return m_replacements; }

  // True: an image expands to its name (copying text); false: to one space (searching).
  bool m_expandImages = false;

 private:
  QString expansionOf(const ObjectReplacement& replacement) const;
  // How much longer the expansion is than the one character it replaces.
  qint64 growthOf(const ObjectReplacement& replacement) const;

  QString m_text;
  QList<ObjectReplacement> m_replacements;
};

}  // namespace text_message_view_kit
