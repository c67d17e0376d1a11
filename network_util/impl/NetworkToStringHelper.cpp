/*
 * Turns Qt's network objects and enumeration values into text. The toString() overloads nest: a
 * reply includes its request, a list its errors, and enumeration values go through the name()
 * overloads, which return the enumerator's spelling. Overloads taking a pointer accept null and
 * return a fixed text for it. Passwords and pre-shared keys are left out or masked. The functions
 * keep no state between calls.
 */
#include "network_util/NetworkToStringHelper.h"

#include "network_util/NetworkUtil.h"

#include <QAuthenticator>
#include <QNetworkRequest>
#include <QSslPreSharedKeyAuthenticator>
#include <QStringList>
#include <QUrl>

namespace {
// Returned by each overload that takes a pointer, in place of dereferencing null.
const QString kNullPointer = QStringLiteral("nullptr");
}  // namespace

// The switches below name every enumerator without a default branch, so that the compiler
// points at any enumerator that a newer Qt adds; values outside the enumeration fall through.
#define NAME_CASE(Scope, enumerator) \
  case Scope::enumerator:            \
    return QStringLiteral(#enumerator);
// The prefix must be a string literal, because it is joined with the stringized enumerator at
// compile time. It tells apart equal names of different enumerations: a socket's refused
// connection reads "QAbstractSocket::ConnectionRefusedError", a reply's just
// "ConnectionRefusedError".
#define PREFIXED_NAME_CASE(Scope, prefix, enumerator) \
  case Scope::enumerator:                             \
    return QStringLiteral(prefix #enumerator);

// The empty context makes the other overload leave out its leading summary, so the result is the
// "NETWORK_ERROR: " marker followed by the reply's own text.
QString NetworkToStringHelper::toNetworkErrorString(const QNetworkReply* reply) {
  return toNetworkErrorString(QString(), reply);
}

// With the context "login" and a timed-out reply, the text starts "NETWORK_ERROR: login; ", goes
// on with the reply's error string and "; TimeoutError; ", and ends with "QNetworkReply[...]". A
// null reply gives the bare null text, without marker or context.
QString NetworkToStringHelper::toNetworkErrorString(const QString& context,
                                                    const QNetworkReply* reply) {
  if (reply == nullptr) {
    return kNullPointer;
  }
  QString text = QStringLiteral("NETWORK_ERROR: ");
  // Error string and name are added only along with a context. They then appear twice for a failed
  // reply, since toString() below repeats them; without a context they appear once.
  if (!context.isEmpty()) {
    text += context + QStringLiteral("; ") + reply->errorString() + QStringLiteral("; ") +
            name(reply->error()) + QStringLiteral("; ");
  }
  return text + toString(reply);
}

// The request shown is the one the reply was created for, so after a redirect its URL can differ
// from the reply's own. A timed-out request with id 7 gives
// "QNetworkReply[request=QNetworkRequest[id=7, url=...], error=TimeoutError, errorString=...]".
QString NetworkToStringHelper::toString(const QNetworkReply* reply) {
  if (reply == nullptr) {
    return kNullPointer;
  }
  QString text = QStringLiteral("QNetworkReply[request=") + toString(reply->request());
  // A reply that is still running or has succeeded reports NoError, and both error fields are then
  // omitted.
  if (reply->error() != QNetworkReply::NoError) {
    text += QStringLiteral(", error=") + name(reply->error()) + QStringLiteral(", errorString=") +
            reply->errorString();
  }
  return text + QStringLiteral("]");
}

QString NetworkToStringHelper::toString(const QNetworkRequest& request) {
  QString text = QStringLiteral("QNetworkRequest[");
  // Presence is asked for separately because networkRequestId() returns 0 for a request that
  // carries no id, which would otherwise be printed as if it were one.
  if (NetworkUtil::hasNetworkRequestId(request)) {
    text += QStringLiteral("id=") + QString::number(NetworkUtil::networkRequestId(request)) +
            QStringLiteral(", ");
  }
  // toDisplayString() omits the password part of the URL, which toString() would keep.
  return text + QStringLiteral("url=") + request.url().toDisplayString() + QStringLiteral("]");
}

// Uses the same password-free form as the request overload; an empty URL gives "QUrl[]".
QString NetworkToStringHelper::toString(const QUrl& url) {
  return QStringLiteral("QUrl[") + url.toDisplayString() + QStringLiteral("]");
}

// The certificate that the error may refer to is not part of the text.
QString NetworkToStringHelper::toString(const QSslError& error) {
  return QStringLiteral("QSslError[error=") + name(error.error()) +
         QStringLiteral(", errorString=") + error.errorString() + QStringLiteral("]");
}

// Keeps the order of the list. Two errors give "{QSslError[...], QSslError[...]}", an empty list
// gives "{}".
QString NetworkToStringHelper::toString(const QList<QSslError>& errors) {
  QStringList texts;
  texts.reserve(errors.size());
  for (const QSslError& error : errors) {
    texts.append(toString(error));
  }
  return QStringLiteral("{") + texts.join(QStringLiteral(", ")) + QStringLiteral("}");
}

// The password is replaced by six asterisks whatever its length, and by nothing when it is empty,
// so the text shows whether one is set but not how long it is. Host name, port and user name
// appear as they are.
QString NetworkToStringHelper::toString(const QNetworkProxy& proxy) {
  return QStringLiteral("QNetworkProxy[type=") + name(proxy.type()) +
         QStringLiteral(", hostName=") + proxy.hostName() + QStringLiteral(", port=") +
         QString::number(proxy.port()) + QStringLiteral(", user=") + proxy.user() +
         QStringLiteral(", password=") +
         (proxy.password().isEmpty() ? QString() : QStringLiteral("******")) + QStringLiteral("]");
}

// Every non-null authenticator gives the same text: user, password and realm are not printed.
QString NetworkToStringHelper::toString(const QAuthenticator* authenticator) {
  if (authenticator == nullptr) {
    return kNullPointer;
  }
  return QStringLiteral("QAuthenticator[]");
}

// The identity is a byte array that need not be readable text, hence the hexadecimal form: the two
// bytes 0x61 0x62 appear as "6162". The pre-shared key itself is not printed.
QString NetworkToStringHelper::toString(const QSslPreSharedKeyAuthenticator* authenticator) {
  if (authenticator == nullptr) {
    return kNullPointer;
  }
  return QStringLiteral("QSslPreSharedKeyAuthenticator[identity=") +
         QString::fromLatin1(authenticator->identity().toHex()) + QStringLiteral("]");
}

// Returns the bare enumerator name, such as "TimeoutError". A new case must have a value of its
// own: an alias that shares the value of a listed enumerator would be a duplicate case label and
// not compile.
QString NetworkToStringHelper::name(QNetworkReply::NetworkError error) {
  switch (error) {
    NAME_CASE(QNetworkReply, NoError)
    NAME_CASE(QNetworkReply, ConnectionRefusedError)
    NAME_CASE(QNetworkReply, RemoteHostClosedError)
    NAME_CASE(QNetworkReply, HostNotFoundError)
    NAME_CASE(QNetworkReply, TimeoutError)
    NAME_CASE(QNetworkReply, OperationCanceledError)
    NAME_CASE(QNetworkReply, SslHandshakeFailedError)
    NAME_CASE(QNetworkReply, TemporaryNetworkFailureError)
    NAME_CASE(QNetworkReply, NetworkSessionFailedError)
    NAME_CASE(QNetworkReply, BackgroundRequestNotAllowedError)
    NAME_CASE(QNetworkReply, TooManyRedirectsError)
    NAME_CASE(QNetworkReply, InsecureRedirectError)
    NAME_CASE(QNetworkReply, UnknownNetworkError)
    NAME_CASE(QNetworkReply, ProxyConnectionRefusedError)
    NAME_CASE(QNetworkReply, ProxyConnectionClosedError)
    NAME_CASE(QNetworkReply, ProxyNotFoundError)
    NAME_CASE(QNetworkReply, ProxyTimeoutError)
    NAME_CASE(QNetworkReply, ProxyAuthenticationRequiredError)
    NAME_CASE(QNetworkReply, UnknownProxyError)
    NAME_CASE(QNetworkReply, ContentAccessDenied)
    NAME_CASE(QNetworkReply, ContentOperationNotPermittedError)
    NAME_CASE(QNetworkReply, ContentNotFoundError)
    NAME_CASE(QNetworkReply, AuthenticationRequiredError)
    NAME_CASE(QNetworkReply, ContentReSendError)
    NAME_CASE(QNetworkReply, ContentConflictError)
    NAME_CASE(QNetworkReply, ContentGoneError)
    NAME_CASE(QNetworkReply, UnknownContentError)
    NAME_CASE(QNetworkReply, ProtocolUnknownError)
    NAME_CASE(QNetworkReply, ProtocolInvalidOperationError)
    NAME_CASE(QNetworkReply, ProtocolFailure)
    NAME_CASE(QNetworkReply, InternalServerError)
    NAME_CASE(QNetworkReply, OperationNotImplementedError)
    NAME_CASE(QNetworkReply, ServiceUnavailableError)
    NAME_CASE(QNetworkReply, UnknownServerError)
  }
  // Reached only by a value without a case above; 9999, for example, becomes "9999", so the caller
  // still sees what was reported.
  return QString::number(int(error));
}

// These names carry the class prefix, and shortName() relies on its "::" to cut it off. Code that
// compares or parses the result has to expect the long form, for example
// "QAbstractSocket::HostNotFoundError".
QString NetworkToStringHelper::name(QAbstractSocket::SocketError error) {
  switch (error) {
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", ConnectionRefusedError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", RemoteHostClosedError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", HostNotFoundError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", SocketAccessError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", SocketResourceError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", SocketTimeoutError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", DatagramTooLargeError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", NetworkError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", AddressInUseError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", SocketAddressNotAvailableError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", UnsupportedSocketOperationError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", UnfinishedSocketOperationError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", ProxyAuthenticationRequiredError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", SslHandshakeFailedError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", ProxyConnectionRefusedError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", ProxyConnectionClosedError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", ProxyConnectionTimeoutError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", ProxyNotFoundError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", ProxyProtocolError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", OperationError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", SslInternalError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", SslInvalidUserDataError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", TemporaryError)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", UnknownSocketError)
  }
  return QString::number(int(error));
}

// Prefixed like the socket errors, so a connected socket reads "QAbstractSocket::ConnectedState";
// a value outside the enumeration comes back as its number.
QString NetworkToStringHelper::name(QAbstractSocket::SocketState state) {
  switch (state) {
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", UnconnectedState)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", HostLookupState)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", ConnectingState)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", ConnectedState)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", BoundState)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", ListeningState)
    PREFIXED_NAME_CASE(QAbstractSocket, "QAbstractSocket::", ClosingState)
  }
  return QString::number(int(state));
}

// The texts are the enumerators exactly as Qt spells them, "OcspSigRequred" included; the macro
// uses one token for both case label and text, so changing the spelling here would not compile.
// The names have no prefix, so "NoError" here reads the same as a network reply's.
QString NetworkToStringHelper::name(QSslError::SslError error) {
  switch (error) {
    NAME_CASE(QSslError, NoError)
    NAME_CASE(QSslError, UnableToGetIssuerCertificate)
    NAME_CASE(QSslError, UnableToDecryptCertificateSignature)
    NAME_CASE(QSslError, UnableToDecodeIssuerPublicKey)
    NAME_CASE(QSslError, CertificateSignatureFailed)
    NAME_CASE(QSslError, CertificateNotYetValid)
    NAME_CASE(QSslError, CertificateExpired)
    NAME_CASE(QSslError, InvalidNotBeforeField)
    NAME_CASE(QSslError, InvalidNotAfterField)
    NAME_CASE(QSslError, SelfSignedCertificate)
    NAME_CASE(QSslError, SelfSignedCertificateInChain)
    NAME_CASE(QSslError, UnableToGetLocalIssuerCertificate)
    NAME_CASE(QSslError, UnableToVerifyFirstCertificate)
    NAME_CASE(QSslError, CertificateRevoked)
    NAME_CASE(QSslError, InvalidCaCertificate)
    NAME_CASE(QSslError, PathLengthExceeded)
    NAME_CASE(QSslError, InvalidPurpose)
    NAME_CASE(QSslError, CertificateUntrusted)
    NAME_CASE(QSslError, CertificateRejected)
    NAME_CASE(QSslError, SubjectIssuerMismatch)
    NAME_CASE(QSslError, AuthorityIssuerSerialNumberMismatch)
    NAME_CASE(QSslError, NoPeerCertificate)
    NAME_CASE(QSslError, HostNameMismatch)
    NAME_CASE(QSslError, NoSslSupport)
    NAME_CASE(QSslError, CertificateBlacklisted)
    NAME_CASE(QSslError, CertificateStatusUnknown)
    NAME_CASE(QSslError, OcspNoResponseFound)
    NAME_CASE(QSslError, OcspMalformedRequest)
    NAME_CASE(QSslError, OcspMalformedResponse)
    NAME_CASE(QSslError, OcspInternalError)
    NAME_CASE(QSslError, OcspTryLater)
    NAME_CASE(QSslError, OcspSigRequred)
    NAME_CASE(QSslError, OcspUnauthorized)
    NAME_CASE(QSslError, OcspResponseCannotBeTrusted)
    NAME_CASE(QSslError, OcspResponseCertIdUnknown)
    NAME_CASE(QSslError, OcspResponseExpired)
    NAME_CASE(QSslError, OcspStatusUnknown)
    NAME_CASE(QSslError, UnspecifiedError)
  }
  return QString::number(int(error));
}

// Names the type as stored in the proxy: DefaultProxy is printed as such and not resolved to the
// proxy that would actually be used.
QString NetworkToStringHelper::name(QNetworkProxy::ProxyType type) {
  switch (type) {
    NAME_CASE(QNetworkProxy, DefaultProxy)
    NAME_CASE(QNetworkProxy, Socks5Proxy)
    NAME_CASE(QNetworkProxy, NoProxy)
    NAME_CASE(QNetworkProxy, HttpProxy)
    NAME_CASE(QNetworkProxy, HttpCachingProxy)
    NAME_CASE(QNetworkProxy, FtpCachingProxy)
  }
  return QString::number(int(type));
}

// Reachability is a scoped enumeration, so its own name belongs to both the case label and the
// prefix. The local macro supplies both: REACHABILITY_CASE(Online) returns
// "QNetworkInformation::Reachability::Online". It is undefined again after the switch, so other
// code cannot depend on it.
QString NetworkToStringHelper::name(QNetworkInformation::Reachability reachability) {
#define REACHABILITY_CASE(enumerator)                                 \
  PREFIXED_NAME_CASE(QNetworkInformation::Reachability,               \
                     "QNetworkInformation::Reachability::", enumerator)
  switch (reachability) {
    REACHABILITY_CASE(Unknown)
    REACHABILITY_CASE(Disconnected)
    REACHABILITY_CASE(Local)
    REACHABILITY_CASE(Site)
    REACHABILITY_CASE(Online)
  }
#undef REACHABILITY_CASE
  // A value outside the enumeration gives an empty string here, where the other name() overloads
  // give the number.
  return QString();
}

// Turns "QAbstractSocket::HostNotFoundError" into "HostNotFoundError". For a value outside the
// enumeration name() returns plain digits, which pass through unchanged.
QString NetworkToStringHelper::shortName(QAbstractSocket::SocketError error) {
  return toShortEnumValueName(name(error));
}

// Searches from the end, so a name with several scopes loses them all:
// "QNetworkInformation::Reachability::Online" becomes "Online". In "QAbstractSocket::BoundState"
// the separator is at index 15 and the result starts at 17, past both colons. Text without a
// separator is returned whole.
QString NetworkToStringHelper::toShortEnumValueName(const QString& text) {
  const qsizetype separator = text.lastIndexOf(QStringLiteral("::"));
  return separator < 0 ? text : text.mid(separator + 2);
}

// Gives a fixed English text that depends on the error value alone; it is neither translated nor
// taken from a socket's errorString(). The switch covers the same enumerators as name() for socket
// errors, so an enumerator added to one belongs in the other too.
QString NetworkToStringHelper::description(QAbstractSocket::SocketError error) {
  switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
      return QStringLiteral("The connection was refused by the peer (or timed out).");
    case QAbstractSocket::RemoteHostClosedError:
      return QStringLiteral(
          "The remote host closed the connection. Note that the client socket (i.e., this "
          "socket) will be closed after the remote close notification has been sent.");
    case QAbstractSocket::HostNotFoundError:
      return QStringLiteral("The host address was not found.");
    case QAbstractSocket::SocketAccessError:
      return QStringLiteral(
          "The socket operation failed because the application lacked the required privileges.");
    case QAbstractSocket::SocketResourceError:
      return QStringLiteral("The local system ran out of resources (e.g., too many sockets).");
    case QAbstractSocket::SocketTimeoutError:
      return QStringLiteral("The socket operation timed out.");
    case QAbstractSocket::DatagramTooLargeError:
      return QStringLiteral(
          "The datagram was larger than the operating system's limit (which can be as low as "
          "8192 bytes).");
    case QAbstractSocket::NetworkError:
      return QStringLiteral(
          "An error occurred with the network (e.g., the network cable was accidentally plugged "
          "out).");
    case QAbstractSocket::AddressInUseError:
      return QStringLiteral(
          "The address specified to QAbstractSocket::bind() is already in use and was set to be "
          "exclusive.");
    case QAbstractSocket::SocketAddressNotAvailableError:
      return QStringLiteral(
          "The address specified to QAbstractSocket::bind() does not belong to the host.");
    case QAbstractSocket::UnsupportedSocketOperationError:
      return QStringLiteral(
          "The requested socket operation is not supported by the local operating system (e.g., "
          "lack of IPv6 support).");
    case QAbstractSocket::UnfinishedSocketOperationError:
      return QStringLiteral(
          "Used by QAbstractSocketEngine only, The last operation attempted has not finished yet "
          "(still in progress in the background).");
    case QAbstractSocket::ProxyAuthenticationRequiredError:
      return QStringLiteral("The socket is using a proxy, and the proxy requires authentication.");
    case QAbstractSocket::SslHandshakeFailedError:
      return QStringLiteral(
          "The SSL/TLS handshake failed, so the connection was closed (only used in QSslSocket)");
    case QAbstractSocket::ProxyConnectionRefusedError:
      return QStringLiteral(
          "Could not contact the proxy server because the connection to that server was denied");
    case QAbstractSocket::ProxyConnectionClosedError:
      return QStringLiteral(
          "The connection to the proxy server was closed unexpectedly (before the connection to "
          "the final peer was established)");
    case QAbstractSocket::ProxyConnectionTimeoutError:
      return QStringLiteral(
          "The connection to the proxy server timed out or the proxy server stopped responding "
          "in the authentication phase.");
    case QAbstractSocket::ProxyNotFoundError:
      return QStringLiteral(
          "The proxy address set with setProxy() (or the application proxy) was not found.");
    case QAbstractSocket::ProxyProtocolError:
      return QStringLiteral(
          "The connection negotiation with the proxy server failed, because the response from "
          "the proxy server could not be understood.");
    case QAbstractSocket::OperationError:
      return QStringLiteral(
          "An operation was attempted while the socket was in a state that did not permit it.");
    case QAbstractSocket::SslInternalError:
      return QStringLiteral(
          "The SSL library being used reported an internal error. This is probably the result of "
          "a bad installation or misconfiguration of the library.");
    case QAbstractSocket::SslInvalidUserDataError:
      return QStringLiteral(
          "Invalid data (certificate, key, cypher, etc.) was provided and its use resulted in an "
          "error in the SSL library.");
    case QAbstractSocket::TemporaryError:
      return QStringLiteral(
          "A temporary error occurred (e.g., operation would block and socket is non-blocking).");
    // This is an enumerator of its own and therefore gets a sentence; only values outside the
    // enumeration reach the number below.
    case QAbstractSocket::UnknownSocketError:
      return QStringLiteral("An unidentified error occurred.");
  }
  // The fallback matches that of name(), so an unlisted value yields the same digits from both and
  // the description is never empty.
  return QString::number(int(error));
}
