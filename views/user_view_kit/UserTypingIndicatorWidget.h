#pragma once
// Three pulsing dots while the user types in the room, from a typing event until the event that
// says the user stopped. It learns only from events after its construction.
#include <QPointer>
#include <QWidget>

class Model;
class ModelEvent;
class RemoteTypingStateModelEvent;
class TypingIndicator;
class ViewContext;

class UserTypingIndicatorWidget : public QWidget {
  Q_OBJECT

 public:
  UserTypingIndicatorWidget(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent = nullptr);

  // The dots while they are shown.
  TypingIndicator* typingIndicator() const;
  void onModelEvent(const ModelEvent& event);

 private:
  void handle(const RemoteTypingStateModelEvent& event);

  qint64 m_userId;
  qint64 m_roomId;
  Model* m_model;
  QPointer<TypingIndicator> m_typingIndicator;
};
