#pragma once
// Chooses the mark of one user: the undefined presence for a user who is not stored, the account
// state for a suspended account or one being deleted, else the presence the model knows (undefined
// until the server told it). Follows the user's presence and account changes; changed() tells that
// the icon is another one. User id -1 stands for my own user, looked up anew at every use.
#include <QObject>

#include "look/SvgIcon.h"

class EngineEvent;
class Model;
class ModelEvent;

class UserPresenceIcon : public QObject {
  Q_OBJECT

 public:
  UserPresenceIcon(qint64 userId, Model* model, QObject* parent = nullptr);

  const SvgIcon& icon() const { return m_icon; }
  // Chooses again; announces only a different icon.
  void refresh();
  bool isTargetUser(qint64 userId) const;
  SvgIcon chooseIcon() const;

 signals:
  void changed();

 private slots:
  void onModelEvent(const ModelEvent& modelEvent);
  void onEngineEvent(const EngineEvent& engineEvent);

 private:
  qint64 m_userId;
  Model* m_model;
  SvgIcon m_icon;
};
