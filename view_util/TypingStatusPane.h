#pragma once
// The line under a room's message history that names who else is typing there ("Alice, Bob are
// typing") after three pulsing dots. It is rebuilt from the model's typing states of the room on
// each of the room's typing events; the states end by themselves in the model, so the pane keeps
// no timers. GUI thread only.
#include <QString>
#include <QWidget>

class MLabel;
class Model;
class ModelEvent;
class RemoteTypingStateModelEvent;
class TypingIndicator;

class TypingStatusPane : public QWidget {
  Q_OBJECT

 public:
  // Starts empty, the dots hidden.
  TypingStatusPane(qint64 roomId, Model* model, QWidget* parent);
  ~TypingStatusPane() override;

  qint64 roomId() const { return m_roomId; }
  // The line for the room's current typing states, users in ascending id order and the own user
  // left out; empty when nobody else (known to the local data) types.
  QString composeWhoIsTypingText() const;
  bool isActive() const;
  QString text() const;

  void handle(const RemoteTypingStateModelEvent& event);

 signals:
  // The text of the line changed.
  void changed();

 public slots:
  void onModelEvent(const ModelEvent& event);

 private:
  qint64 m_roomId;
  Model* m_model;
  TypingIndicator* m_typingIndicator;
  MLabel* m_label;
};
