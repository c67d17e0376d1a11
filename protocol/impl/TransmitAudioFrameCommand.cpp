/*
 * Moves an audio frame that is already serialized through an argument list, as its only argument.
 * The bytes are neither decoded nor altered here, and there is no request id to match an answer
 * with.
 */
#include "protocol/TransmitAudioFrameCommand.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

// The true flag makes the command null, which is how fromArgs tells its caller that reading
// failed.
TransmitAudioFrameCommand::TransmitAudioFrameCommand()
    : NetworkMessage(NetworkMessageType::TransmitAudioFrameCommand, true) {}

TransmitAudioFrameCommand::TransmitAudioFrameCommand(const QByteArray& serializedAudioFrame)
    : NetworkMessage(NetworkMessageType::TransmitAudioFrameCommand, false),
      m_serializedAudioFrame(serializedAudioFrame) {}

ArgList TransmitAudioFrameCommand::toArgs() const {
  ArgList args;
  args.appendByteArray(m_serializedAudioFrame);
  return args;
}

TransmitAudioFrameCommand TransmitAudioFrameCommand::fromArgs(const ArgList& args) {
  QByteArray serializedAudioFrame;
  // A readable byte array is enough to get a non-null command; decoding the frame is left to
  // whoever takes it out.
  if (!args.getByteArray(0, &serializedAudioFrame)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return TransmitAudioFrameCommand();
  }
  return TransmitAudioFrameCommand(serializedAudioFrame);
}

QString TransmitAudioFrameCommand::toString() const {
  ToStringHelper helper(QStringLiteral("TransmitAudioFrameCommand"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  // Prints the length instead of the bytes, so the text stays short for a frame of any size.
  helper.append(QStringLiteral("m_serializedAudioFrame.size()"), m_serializedAudioFrame.size());
  return helper.toString();
}
