/*
 * Carries two registration switches between memory and a byte form in which only their position
 * tells them apart. What toByteArray writes, fromByteArray reads back in the same order, and
 * toString lists both together with the null flag.
 */
#include "model_types/UserSelfRegistrationOptions.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/RecordText.h"

UserSelfRegistrationOptions::UserSelfRegistrationOptions(bool isUserSelfRegistrationEnabled,
                                                         bool isEmailVerificationRequired)
    : m_isNull(false),
      m_isUserSelfRegistrationEnabled(isUserSelfRegistrationEnabled),
      m_isEmailVerificationRequired(isEmailVerificationRequired) {}

// Both switches are off here, yet m_isNull is false because the two-argument constructor runs. The
// static is built on the first call and shared by later ones.
const UserSelfRegistrationOptions& UserSelfRegistrationOptions::defaultValue() {
  static const UserSelfRegistrationOptions options(false, false);
  return options;
}

QByteArray UserSelfRegistrationOptions::toByteArray() const {
  ArgList args;
  args.appendBool(m_isUserSelfRegistrationEnabled);
  args.appendBool(m_isEmailVerificationRequired);
  return args.data();
}

UserSelfRegistrationOptions UserSelfRegistrationOptions::fromByteArray(const QByteArray& bytes) {
  ArgReader reader(bytes);
  const bool isUserSelfRegistrationEnabled = reader.nextBool();
  const bool isEmailVerificationRequired = reader.nextBool();
  // One check after both reads covers either of them failing; no half-read pair gets out, because
  // a default-constructed object is returned instead.
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return UserSelfRegistrationOptions();
  }
  return UserSelfRegistrationOptions(isUserSelfRegistrationEnabled, isEmailVerificationRequired);
}

QString UserSelfRegistrationOptions::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_isUserSelfRegistrationEnabled"), m_isUserSelfRegistrationEnabled);
  helper.append(QStringLiteral("m_isEmailVerificationRequired"), m_isEmailVerificationRequired);
  return helper.toString();
}
