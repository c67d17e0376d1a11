/*
 * Shows a line that names the other users typing in one room, with an indicator beside it. A
 * remote typing event for the room is only a trigger: the whole text is composed anew from the
 * room's typing states. The label's text is the one piece of state, which isActive and text read
 * back, and changed is emitted only when that text differs. The constructor composes nothing, so
 * the first line appears with the first matching event.
 */
#include "view_util/TypingStatusPane.h"

#include <QHBoxLayout>
#include <QStringList>

#include "core/internationalization/Tr.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/RoomEngine.h"
#include "engine/UserEngine.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "model/TypingStates.h"
#include "model_types/Room.h"
#include "model_types/User.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/progress_indicators/TypingIndicator.h"

namespace typing_status_pane_impl {

const QString& isTypingText() {
  static const Tr tr({.de = "schreibt",
                      .en = "is typing",
                      .es = "está escribiendo",
                      .fr = "est en train d'écrire",
                      .hu = "éppen ír",
                      .ro = "scrie",
                      .ru = "печатает",
                      .tr = "yazıyor",
                      .uk = "друкує",
                      .zh = "正在输入"});
  return tr.text();
}

// The plural has a table of its own because the verb changes with number in most of these
// languages; the Turkish and Chinese texts are the same in both tables.
const QString& areTypingText() {
  static const Tr tr({.de = "schreiben",
                      .en = "are typing",
                      .es = "están escribiendo",
                      .fr = "sont en train d'écrire",
                      .hu = "éppen írnak",
                      .ro = "scriu",
                      .ru = "печатают",
                      .tr = "yazıyor",
                      .uk = "друкують",
                      .zh = "正在输入"});
  return tr.text();
}

}  // namespace typing_status_pane_impl

TypingStatusPane::TypingStatusPane(qint64 roomId, Model* model, QWidget* parent)
    : QWidget(parent), m_roomId(roomId), m_model(model), m_typingIndicator(new TypingIndicator(this)),
      m_label(new MLabel(this)) {
  const DpiInfo dpiInfo(this);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(dpiInfo.dipToLogicalX(4), 0, 0, dpiInfo.dipToLogicalX(1));
  m_typingIndicator->setFixedSize(dpiInfo.dipToLogicalSize(21, 6));
  // Hidden until handle has a text to show; from then on its visibility follows the text.
  m_typingIndicator->hide();
  layout->addWidget(m_typingIndicator, 0, Qt::AlignVCenter);
  layout->addWidget(m_label, 0, Qt::AlignVCenter);
  // The stretch takes up the spare width, which keeps the indicator and the label together at the
  // leading edge.
  layout->addStretch(0);
  connect(m_model, &Model::modelEvent, this, &TypingStatusPane::onModelEvent);
}

TypingStatusPane::~TypingStatusPane() = default;

void TypingStatusPane::onModelEvent(const ModelEvent& event) {
  // The event type is tested first because the static_cast itself verifies nothing.
  if (event.type() == ModelEventType::RemoteTypingState)
    handle(static_cast<const RemoteTypingStateModelEvent&>(event));
}

void TypingStatusPane::handle(const RemoteTypingStateModelEvent& event) {
  // The model has applied the event to the room's states already: the line is rebuilt from them.
  if (event.m_roomId != m_roomId)
    return;
  // Has to be read before setText, or the comparison below would find no difference.
  const QString oldText = m_label->text();
  const QString newText = composeWhoIsTypingText();
  m_label->setText(newText);
  // Taken from the palette on each event, so a changed link colour shows from the next typing
  // event on.
  m_label->setTextColor(MPalette::instance(this)->link());
  m_typingIndicator->setVisible(!newText.isEmpty());
  if (newText != oldText)
    emit changed();
}

// Returns an empty string when there is nothing to show, which handle turns into a hidden
// indicator. One name gives "Ann is typing", two give "Ann, Bob are typing".
QString TypingStatusPane::composeWhoIsTypingText() const {
  Engine* engine = m_model->engine();
  // Checked before the room pool is asked, so that getOrCreateCRoom runs only for a room the
  // engine knows.
  if (engine->roomEngine()->findRoomByRoomId(m_roomId).isNull()) {
    qCritical().noquote() << EngineError::msgRoomNotFoundByRoomId(m_roomId);
    return QString();
  }
  CRoom* room = m_model->roomPool()->getOrCreateCRoom(m_roomId);
  QStringList names;
  const QList<qint64> typingUserIds = room->remoteTypingStates()->typingUsers().keys();
  for (qint64 userId : typingUserIds) {
    // The line tells who else types: the user's own typing on another device is no news to them.
    if (userId == m_model->myUserId())
      continue;
    const User user = engine->userEngine()->findUserByUserId(userId);
    // An unknown user costs only their own name; the others are still listed.
    if (user.isNull()) {
      qCritical().noquote() << EngineError::msgUserNotFoundByUserId(userId);
      continue;
    }
    names.append(user.displayName());
  }
  // Also reached when the only one typing is my user, who was skipped above. Without this return
  // the line would be a verb with no name.
  if (names.isEmpty())
    return QString();
  const QString& verb =
      names.size() == 1 ? typing_status_pane_impl::isTypingText() : typing_status_pane_impl::areTypingText();
  return names.join(QStringLiteral(", ")) + QLatin1Char(' ') + verb;
}

bool TypingStatusPane::isActive() const { return !m_label->text().isEmpty(); }

QString TypingStatusPane::text() const { return m_label->text(); }

#include "view_util/moc_TypingStatusPane.cpp"
