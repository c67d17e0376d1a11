#pragma once
// Turns a link of the client's scheme into a command and starts the one-shot executor that acts
// on it. Links that log a profile in or start a self-registration are confirmed by the user first
// (a link can come from any web page), one at a time; bringing the window to the front needs no
// confirmation. A link of an action the client does not know is refused in words. A burst of links
// is read a few in a turn, so that the window answers meanwhile.
#include <QByteArray>
#include <QObject>
#include <QUrl>

class AppContext;
class QUrlQuery;
namespace url_command_processor_impl {
class UrlCommandInbox;
class UrlCommandQuestionQueue;
}

class UrlCommandProcessor : public QObject {
  Q_OBJECT

 public:
  // A child of the application context.
  explicit UrlCommandProcessor(AppContext* appContext);

  AppContext* appContext() const { return m_appContext; }

 public slots:
  // The command's bytes as UTF-8, read tolerantly as a URL: at once, or on a later turn when many
  // came in this one.
  void process(const QByteArray& command);
  void processUrl(const QUrl& url);

 private:
  void refuseUnknownAction(const QUrlQuery& query, const QUrl& url);

  AppContext* m_appContext;
  url_command_processor_impl::UrlCommandQuestionQueue* m_questions;
  url_command_processor_impl::UrlCommandInbox* m_inbox;
};
