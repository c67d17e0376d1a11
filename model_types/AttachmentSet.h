#pragma once
// Attachments kept sorted by attachment id, one per id.
#include <QList>
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"
#include "model_types/Attachment.h"

class AttachmentSet {
 public:
  AttachmentSet() = default;
  // Sorted by attachment id; of several attachments with one id, one is kept.
  AttachmentSet(const QList<Attachment>& attachments);

  const QList<Attachment>& attachments() const { return m_attachments; }
  qsizetype size() const { return m_attachments.size(); }
  bool isEmpty() const { return m_attachments.isEmpty(); }

  // An attachment with the same id is replaced.
  void insert(const Attachment& attachment);
  // The attachment, or the null attachment.
  Attachment findByAttachmentId(qint64 attachmentId) const;
  FlatSet<qint64> attachmentIds() const;

  // The label and the ids: "QString AttachmentSet[3, 5]".
  QString toString() const;

  bool operator==(const AttachmentSet& other) const { return m_attachments == other.m_attachments; }
  bool operator!=(const AttachmentSet& other) const { return !(*this == other); }

 private:
  QList<Attachment> m_attachments;
};
