#pragma once
// The values a text message search is described by and the matches it finds. A match is one heap
// object; its owner (the search's result store) deletes it when it drops it.
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <initializer_list>

class TextMessageSearchCriteria {
 public:
  TextMessageSearchCriteria() = default;
  TextMessageSearchCriteria(const QString& phrase, bool isCaseSensitive)
      : m_phrase(phrase), m_isCaseSensitive(isCaseSensitive) {}

  bool operator==(const TextMessageSearchCriteria& other) const {
    return m_phrase == other.m_phrase && m_isCaseSensitive == other.m_isCaseSensitive;
  }
  bool operator!=(const TextMessageSearchCriteria& other) const { return !(*this == other); }

  QString m_phrase;
  bool m_isCaseSensitive = false;
};

class TextMessageSearchEntityType {
 public:
  enum Value : qint32 {
    TextMessageContent = 0,  // the text as displayed
    AttachmentFileName = 1,  // the file names of the message's attachments
    TextMessageId = 2,       // the phrase, without one leading "#", as a decimal message id
  };

  TextMessageSearchEntityType(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;

  bool operator==(const TextMessageSearchEntityType& other) const { return m_value == other.m_value; }
  bool operator!=(const TextMessageSearchEntityType& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};

// The kinds a search looks into, each once, in the order first given.
class TextMessageSearchEntityTypes {
 public:
  TextMessageSearchEntityTypes() = default;
  TextMessageSearchEntityTypes(const QList<TextMessageSearchEntityType>& types);
  TextMessageSearchEntityTypes(std::initializer_list<TextMessageSearchEntityType> types)
      : TextMessageSearchEntityTypes(QList<TextMessageSearchEntityType>(types)) {}

  // Content, file names and id: what the search bar looks into.
  static TextMessageSearchEntityTypes all();

  const QList<TextMessageSearchEntityType>& list() const { return m_types; }
  bool contains(const TextMessageSearchEntityType& type) const { return m_types.contains(type); }
  bool isEmpty() const { return m_types.isEmpty(); }
  qsizetype size() const { return m_types.size(); }

  bool operator==(const TextMessageSearchEntityTypes& other) const { return m_types == other.m_types; }
  bool operator!=(const TextMessageSearchEntityTypes& other) const { return !(*this == other); }

 private:
  QList<TextMessageSearchEntityType> m_types;
};

// One match. An id match is a plain result of kind TextMessageId carrying the message id; the
// entity id is the attachment id for a file-name match and the message id otherwise.
class TextMessageSearchResult {
 public:
  TextMessageSearchResult(const TextMessageSearchEntityType& entityType, qint64 entityId)
      : m_entityType(entityType), m_entityId(entityId) {}
  virtual ~TextMessageSearchResult() = default;
  TextMessageSearchResult(const TextMessageSearchResult&) = delete;
  TextMessageSearchResult& operator=(const TextMessageSearchResult&) = delete;

  // The message to scroll to when the user steps to this match.
  virtual qint64 textMessageId() const { return m_entityId; }
  virtual QString toString() const;

  TextMessageSearchEntityType m_entityType;
  qint64 m_entityId;
};

// Positions count the characters of the rendered text (HTML and Markdown are rendered first); the
// end is the last matched character, inclusive.
class TextMessageSearchTextMessageContentResult : public TextMessageSearchResult {
 public:
  TextMessageSearchTextMessageContentResult(qint64 textMessageId, qint64 startPosition, qint64 endPosition)
      : TextMessageSearchResult(TextMessageSearchEntityType::TextMessageContent, textMessageId),
        m_startPosition(startPosition),
        m_endPosition(endPosition) {}
  QString toString() const override;

  qint64 m_startPosition;
  qint64 m_endPosition;
};

class TextMessageSearchAttachmentFileNameResult : public TextMessageSearchResult {
 public:
  TextMessageSearchAttachmentFileNameResult(qint64 attachmentId, qint64 textMessageId, qint64 startPosition,
                                            qint64 endPosition)
      : TextMessageSearchResult(TextMessageSearchEntityType::AttachmentFileName, attachmentId),
        m_textMessageId(textMessageId),
        m_startPosition(startPosition),
        m_endPosition(endPosition) {}
  qint64 textMessageId() const override { return m_textMessageId; }
  QString toString() const override;

  qint64 m_textMessageId;
  qint64 m_startPosition;
  qint64 m_endPosition;
};

// The results of one slice of the search, by message id; the receiver takes over the objects.
using TextMessageSearchResultsByTextMessageId = QMap<qint64, QList<TextMessageSearchResult*>>;
Q_DECLARE_METATYPE(TextMessageSearchResultsByTextMessageId)
