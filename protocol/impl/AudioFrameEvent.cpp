#include "protocol/AudioFrameEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

AudioFrameEvent::AudioFrameEvent() : NetworkMessage(NetworkMessageType::AudioFrameEvent, true) {}

AudioFrameEvent::AudioFrameEvent(long long senderUserId, int audioChannelId, const QByteArray& serializedAudioFrame)
    : NetworkMessage(NetworkMessageType::AudioFrameEvent, false),
      m_senderUserId(senderUserId),
      m_audioChannelId(audioChannelId),
      m_serializedAudioFrame(serializedAudioFrame) {}

ArgList AudioFrameEvent::toArgs() const {
  ArgList args;
  args.appendInt64(m_senderUserId);
  args.appendInt32(m_audioChannelId);
  args.appendByteArray(m_serializedAudioFrame);
  return args;
}

AudioFrameEvent AudioFrameEvent::fromArgs(const ArgList& args) {
  long long senderUserId = 0;
  int audioChannelId = 0;
  QByteArray serializedAudioFrame;
  if (!args.getInt64(0, &senderUserId) || !args.getInt32(1, &audioChannelId) ||
      !args.getByteArray(2, &serializedAudioFrame)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AudioFrameEvent();
  }
  return AudioFrameEvent(senderUserId, audioChannelId, serializedAudioFrame);
}

QString AudioFrameEvent::toString() const {
  ToStringHelper helper(QStringLiteral("AudioFrameEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_senderUserId"), m_senderUserId);
  helper.append(QStringLiteral("m_audioChannelId"), m_audioChannelId);
  helper.append(QStringLiteral("m_serializedAudioFrame.size()"), m_serializedAudioFrame.size());
  return helper.toString();
}
