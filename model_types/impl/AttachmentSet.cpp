#include "model_types/AttachmentSet.h"

#include <QStringList>

#include "model_types/EntitySetAlgorithms.h"
#include "model_types/RecordText.h"

namespace {
using AttachmentSetAlgorithms = EntitySetAlgorithms<Attachment, qint64, &Attachment::attachmentId>;
}

AttachmentSet::AttachmentSet(const QList<Attachment>& attachments) : m_attachments(attachments) {
  AttachmentSetAlgorithms::sortByPrimaryKeyAndRemoveDuplicates(&m_attachments);
}

void AttachmentSet::insert(const Attachment& attachment) {
  AttachmentSetAlgorithms::sortedInsert(&m_attachments, attachment);
}

Attachment AttachmentSet::findByAttachmentId(qint64 attachmentId) const {
  return AttachmentSetAlgorithms::findByPrimaryKey(m_attachments, attachmentId);
}

FlatSet<qint64> AttachmentSet::attachmentIds() const {
  QList<qint64> ids;
  ids.reserve(m_attachments.size());
  for (const Attachment& attachment : m_attachments)
    ids.append(attachment.attachmentId());
  return FlatSet<qint64>(ids);
}

QString AttachmentSet::toString() const {
  QStringList ids;
  for (const Attachment& attachment : m_attachments)
    ids.append(QString::number(attachment.attachmentId()));
  return RecordText::label(Q_FUNC_INFO) + QLatin1Char('[') + ids.join(QLatin1String(", ")) + QLatin1Char(']');
}
