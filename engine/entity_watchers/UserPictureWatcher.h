#pragma once
// Follows one user's picture: set, changed or removed.
#include <QByteArray>
#include <QObject>
#include <QtGlobal>

class Engine;
class EngineEvent;

class UserPictureWatcher : public QObject {
  Q_OBJECT

 public:
  UserPictureWatcher(qint64 userId, Engine* engine, QObject* parent);

  // For changes learnt elsewhere: signals when userId is the watched user.
  void checkUpdate(qint64 userId);
  // The stored image, empty when the user has no picture.
  QByteArray userPictureData() const;

 signals:
  void changed();

 private slots:
  void onEngineEvent(const EngineEvent& engineEvent);

 private:
  qint64 m_userId;
  Engine* m_engine;
};
