#pragma once
// Follows one user: updates of the record and its deletion.
#include <QObject>
#include <QtGlobal>

class Engine;
class EngineEvent;

class UserWatcher : public QObject {
  Q_OBJECT

 public:
  UserWatcher(qint64 userId, Engine* engine, QObject* parent);

 signals:
  void userUpdated();
  void userDeleted();
  // After either of the two above.
  void userUpdatedOrDeleted();

 private slots:
  void onEngineEvent(const EngineEvent& engineEvent);

 private:
  qint64 m_userId;
};
