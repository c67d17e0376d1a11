#pragma once
// What the host of a controller (the profile's main widget) supplies.
#include <QObject>

class Model;
class Network;
class UserSessionSettings;

class ControllerNeeds : public QObject {
  Q_OBJECT

 public:
  explicit ControllerNeeds(QObject* parent) : QObject(parent) {}

  virtual Model* model() const = 0;
  virtual Network* network() const = 0;
  // The voice, screen-sharing and video echo flags of this session.
  virtual UserSessionSettings userSessionSettings() const = 0;

 signals:
  // The user changed the flags of userSessionSettings().
  void userSessionSettingsChanged();
};
