#include "model_types/AttachmentDownloadTask.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

AttachmentDownloadTask::AttachmentDownloadTask(qint64 attachmentId, const QString& filePathName, AttachmentDownloadTaskState state)
    : m_isNull(false), m_attachmentId(attachmentId), m_filePathName(filePathName), m_state(state) {}

QString AttachmentDownloadTask::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_isNull", m_isNull);
  helper.append("m_attachmentId", m_attachmentId);
  helper.append("m_filePathName", m_filePathName);
  helper.append("m_state.name()", m_state.name());
  return helper.toString();
}

bool AttachmentDownloadTask::operator==(const AttachmentDownloadTask& other) const {
  return m_isNull == other.m_isNull && m_attachmentId == other.m_attachmentId &&
         m_filePathName == other.m_filePathName && m_state == other.m_state;
}
