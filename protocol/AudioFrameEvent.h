#pragma once

#include "protocol/NetworkMessage.h"

#include <QByteArray>

// One encoded audio frame of another user, from the server inside a voice datagram. The audio
// channel id keeps the streams of different senders apart; the frame's bytes are opaque here.
class AudioFrameEvent : public NetworkMessage {
 public:
  AudioFrameEvent();
  AudioFrameEvent(long long senderUserId, int audioChannelId, const QByteArray& serializedAudioFrame);

  long long senderUserId() const { return m_senderUserId; }
  int audioChannelId() const { return m_audioChannelId; }
  const QByteArray& serializedAudioFrame() const { return m_serializedAudioFrame; }

  ArgList toArgs() const override;
  static AudioFrameEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_senderUserId = 0;
  int m_audioChannelId = 0;
  QByteArray m_serializedAudioFrame;
};
