/*
 * Checks a typed group chat name against the names in the local room data. The validator copies
 * the taken names into a set when it is built and does not follow later changes, so the field
 * listens to the engine's events and replaces the validator on each room event.
 */
#include "views/room_actions/impl/PublicRoomNameEdit.h"

#include "engine/Engine.h"
#include "engine/EngineEvent.h"
#include "engine/EngineEventType.h"
#include "engine/RoomEngine.h"
#include "model_types/RoomSet.h"
#include "views/room_actions/impl/Msg.h"

namespace room_actions_impl {

namespace {

constexpr int kMinNameLength = 1;
constexpr int kMaxNameLength = 256;

const QString& takenNameWarningColor() {
  static const QString color = QStringLiteral("#ffb000");
  return color;
}

}  // namespace

PublicRoomNameValidator::PublicRoomNameValidator(qint64 roomId, Engine* engine, QObject* parent)
    : AbstractInputValidator(kMinNameLength, kMaxNameLength, parent) {
  const RoomSet rooms = engine->roomEngine()->allRooms();
  for (const Room& room : rooms.list()) {
    // A private chat's stored name never clashes, nor does the edited room's own name.
    if (room.roomType() == RoomType::Public && room.roomId() != roomId) m_takenNames.insert(room.roomName());
  }
}

// The lookup is exact and case-sensitive: with "Sales" taken, "Sales" gets the warning and "sales"
// goes on to the length limits of the base class.
InputValidationResult PublicRoomNameValidator::validate(const QString& text) const {
  // Only a warning: the server decides whether a duplicate name is acceptable.
  if (m_takenNames.contains(text)) {
    return InputValidationResult(true, text, Msg::sameNameExists(), takenNameWarningColor());
  }
  return AbstractInputValidator::validate(text);
}

QString PublicRoomNameValidator::requirements() const { return QString(); }

// No room has to be left out here, so each public room's name counts as taken.
PublicRoomNameEdit::PublicRoomNameEdit(Engine* engine, QWidget* parent) : PublicRoomNameEdit(-1, engine, parent) {}

PublicRoomNameEdit::PublicRoomNameEdit(qint64 roomId, Engine* engine, QWidget* parent)
    : MTextField(MTextField::LineEditor, parent), m_engine(engine), m_roomId(roomId) {
  // Reads m_engine and m_roomId, so both must be set by now.
  renewValidator();
  connect(engine, &Engine::engineEvent, this, [this](const EngineEvent& event) { onEngineEvent(event); });
}

void PublicRoomNameEdit::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    case EngineEventType::RoomCreated:
    case EngineEventType::RoomUpdated:
    case EngineEventType::RoomDeleted:
      renewValidator();
      break;
    default:
      break;
  }
}

void PublicRoomNameEdit::renewValidator() {
  // The field is the parent, so the validator lives no longer than the field.
  setInputValidator(new PublicRoomNameValidator(m_roomId, m_engine, this));
}

}  // namespace room_actions_impl
