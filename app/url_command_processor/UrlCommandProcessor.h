#pragma once
// Turns a link of the client's scheme into a command and starts the one-shot executor that acts
// on it. Links that log a profile in or start a self-registration are confirmed by the user first
// (a link can come from any web page); bringing the window to the front needs no confirmation.
#include <QByteArray>
#include <QObject>
#include <QUrl>

class AppContext;

class UrlCommandProcessor : public QObject {
  Q_OBJECT

 public:
  // A child of the application context.
  explicit UrlCommandProcessor(AppContext* appContext);

  AppContext* appContext() const { return m_appContext; }

 public slots:
  // The command's bytes as UTF-8, read tolerantly as a URL.
  void process(const QByteArray& command);
  void processUrl(const QUrl& url);

 private:
  AppContext* m_appContext;
};
