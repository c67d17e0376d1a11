// Sets one user's reaction on a message of a running protocol peer as that user's client would:
// logs in over TLS (the server's certificate pinned by the SHA-256 the peer printed), sends the
// set-reaction request and waits for its answer. To walk the client by hand while another user
// reacts.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include "core/misc/HostPort.h"
#include "protocol/LoginResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/Request.h"
#include "protocol/SetTextMessageUserReactionRequest.h"
#include "protocol/SetTextMessageUserReactionResponse.h"
#include "tests/peer/PeerProbeClient.h"

// The exit code tells a calling script how far the run got: 2 for unusable arguments, 1 when
// connecting, logging in or setting the reaction fails, 0 once the peer has accepted it. The steps
// build on each other, so each one must succeed before the next starts.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("quelda_peer_set_reaction"));

  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Sets a user's reaction on a message of a running quelda_peer_server."));
  parser.addHelpOption();
  const QCommandLineOption hostOption(QStringLiteral("host"), QStringLiteral("The peer's address."),
                                      QStringLiteral("address"), QStringLiteral("127.0.0.1"));
  const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("The peer's port."),
                                      QStringLiteral("port"), QStringLiteral("47000"));
  const QCommandLineOption pinOption(QStringLiteral("pin"),
                                     QStringLiteral("The SHA-256 of the peer's certificate, as the peer printed it."),
                                     QStringLiteral("fingerprint"));
  const QCommandLineOption userOption(QStringLiteral("user"), QStringLiteral("Who reacts."), QStringLiteral("name"),
                                      QStringLiteral("bob"));
  // The option carries the variable's name, not the password, so the password stays out of the
  // command line and the process list.
  const QCommandLineOption passwordOption(QStringLiteral("password-from-env"),
                                          QStringLiteral("The environment variable that holds the user's password."),
                                          QStringLiteral("variable"));
  const QCommandLineOption messageOption(QStringLiteral("message"), QStringLiteral("The message's id."),
                                         QStringLiteral("id"));
  const QCommandLineOption reactionOption(QStringLiteral("reaction"),
                                          QStringLiteral("The emoji; none takes the user's reaction back."),
                                          QStringLiteral("text"), QString());
  parser.addOptions({hostOption, portOption, pinOption, userOption, passwordOption, messageOption, reactionOption});
  // On --help or an option it does not know, process() ends the program itself; the code below
  // runs only with arguments that parsed.
  parser.process(app);

  QTextStream out(stdout);
  // toUShort gives 0 for text that is no number or does not fit 16 bits: "70000" becomes port 0,
  // not a wrapped value.
  const HostPort address(parser.value(hostOption), parser.value(portOption).toUShort());
  // An unset variable and an empty one both come out as an empty string, which the check below
  // turns into exit code 2.
  const QString password = qEnvironmentVariable(parser.value(passwordOption).toLocal8Bit());
  bool idOk = false;
  // The flag is needed because toLongLong returns 0 for bad text too. A missing --message parses
  // as empty text and also leaves the flag false.
  const qint64 messageId = parser.value(messageOption).toLongLong(&idOk);
  if (!address.isValid() || password.isEmpty() || !idOk) {
    out << "Needs --port, --password-from-env and --message" << Qt::endl;
    return 2;
  }

  PeerProbeClient probe;
  // The printed form may separate the bytes by colons: "AB:CD" becomes "ABCD" and then the two
  // bytes 0xAB and 0xCD. The pin has to be set before connecting, since the certificate arrives
  // during the TLS handshake.
  probe.setPinnedFingerprint(QByteArray::fromHex(parser.value(pinOption).remove(QLatin1Char(':')).toLatin1()));
  probe.connectToPeer(address);
  if (!probe.waitForEncrypted()) {
    out << "No TLS connection to " << address.toHostPortString() << Qt::endl;
    return 1;
  }
  const auto login = probe.logIn(address, parser.value(userOption), password);
  if (!login || login->status() != LoginResponseStatus::Success) {
    out << "Not logged in" << Qt::endl;
    return 1;
  }
  probe.send(SetTextMessageUserReactionRequest(Request::nextRequestId(), messageId, parser.value(reactionOption)));
  const auto answer = probe.take<SetTextMessageUserReactionResponse>(
      NetworkMessageType::SetTextMessageUserReactionResponse, 60'000);
  // No answer and an answer that carries an error both end here; the text printed after "Refused"
  // tells them apart.
  if (!answer || answer->error().hasError()) {
    out << "Refused: " << (answer ? answer->toString() : QStringLiteral("no answer")) << Qt::endl;
    return 1;
  }
  out << "Set" << Qt::endl;
  probe.disconnectFromPeer();
  return 0;
}
