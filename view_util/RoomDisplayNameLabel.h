#pragma once
// A room's display name as my user sees it (a private room is named after the other member),
// elided to the label's width and kept current. The name is first shown once the event loop runs,
// so that a subclass's updateText() is the one called.
#include "widgets/mlabel/MLabel.h"

class Model;

class RoomDisplayNameLabel : public MLabel {
 public:
  RoomDisplayNameLabel(qint64 roomId, Model* model, QWidget* parent = nullptr);

  qint64 roomId() const { return m_roomId; }
  Model* model() const { return m_model; }

  virtual void updateText();

 private:
  qint64 m_roomId;
  Model* m_model;
};
