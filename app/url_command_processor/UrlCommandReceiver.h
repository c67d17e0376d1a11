#pragma once
// Catches the platform's file-open events for links of the client's scheme before anything else
// sees them, and keeps the links the process was started with.
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

class UrlCommandReceiver : public QObject {
  Q_OBJECT

 public:
  // Installs itself as an event filter on the application object. startupUrlCommands are the
  // command line's links, in order.
  UrlCommandReceiver(const QStringList& startupUrlCommands, QObject* parent);

  QList<QByteArray> startupCommands() const;

  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void commandReceived(const QByteArray& command);

 private:
  QStringList m_startupUrlCommands;
};
