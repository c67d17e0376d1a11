#include "model_types/AttachmentState.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
using S = AttachmentState;
constexpr EnumValueName<S::Value> kAttachmentStateNames[] = {
    {S::Initial, "Initial"},
    {S::ChecksumCalculationOnClientSideInProgress, "ChecksumCalculationOnClientSideInProgress"},
    {S::ChecksumCalculationOnClientSideFailed, "ChecksumCalculationOnClientSideFailed"},
    {S::UploadFromClientToServerInProgress, "UploadFromClientToServerInProgress"},
    {S::UploadFromClientToServerFailed, "UploadFromClientToServerFailed"},
    {S::ChecksumVerificationOnServerSideInProgress, "ChecksumVerificationOnServerSideInProgress"},
    {S::ChecksumVerificationOnServerSideMismatch, "ChecksumVerificationOnServerSideMismatch"},
    {S::ChecksumVerificationOnServerSideFailed, "ChecksumVerificationOnServerSideFailed"},
    {S::ReadyForDownloadFromServerToClient, "ReadyForDownloadFromServerToClient"},
};
}  // namespace

QString AttachmentState::name() const {
  const QString name = EnumValueTable::nameOf(kAttachmentStateNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

bool AttachmentState::isShowProgressToUserRequired() const {
  return m_value == ChecksumCalculationOnClientSideInProgress ||
         m_value == UploadFromClientToServerInProgress ||
         m_value == ChecksumVerificationOnServerSideInProgress;
}

AttachmentState AttachmentState::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kAttachmentStateNames, intValue))
    return *value;
  qCritical() << "Unexpected intValue:" << intValue;
  return Initial;
}
