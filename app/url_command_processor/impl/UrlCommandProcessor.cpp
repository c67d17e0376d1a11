#include "app/url_command_processor/UrlCommandProcessor.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QUrlQuery>

#include "app/url_command_processor/impl/UrlCommandExecutors.h"
#include "app/url_command_processor/impl/UrlCommandInbox.h"
#include "app/url_command_processor/impl/UrlCommandQuestionQueue.h"
#include "view_util/AppContext.h"
#include "widgets/mac_dock_panel/MacDockPanel.h"

using url_command_processor_impl::UrlCommandInbox;
using url_command_processor_impl::UrlCommandQuestionQueue;

namespace {

// A link's password values stay out of the log.
QUrl withoutPasswords(const QUrl& url) {
  QUrlQuery query(url);
  query.removeAllQueryItems(QStringLiteral("pw"));
  query.removeAllQueryItems(QStringLiteral("xpw"));
  QUrl cleaned = url;
  cleaned.setQuery(query);
  return cleaned;
}

// The links of a burst are logged a line each: the start of each is enough to tell them apart.
QString loggedLink(const QUrl& url) {
  constexpr qsizetype kLoggedLength = 256;
  const QString link = withoutPasswords(url).toString();
  return link.size() <= kLoggedLength ? link : link.left(kLoggedLength) + QChar(0x2026);
}

// Links are the same when they carry the same command, however their query was written; a digest,
// so that a waiting link of any length costs little to keep and to compare.
QByteArray identityOf(const QUrlQuery& query) {
  return QCryptographicHash::hash(query.query(QUrl::FullyEncoded).toUtf8(), QCryptographicHash::Sha256);
}

QByteArray identityOf(const UrlCommand& command) { return identityOf(command.toUrlQuery()); }

// Whether the link's box is to come; a link dropped or refused is logged.
bool askInTurn(UrlCommandQuestionQueue* questions, const QByteArray& identity, const QUrl& url,
               UrlCommandQuestionQueue::Start start) {
  switch (questions->add(identity, std::move(start))) {
    case UrlCommandQuestionQueue::Admission::Taken:
      return true;
    case UrlCommandQuestionQueue::Admission::DroppedAsTheSame:
      qWarning().noquote().nospace() << "Link dropped, the same link is already waiting or being asked: "
                                     << loggedLink(url);
      return false;
    case UrlCommandQuestionQueue::Admission::RefusedAsTooMany:
      qWarning().noquote().nospace() << "Link refused, " << UrlCommandQuestionQueue::kMaxWaitingLinks
                                     << " links are already waiting to be asked: " << loggedLink(url);
      return false;
  }
  return false;
}

}  // namespace

UrlCommandProcessor::UrlCommandProcessor(AppContext* appContext)
    : QObject(appContext),
      m_appContext(appContext),
      m_questions(new UrlCommandQuestionQueue(this)),
      m_inbox(new UrlCommandInbox(
          [this](const QByteArray& command) { processUrl(QUrl(QString::fromUtf8(command), QUrl::TolerantMode)); },
          this)) {}

void UrlCommandProcessor::process(const QByteArray& command) { m_inbox->add(command); }

void UrlCommandProcessor::processUrl(const QUrl& url) {
  using namespace url_command_processor_impl;
  const QUrlQuery query(url);
  const QSharedPointer<UrlCommand> command = UrlCommand::fromUrlQuery(query);
  if (command.isNull()) {
    refuseUnknownAction(query, url);
    return;
  }
  AppContext* appContext = m_appContext;
  switch (command->type().value()) {
    case UrlCommandType::SelfRegistration:
      askInTurn(m_questions, identityOf(*command), url,
                [appContext, selfRegistration = *command.staticCast<SelfRegistrationUrlCommand>()] {
                  return (new SelfRegistrationUrlCommandExecutor(appContext, selfRegistration))->execute();
                });
      return;
    case UrlCommandType::Login:
      askInTurn(m_questions, identityOf(*command), url, [appContext, login = *command.staticCast<LoginUrlCommand>()] {
        return (new LoginUrlCommandExecutor(appContext, login))->execute();
      });
      return;
    case UrlCommandType::Activate:
      (new ActivateUrlCommandExecutor(appContext, *command.staticCast<ActivateUrlCommand>()))->execute();
      // A Linux launcher or dock starts the client again instead of telling the running one, and
      // that start hands its activation over here: to the running client it is the dock's click.
      MacDockPanel::global()->handleReopen();
      return;
    default:
      qWarning().noquote() << "Unknown command: " << withoutPasswords(url).toString();
  }
}

// A link of an action that a later client may know (or one written in the wrong case) is not
// dropped without a word: whoever opened it learns why nothing happens, in turn with the other
// links' boxes.
void UrlCommandProcessor::refuseUnknownAction(const QUrlQuery& query, const QUrl& url) {
  using url_command_processor_impl::UrlCommandConfirmation;
  const QString action = UrlCommand::unknownActionOf(query);
  if (action.isNull()) return;
  AppContext* appContext = m_appContext;
  const bool isTaken = askInTurn(m_questions, identityOf(query), url, [appContext, action] {
    return UrlCommandConfirmation::tell(appContext, UrlCommandConfirmation::unknownActionText(action));
  });
  // One line per link told of: the same link again is logged as dropped instead.
  if (isTaken) qWarning().noquote().nospace() << "Unknown command: " << loggedLink(url);
}

#include "app/url_command_processor/moc_UrlCommandProcessor.cpp"
