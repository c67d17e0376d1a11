#pragma once

#include "protocol/NetworkMessage.h"

#include <QByteArray>

// One encoded audio frame of the local microphone, on its way to the server inside a voice
// datagram. The frame's bytes are opaque here: the voice channel serialises and reads them.
class TransmitAudioFrameCommand : public NetworkMessage {
 public:
  TransmitAudioFrameCommand();
  explicit TransmitAudioFrameCommand(const QByteArray& serializedAudioFrame);

  const QByteArray& serializedAudioFrame() const { return m_serializedAudioFrame; }

  ArgList toArgs() const override;
  static TransmitAudioFrameCommand fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QByteArray m_serializedAudioFrame;
};
