/*
 * Watches the application's events for file-open requests and passes on those with the quelda
 * scheme through commandReceived(), while the links given at start-up are kept until
 * startupCommands() is called.
 */
#include "app/url_command_processor/UrlCommandReceiver.h"

#include <QCoreApplication>
#include <QFileOpenEvent>
#include <QUrl>

UrlCommandReceiver::UrlCommandReceiver(const QStringList& startupUrlCommands, QObject* parent)
    : QObject(parent), m_startupUrlCommands(startupUrlCommands) {
  // The application object must already exist here; a filter on it also sees events bound for
  // other objects.
  QCoreApplication::instance()->installEventFilter(this);
}

QList<QByteArray> UrlCommandReceiver::startupCommands() const {
  QList<QByteArray> commands;
  for (const QString& command : m_startupUrlCommands) commands.append(command.toUtf8());
  return commands;
}

bool UrlCommandReceiver::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::FileOpen) return QObject::eventFilter(watched, event);
  const QUrl url = static_cast<QFileOpenEvent*>(event)->url();
  // False lets the event go on to its receiver.
  if (url.scheme() != QLatin1String("quelda")) return false;
  emit commandReceived(url.toEncoded(QUrl::FullyEncoded));
  return true;
}

#include "app/url_command_processor/moc_UrlCommandReceiver.cpp"
