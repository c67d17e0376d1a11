/*
 * Gives the searchable kinds of text their names, keeps sets of them free of duplicates and
 * formats results for logs. A new kind needs an entry both in the name table and in all().
 */
#include "model/TextMessageSearchTypes.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<TextMessageSearchEntityType::Value> kEntityTypeNames[] = {
    {TextMessageSearchEntityType::TextMessageContent, "TextMessageContent"},
    {TextMessageSearchEntityType::AttachmentFileName, "AttachmentFileName"},
    {TextMessageSearchEntityType::TextMessageId, "TextMessageId"},
};

// Runs at static initialisation and makes the map of results known to Qt's meta-type system, which
// a queued signal needs to carry it.
const int kResultsMetaTypeId = qRegisterMetaType<TextMessageSearchResultsByTextMessageId>();
}  // namespace

QString TextMessageSearchEntityType::name() const {
  const QString name = EnumValueTable::nameOf(kEntityTypeNames, m_value);
  // A value missing from the table is logged and shown as its number, so callers get a non-empty
  // text in any case.
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

TextMessageSearchEntityTypes::TextMessageSearchEntityTypes(const QList<TextMessageSearchEntityType>& types) {
  for (const TextMessageSearchEntityType& type : types) {
    // The first occurrence keeps its place: content, file name, content becomes content, file
    // name.
    if (!m_types.contains(type))
      m_types.append(type);
  }
}

TextMessageSearchEntityTypes TextMessageSearchEntityTypes::all() {
  return {TextMessageSearchEntityType::TextMessageContent, TextMessageSearchEntityType::AttachmentFileName,
          TextMessageSearchEntityType::TextMessageId};
}

QString TextMessageSearchResult::toString() const {
  // Counts as a use of the constant, which nothing else here reads.
  Q_UNUSED(kResultsMetaTypeId);
  return QStringLiteral("TextMessageSearchResult(%1 %2)").arg(m_entityType.name()).arg(m_entityId);
}

QString TextMessageSearchTextMessageContentResult::toString() const {
  // Both positions are inclusive, as findAll stores them: a one-character match at 4 prints as
  // 4..4.
  return QStringLiteral("TextMessageSearchTextMessageContentResult(textMessageId=%1 %2..%3)")
      .arg(m_entityId)
      .arg(m_startPosition)
      .arg(m_endPosition);
}

QString TextMessageSearchAttachmentFileNameResult::toString() const {
  return QStringLiteral("TextMessageSearchAttachmentFileNameResult(attachmentId=%1 textMessageId=%2 %3..%4)")
      .arg(m_entityId)
      .arg(m_textMessageId)
      .arg(m_startPosition)
      .arg(m_endPosition);
}
