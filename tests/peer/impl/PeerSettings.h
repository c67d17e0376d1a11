/*
 * A plain value struct whose initialisers describe the default peer, so whoever sets one up
 * changes just the fields that should differ.
 */
#pragma once
// The switches of one peer, read by its parts as they answer.
#include <QByteArray>

#include <optional>

#include "core/misc/HostPort.h"
#include "protocol/InitConnectionResponse.h"
#include "protocol/ResponseError.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/PeerFault.h"
#include "tests/peer/impl/PeerSending.h"

namespace peer_impl {

struct PeerSettings {
  ResponseError handshakeError;
  HostPort redirect;
  short minProtocolVersion = 21;
  short maxProtocolVersion = 21;
  QByteArray serverId;
  // Without a value nothing is overridden, a state that a plain Status could not express.
  std::optional<InitConnectionResponse::Status> initConnectionStatusOverride;
  bool isCloudModeEnabled = false;
  bool pushUdpCryptKeyOnLogin = true;
  bool closeOnLogout = true;
  // Signed, so an offset can point ahead or back.
  qint64 serverClockOffsetMillis = 0;
  bool pingServerTimestampEnabled = true;
  bool answerUnhandledRequests = true;
  PeerFaultRule fault;
  PeerSending sending;
  PeerCertificateKind certificateKind = PeerCertificateKind::AuthoritySigned;
};

}  // namespace peer_impl
