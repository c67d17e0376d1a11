#include "app/url_command_processor/UrlCommandProcessor.h"

#include <QDebug>
#include <QUrlQuery>

#include "app/url_command_processor/impl/UrlCommandExecutors.h"
#include "view_util/AppContext.h"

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

}  // namespace

UrlCommandProcessor::UrlCommandProcessor(AppContext* appContext) : QObject(appContext), m_appContext(appContext) {}

void UrlCommandProcessor::process(const QByteArray& command) {
  processUrl(QUrl(QString::fromUtf8(command), QUrl::TolerantMode));
}

void UrlCommandProcessor::processUrl(const QUrl& url) {
  using namespace url_command_processor_impl;
  const QSharedPointer<UrlCommand> command = UrlCommand::fromUrlQuery(QUrlQuery(url));
  if (command.isNull()) return;
  switch (command->type().value()) {
    case UrlCommandType::SelfRegistration:
      (new SelfRegistrationUrlCommandExecutor(m_appContext, *command.staticCast<SelfRegistrationUrlCommand>()))->execute();
      return;
    case UrlCommandType::Login:
      (new LoginUrlCommandExecutor(m_appContext, *command.staticCast<LoginUrlCommand>()))->execute();
      return;
    case UrlCommandType::Activate:
      (new ActivateUrlCommandExecutor(m_appContext, *command.staticCast<ActivateUrlCommand>()))->execute();
      return;
    default:
      qWarning().noquote() << "Unknown command: " << withoutPasswords(url).toString();
  }
}

#include "app/url_command_processor/moc_UrlCommandProcessor.cpp"
