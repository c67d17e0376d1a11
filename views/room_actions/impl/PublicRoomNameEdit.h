#pragma once
// The name field of the forms that create and rename a group chat. Its validator warns while the
// user types that another group chat bears the name (only a warning: the server decides) and
// rejects empty names and names over 256 characters. The taken names follow the local data: a new
// validator is made whenever a room is created, updated or deleted.
#include <QSet>
#include <QString>

#include "core/input_validators/AbstractInputValidator.h"
#include "widgets/mtext_field/MTextField.h"

class Engine;
class EngineEvent;

namespace room_actions_impl {

class PublicRoomNameValidator : public AbstractInputValidator {
 public:
  // The group chats' names at this moment, but the one of roomId (-1: a new group chat).
  PublicRoomNameValidator(qint64 roomId, Engine* engine, QObject* parent);

  InputValidationResult validate(const QString& text) const override;
  // Empty: the field's information text stays as it is.
  QString requirements() const override;

 private:
  QSet<QString> m_takenNames;
};

class PublicRoomNameEdit : public MTextField {
 public:
  // For a new group chat.
  PublicRoomNameEdit(Engine* engine, QWidget* parent);
  // For giving the room a new name.
  PublicRoomNameEdit(qint64 roomId, Engine* engine, QWidget* parent);

 private:
  void onEngineEvent(const EngineEvent& event);
  void renewValidator();

  Engine* m_engine;
  qint64 m_roomId;
};

}  // namespace room_actions_impl
