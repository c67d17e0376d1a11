/*
 * Holds the four intercom switches of one room and reports each real change as a model event. The
 * setters all go through setSwitch(), which ignores a value already set. The event is built from
 * the room id alone.
 */
#include "model/IntercomState.h"

#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"
#include "model/ModelEvents.h"

IntercomState::IntercomState(qint64 roomId, QObject* parent) : QObject(parent), m_roomId(roomId) {}

bool IntercomState::isAnyEnabled() const {
  return m_isListenEnabled || m_isTalkEnabled || m_isWatchVideoEnabled || m_isVideoStreamEnabled;
}

// Stored before the emit, so a listener reading the state during the event sees the new value.
void IntercomState::setSwitch(bool* theSwitch, bool enabled) {
  if (*theSwitch == enabled)
    return;
  *theSwitch = enabled;
  emit modelEvent(IntercomStateChangedModelEvent(m_roomId));
}

void IntercomState::setListenEnabled(bool enabled) {
  setSwitch(&m_isListenEnabled, enabled);
}

void IntercomState::setTalkEnabled(bool enabled) {
  setSwitch(&m_isTalkEnabled, enabled);
}

void IntercomState::setWatchVideoEnabled(bool enabled) {
  setSwitch(&m_isWatchVideoEnabled, enabled);
}

void IntercomState::setVideoStreamEnabled(bool enabled) {
  setSwitch(&m_isVideoStreamEnabled, enabled);
}

// Emits one event per switch that flips, not one for the whole call: with only talk on, enabling
// all emits three. Listeners can see the mixed states in between.
void IntercomState::setAllEnabled(bool enabled) {
  setListenEnabled(enabled);
  setTalkEnabled(enabled);
  setWatchVideoEnabled(enabled);
  setVideoStreamEnabled(enabled);
}

QString IntercomState::toString() const {
  ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(QString::fromLatin1(Q_FUNC_INFO)));
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_isListenEnabled"), m_isListenEnabled);
  helper.append(QStringLiteral("m_isTalkEnabled"), m_isTalkEnabled);
  helper.append(QStringLiteral("m_isWatchVideoEnabled"), m_isWatchVideoEnabled);
  helper.append(QStringLiteral("m_isVideoStreamEnabled"), m_isVideoStreamEnabled);
  return helper.toString();
}

#include "model/moc_IntercomState.cpp"
