/*
 * Answers requests about the server's options, health and crash reports from values held in
 * members. Options change in two ways: through the request handlers, which first check that the
 * sender is an active administrator, and through setters of the same names that take the options
 * directly, with neither check nor answer. Both store the new value first and then announce the
 * stored member through m_toAdmins. A refused request is still answered, with an error where the
 * response takes one and with default values in place of the stored ones.
 */
#include "tests/peer/impl/PeerServerOptions.h"

#include "protocol/DirectoryServerOptionsChangedEvent.h"
#include "protocol/DirectoryServerOptionsRequest.h"
#include "protocol/DirectoryServerOptionsResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/PushNotificationOptionsChangedEvent.h"
#include "protocol/SendTestEmailRequest.h"
#include "protocol/ServerHealthRequest.h"
#include "protocol/DeleteServerCrashReportsRequest.h"
#include "protocol/DeleteServerCrashReportsResponse.h"
#include "protocol/ServerCrashReportsRequest.h"
#include "protocol/ServerCrashReportsResponse.h"
#include "protocol/SimulateServerCrashRequest.h"
#include "protocol/SimulateServerCrashResponse.h"
#include "protocol/SetSmtpServerOptionsRequest.h"
#include "protocol/SetSmtpServerOptionsResponse.h"
#include "protocol/SmtpServerOptionsChangedEvent.h"
#include "protocol/SmtpServerOptionsRequest.h"
#include "protocol/SmtpServerOptionsResponse.h"
#include "protocol/SetUserSelfRegistrationOptionsRequest.h"
#include "protocol/SetUserSelfRegistrationOptionsResponse.h"
#include "protocol/UserSelfRegistrationOptionsChangedEvent.h"
#include "protocol/UserSelfRegistrationOptionsRequest.h"
#include "protocol/UserSelfRegistrationOptionsResponse.h"
#include "protocol/SendTestEmailResponse.h"
#include "protocol/PushNotificationOptionsRequest.h"
#include "protocol/PushNotificationOptionsResponse.h"
#include "protocol/SetPushNotificationOptionsRequest.h"
#include "protocol/SetPushNotificationOptionsResponse.h"
#include "protocol/TestPushNotificationRequest.h"
#include "protocol/TestPushNotificationResponse.h"
#include "protocol/SetDirectoryServerOptionsRequest.h"
#include "protocol/SetDirectoryServerOptionsResponse.h"
#include "protocol/ServerSslOptionsChangedEvent.h"
#include "protocol/ServerSslOptionsRequest.h"
#include "protocol/ServerSslOptionsResponse.h"
#include "protocol/SetServerSslOptionsRequest.h"
#include "protocol/SetServerSslOptionsResponse.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/impl/PeerReplies.h"

namespace peer_impl {

namespace {

// sendTestEmail() repeats this text by hand because its response takes a string and not a
// ResponseError; the two have to be kept the same.
ResponseError serverOptionsAdminRightsRequired() { return clientError(QStringLiteral("Admin rights required")); }

}  // namespace

// The handlers capture this, so the object must outlive the table and must not move. A new request
// type needs a row here as well as a method, or the table has no way to reach it.
QList<std::pair<short, PeerServerOptions::Handler>> PeerServerOptions::handlers() {
  using T = NetworkMessageType;
  // Several setters share their name with a handler. The parameter type spelled out here picks the
  // overload that takes a link and a message, so replacing it with a deduced type would make those
  // rows ambiguous.
  const auto bind = [this](void (PeerServerOptions::*method)(PeerLink&, const NetworkMessage&)) {
    return [this, method](PeerLink& link, const NetworkMessage& message) { (this->*method)(link, message); };
  };
  return {
      {T::DirectoryServerOptionsRequest, bind(&PeerServerOptions::directoryServerOptions)},
      {T::SetDirectoryServerOptionsRequest, bind(&PeerServerOptions::setDirectoryServerOptions)},
      {T::ServerSslOptionsRequest, bind(&PeerServerOptions::serverSslOptions)},
      {T::SetServerSslOptionsRequest, bind(&PeerServerOptions::setServerSslOptions)},
      {T::PushNotificationOptionsRequest, bind(&PeerServerOptions::pushNotificationOptions)},
      {T::SetPushNotificationOptionsRequest, bind(&PeerServerOptions::setPushNotificationOptions)},
      {T::TestPushNotificationRequest, bind(&PeerServerOptions::testPushNotification)},
      {T::SendTestEmailRequest, bind(&PeerServerOptions::sendTestEmail)},
      {T::ServerHealthRequest, bind(&PeerServerOptions::serverHealth)},
      {T::ServerCrashReportsRequest, bind(&PeerServerOptions::serverCrashReports)},
      {T::DeleteServerCrashReportsRequest, bind(&PeerServerOptions::deleteServerCrashReports)},
      {T::SimulateServerCrashRequest, bind(&PeerServerOptions::simulateServerCrash)},
      {T::SmtpServerOptionsRequest, bind(&PeerServerOptions::smtpServerOptions)},
      {T::SetSmtpServerOptionsRequest, bind(&PeerServerOptions::setSmtpServerOptions)},
      {T::UserSelfRegistrationOptionsRequest, bind(&PeerServerOptions::userSelfRegistrationOptions)},
      {T::SetUserSelfRegistrationOptionsRequest, bind(&PeerServerOptions::setUserSelfRegistrationOptions)},
  };
}

// A user the store does not know comes back null and is refused, as is an administrator whose
// status is not Active. The store is asked on each request, so a change of rights counts from the
// next request on.
bool PeerServerOptions::isActiveAdmin(qint64 userId) const {
  const User user = m_store->user(userId);
  return !user.isNull() && user.isAdmin() && user.status() == UserStatus::Active;
}

// Takes the options as they are, password included; the rule that keeps the old password applies
// only to the request handler below.
void PeerServerOptions::setDirectoryServerOptions(const DirectoryServerOptions& options) {
  m_directory = options;
  m_toAdmins(DirectoryServerOptionsChangedEvent(m_directory));
}

// The response needs an options argument even when it is an error, so a refusal carries
// default-made options and nothing of what is stored.
void PeerServerOptions::directoryServerOptions(PeerLink& link, const NetworkMessage& message) {
  withMessage<DirectoryServerOptionsRequest>(message, [&](const DirectoryServerOptionsRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link, DirectoryServerOptionsResponse(request.requestId(), serverOptionsAdminRightsRequired(),
                                                            DirectoryServerOptions()));
      return;
    }
    m_replies->reply(link, DirectoryServerOptionsResponse(request.requestId(), ResponseError(), m_directory));
  });
}

// Merges the request into the stored options instead of copying it, since the password may have to
// come from the old value. A request with a new host and no password flag changes the host and
// keeps the password; with the flag set, whatever password the request holds replaces the stored
// one.
void PeerServerOptions::setDirectoryServerOptions(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetDirectoryServerOptionsRequest>(message, [&](const SetDirectoryServerOptionsRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link, SetDirectoryServerOptionsResponse(request.requestId(), serverOptionsAdminRightsRequired()));
      return;
    }
    const DirectoryServerOptions& in = request.directoryServerOptions();
    // Without the flag the stored service account password stays.
    const QString password = request.changeAdminPassword() ? in.adminPassword() : m_directory.adminPassword();
    // Rebuilt argument by argument, so a field added to DirectoryServerOptions must be passed on
    // here too, or a client's change to it is lost.
    m_directory = DirectoryServerOptions(in.isDirectoryServerEnabled(), in.hostPort(), in.isSslEnabled(), in.adminDn(),
                                         password, in.baseDnForUserAuth(), in.attrNameForUserAuth(),
                                         in.isUserSyncEnabled(), in.userSyncIntervalInMillis(), in.fieldMapping());
    // The requester's answer is issued before the change event, and both come after the store, so
    // a read triggered by either already sees the new options.
    m_replies->reply(link, SetDirectoryServerOptionsResponse(request.requestId(), ResponseError()));
    m_toAdmins(DirectoryServerOptionsChangedEvent(m_directory));
  });
}

// Replaces certificate, key and key password together, with no flag to hold the password back.
void PeerServerOptions::setServerSslOptions(const ServerSslOptions& options) {
  m_ssl = options;
  m_toAdmins(ServerSslOptionsChangedEvent(m_ssl));
}

// The error and the default-made options go together: a client has to look at the error first, as
// the options of a refusal say nothing about the server.
void PeerServerOptions::serverSslOptions(PeerLink& link, const NetworkMessage& message) {
  withMessage<ServerSslOptionsRequest>(message, [&](const ServerSslOptionsRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link, ServerSslOptionsResponse(request.requestId(), serverOptionsAdminRightsRequired(),
                                                      ServerSslOptions()));
      return;
    }
    m_replies->reply(link, ServerSslOptionsResponse(request.requestId(), ResponseError(), m_ssl));
  });
}

void PeerServerOptions::setServerSslOptions(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetServerSslOptionsRequest>(message, [&](const SetServerSslOptionsRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link, SetServerSslOptionsResponse(request.requestId(), serverOptionsAdminRightsRequired()));
      return;
    }
    // The new value below is built completely before it is assigned, so m_ssl still supplies the
    // old key password while the expression is evaluated. Clearing or changing m_ssl beforehand
    // would lose it.
    const ServerSslOptions& in = request.serverSslOptions();
    // Without the flag the stored key password stays.
    m_ssl = ServerSslOptions(in.isUseCaCertificateForSsl(), in.caCertificateInPem(), in.caCertificatePrivateKey(),
                             request.changePrivateKeyPassword() ? in.privateKeyPassword() : m_ssl.privateKeyPassword());
    // Success means stored, not verified: the certificate and key are neither parsed nor matched
    // against each other here.
    m_replies->reply(link, SetServerSslOptionsResponse(request.requestId(), ResponseError()));
    m_toAdmins(ServerSslOptionsChangedEvent(m_ssl));
  });
}

// Lets the owner of this object play a change that came from elsewhere: administrators get the
// same event as after a request, but no response is sent.
void PeerServerOptions::setPushNotificationOptions(const PushNotificationOptions& options) {
  m_push = options;
  m_toAdmins(PushNotificationOptionsChangedEvent(m_push));
}

// Reads leave m_push alone and send no event, so they can be repeated without effect on other
// administrators.
void PeerServerOptions::pushNotificationOptions(PeerLink& link, const NetworkMessage& message) {
  withMessage<PushNotificationOptionsRequest>(message, [&](const PushNotificationOptionsRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link, PushNotificationOptionsResponse(request.requestId(), serverOptionsAdminRightsRequired(),
                                                             PushNotificationOptions()));
      return;
    }
    m_replies->reply(link, PushNotificationOptionsResponse(request.requestId(), ResponseError(), m_push));
  });
}

// Unlike the directory and SSL handlers, this one has no flag to look at and merges nothing.
void PeerServerOptions::setPushNotificationOptions(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetPushNotificationOptionsRequest>(message, [&](const SetPushNotificationOptionsRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link,
                       SetPushNotificationOptionsResponse(request.requestId(), serverOptionsAdminRightsRequired()));
      return;
    }
    // A full replacement: a field the client leaves at its default overwrites the stored one, so a
    // client has to send the complete options even to change a single value.
    m_push = request.pushNotificationOptions();
    m_replies->reply(link, SetPushNotificationOptionsResponse(request.requestId(), ResponseError()));
    m_toAdmins(PushNotificationOptionsChangedEvent(m_push));
  });
}

// Nothing is pushed and m_push is not consulted. The verdict depends on the sender's rights alone,
// so an active administrator gets success even if push options were never set.
void PeerServerOptions::testPushNotification(PeerLink& link, const NetworkMessage& message) {
  withMessage<TestPushNotificationRequest>(message, [&](const TestPushNotificationRequest& request) {
    m_replies->reply(link, TestPushNotificationResponse(request.requestId(), isActiveAdmin(link.userId())
                                                                                 ? ResponseError()
                                                                                 : serverOptionsAdminRightsRequired()));
  });
}

// Sends no mail and does not look at m_smtp. An administrator gets m_testEmailErrorText as it
// stands, which makes the outcome a matter of setup and not of the stored server options.
void PeerServerOptions::sendTestEmail(PeerLink& link, const NetworkMessage& message) {
  withMessage<SendTestEmailRequest>(message, [&](const SendTestEmailRequest& request) {
    // The verdict travels as text only.
    const QString verdict = isActiveAdmin(link.userId()) ? m_testEmailErrorText : QStringLiteral("Admin rights required");
    m_replies->reply(link, SendTestEmailResponse(request.requestId(), verdict));
  });
}

// The event is built from the member after the assignment, so what administrators are told is what
// a later SmtpServerOptionsRequest returns.
void PeerServerOptions::setSmtpServerOptions(const SmtpServerOptions& options) {
  m_smtp = options;
  m_toAdmins(SmtpServerOptionsChangedEvent(m_smtp));
}

// Answers only the link that asked; other administrators learn of SMTP options through the change
// event.
void PeerServerOptions::smtpServerOptions(PeerLink& link, const NetworkMessage& message) {
  withMessage<SmtpServerOptionsRequest>(message, [&](const SmtpServerOptionsRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link, SmtpServerOptionsResponse(request.requestId(), serverOptionsAdminRightsRequired(),
                                                       SmtpServerOptions()));
      return;
    }
    m_replies->reply(link, SmtpServerOptionsResponse(request.requestId(), ResponseError(), m_smtp));
  });
}

// A sender without rights is turned away before m_smtp is touched, so a refused request neither
// changes the options nor causes an event.
void PeerServerOptions::setSmtpServerOptions(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetSmtpServerOptionsRequest>(message, [&](const SetSmtpServerOptionsRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link, SetSmtpServerOptionsResponse(request.requestId(), serverOptionsAdminRightsRequired()));
      return;
    }
    // Taken over whole, with no part of the old value kept and no check of the contents. If the
    // request ever gains a flag for keeping a password, this line has to merge as the directory
    // handler does.
    m_smtp = request.smtpServerOptions();
    m_replies->reply(link, SetSmtpServerOptionsResponse(request.requestId(), ResponseError()));
    m_toAdmins(SmtpServerOptionsChangedEvent(m_smtp));
  });
}

// Changes only what is stored and announced; applying the self-registration rules to a new user is
// not done in this class.
void PeerServerOptions::setUserSelfRegistrationOptions(const UserSelfRegistrationOptions& options) {
  m_selfRegistration = options;
  m_toAdmins(UserSelfRegistrationOptionsChangedEvent(m_selfRegistration));
}

// Even this read is limited to active administrators, so a client that is not logged in as one
// cannot learn from it whether registration is open.
void PeerServerOptions::userSelfRegistrationOptions(PeerLink& link, const NetworkMessage& message) {
  withMessage<UserSelfRegistrationOptionsRequest>(message, [&](const UserSelfRegistrationOptionsRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link, UserSelfRegistrationOptionsResponse(request.requestId(), serverOptionsAdminRightsRequired(),
                                                                 UserSelfRegistrationOptions()));
      return;
    }
    m_replies->reply(link, UserSelfRegistrationOptionsResponse(request.requestId(), ResponseError(), m_selfRegistration));
  });
}

// Follows the order of the other setters: rights, store, answer, event. Announcing before the
// store would send out the old options, because the event is made from the member.
void PeerServerOptions::setUserSelfRegistrationOptions(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetUserSelfRegistrationOptionsRequest>(message, [&](const SetUserSelfRegistrationOptionsRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link,
                       SetUserSelfRegistrationOptionsResponse(request.requestId(), serverOptionsAdminRightsRequired()));
      return;
    }
    // Equal options are not filtered out, so a request that changes nothing still leads to an
    // event.
    m_selfRegistration = request.userSelfRegistrationOptions();
    m_replies->reply(link, SetUserSelfRegistrationOptionsResponse(request.requestId(), ResponseError()));
    m_toAdmins(UserSelfRegistrationOptionsChangedEvent(m_selfRegistration));
  });
}

// The response is given no error, so a refusal shows only as default health, no version and zeros
// for the protocol range, uptime, connections and sessions. A client cannot expect a reason in it.
void PeerServerOptions::serverHealth(PeerLink& link, const NetworkMessage& message) {
  withMessage<ServerHealthRequest>(message, [&](const ServerHealthRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link, ServerHealthResponse(request.requestId(), QueldaServerHealth(), QString(), 0, 0, 0, 0, 0));
      return;
    }
    // The values are copied one by one out of m_health because the answer must carry the id of
    // this request. They are whatever was stored there: uptime and the connection and session
    // numbers are not measured here.
    m_replies->reply(link, ServerHealthResponse(request.requestId(), m_health.queldaServerHealth(),
                                                m_health.queldaServerVersion(),
                                                m_health.queldaServerMinProtocolVersion(),
                                                m_health.queldaServerMaxProtocolVersion(),
                                                m_health.queldaServerUptimeInMillis(), m_health.numberOfTcpConnections(),
                                                m_health.numberOfUserSessions()));
  });
}

// The limit is clamped because mid() takes a negative length as "everything to the end". With five
// reports, a limit of 2 gives the first two, 10 gives all five, and 0 or -1 gives none.
void PeerServerOptions::serverCrashReports(PeerLink& link, const NetworkMessage& message) {
  withMessage<ServerCrashReportsRequest>(message, [&](const ServerCrashReportsRequest& request) {
    // The answer carries no error: someone who is not an administrator gets no reports.
    const QStringList reports =
        isActiveAdmin(link.userId()) ? m_crashReports.mid(0, qMax(0, request.limit())) : QStringList();
    m_replies->reply(link, ServerCrashReportsResponse(request.requestId(), reports));
  });
}

// Deletes the whole list, whatever its length. No event goes out, so other administrators notice
// only when they ask for the reports again.
void PeerServerOptions::deleteServerCrashReports(PeerLink& link, const NetworkMessage& message) {
  withMessage<DeleteServerCrashReportsRequest>(message, [&](const DeleteServerCrashReportsRequest& request) {
    if (!isActiveAdmin(link.userId())) {
      m_replies->reply(link, DeleteServerCrashReportsResponse(request.requestId(), serverOptionsAdminRightsRequired()));
      return;
    }
    // Emptied before the answer, so a client that asks again as soon as it sees success gets an
    // empty list.
    m_crashReports.clear();
    m_replies->reply(link, DeleteServerCrashReportsResponse(request.requestId(), ResponseError()));
  });
}

// Nothing crashes: the link stays open, the options stay as they are and no report is added to
// m_crashReports. Only the answer differs, by the rights of the sender.
void PeerServerOptions::simulateServerCrash(PeerLink& link, const NetworkMessage& message) {
  withMessage<SimulateServerCrashRequest>(message, [&](const SimulateServerCrashRequest& request) {
    m_replies->reply(link, SimulateServerCrashResponse(request.requestId(), isActiveAdmin(link.userId())
                                                                                ? ResponseError()
                                                                                : serverOptionsAdminRightsRequired()));
  });
}

}  // namespace peer_impl
