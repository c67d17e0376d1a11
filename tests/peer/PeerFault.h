#pragma once
// The ways the peer can misbehave, switched on by a test. A fault either shapes each new
// connection (AcceptAndClose, NoTlsHandshake) or the peer's answer to a message (all others); an
// answer fault acts on the answers to messages of the trigger type, or to every message when the
// trigger is 0.
enum class PeerFault {
  None,
  // Closes the TCP connection as soon as it is accepted, before any TLS.
  AcceptAndClose,
  // Accepts the TCP connection and never starts TLS: the client's handshake hangs.
  NoTlsHandshake,
  // Reads and counts every message and answers none of them.
  Silent,
  // Every byte the peer would send is held back until the test releases it
  // (ProtocolPeer::releaseHeldBytes): slow answers driven by the test, not by a clock.
  SlowAnswers,
  // Sends the first half of the answer's frame, then closes the connection.
  DropMidFrame,
  // Sends random bytes, without a frame signature, instead of the answer.
  GarbageInsteadOfAnswer,
  // Sends a whole frame over the 8 MiB limit instead of the answer: the answer's envelope, padded
  // with zeros, so that its start names the answer's type as a real answer too large would.
  OversizedFrameInsteadOfAnswer,
  // Answers the trigger message, then stops reading the connection: what the client sends piles
  // up in its own buffers.
  StopReading,
  // Answers the trigger message, then sends compression bombs on that connection as fast as it
  // takes them, until the fault changes: compressed envelopes of about 64 KiB that declare and
  // inflate to about 64 MiB (an audio frame event of zeros).
  CompressionBombs,
};

// The fault in force and the message type that triggers it (0: any message).
struct PeerFaultRule {
  PeerFault fault = PeerFault::None;
  short triggerType = 0;

  bool isConnectionFault() const { return fault == PeerFault::AcceptAndClose || fault == PeerFault::NoTlsHandshake; }
  bool appliesTo(short messageType) const {
    return fault != PeerFault::None && !isConnectionFault() && (triggerType == 0 || triggerType == messageType);
  }
};
