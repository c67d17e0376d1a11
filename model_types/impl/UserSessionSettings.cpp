/*
 * Holds three echo switches and turns them into a positional list of booleans and back. Reading
 * accepts a shorter list too, filling the missing last switch with false, and answers bad input
 * with a log line and a default-constructed object.
 */
#include "model_types/UserSessionSettings.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "model_types/RecordText.h"

UserSessionSettings::UserSessionSettings(bool isVoiceEchoEnabled, bool isScreenSharingEchoEnabled,
                                         bool isVideoEchoEnabled)
    : m_isNull(false),
      m_isVoiceEchoEnabled(isVoiceEchoEnabled),
      m_isScreenSharingEchoEnabled(isScreenSharingEchoEnabled),
      m_isVideoEchoEnabled(isVideoEchoEnabled) {}

QByteArray UserSessionSettings::toByteArray() const {
  ArgList args;
  // fromByteArray finds these by index 0, 1 and 2, so the order is part of the format; a new value
  // can only go at the end.
  args.appendBool(m_isVoiceEchoEnabled);
  args.appendBool(m_isScreenSharingEchoEnabled);
  args.appendBool(m_isVideoEchoEnabled);
  return args.data();
}

UserSessionSettings UserSessionSettings::fromByteArray(const QByteArray& bytes) {
  ArgList args;
  if (!ArgList::fromByteArray(bytes, &args)) {
    qCritical() << "Cannot create ArgList from QByteArray";
    return UserSessionSettings();
  }
  bool isVoiceEchoEnabled = false;
  bool isScreenSharingEchoEnabled = false;
  bool isVideoEchoEnabled = false;  // absent from the older two-value form
  // With two values, size() is below 3, the third read is skipped and video stays false. With
  // three, a failed third read rejects everything. Values past the third are not looked at.
  const bool isRead = args.getBool(0, &isVoiceEchoEnabled) && args.getBool(1, &isScreenSharingEchoEnabled) &&
                      (args.size() < 3 || args.getBool(2, &isVideoEchoEnabled));
  if (!isRead) {
    qCritical() << "Wrong args:" << args.toString();
    return UserSessionSettings();
  }
  return UserSessionSettings(isVoiceEchoEnabled, isScreenSharingEchoEnabled, isVideoEchoEnabled);
}

QString UserSessionSettings::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_isNull", m_isNull);
  helper.append("m_isVoiceEchoEnabled", m_isVoiceEchoEnabled);
  helper.append("m_isScreenSharingEchoEnabled", m_isScreenSharingEchoEnabled);
  helper.append("m_isVideoEchoEnabled", m_isVideoEchoEnabled);
  return helper.toString();
}

bool UserSessionSettings::operator==(const UserSessionSettings& other) const {
  return m_isNull == other.m_isNull && m_isVoiceEchoEnabled == other.m_isVoiceEchoEnabled &&
         m_isScreenSharingEchoEnabled == other.m_isScreenSharingEchoEnabled &&
         m_isVideoEchoEnabled == other.m_isVideoEchoEnabled;
}
