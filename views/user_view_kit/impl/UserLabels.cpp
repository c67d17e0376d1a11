/*
 * Keeps labels in step with one user's record in the engine. The base class listens for engine
 * events, looks the user up by id and sets the text that the subclass picks in textOf(); a
 * subclass constructor makes the first updateText() call itself. The e-mail and phone labels also
 * turn a click into an address for the desktop, built from the label's text and not from the
 * record.
 */
#include "views/user_view_kit/UserLabels.h"

#include <QDebug>
#include <QDesktopServices>
#include <QUrl>

#include "core/prime/StringUtil.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/EngineEvents.h"
#include "engine/UserEngine.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "view_util/ViewContext.h"

UserLabel::UserLabel(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : MLabel(parent), m_userId(userId), m_engine(viewContext->model()->engine()) {
  setTextElidingEnabled(true);
  connect(m_engine, &Engine::engineEvent, this, &UserLabel::onEngineEvent);
}

void UserLabel::onEngineEvent(const EngineEvent& event) {
  if (event.type() != EngineEventType::UserUpdated) return;
  if (static_cast<const UserUpdatedEngineEvent&>(event).user().userId() == m_userId) updateText();
}

void UserLabel::updateText() {
  // Looked up by id each time, so the label holds no copy of the user that could go stale.
  const User user = m_engine->userEngine()->findUserByUserId(m_userId);
  if (user.isNull()) {
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(m_userId);
    return;
  }
  setText(textOf(user));
}

// The subclasses fill the label once they exist: textOf() is theirs.

UserDisplayNameLabel::UserDisplayNameLabel(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : UserLabel(userId, viewContext, parent) {
  updateText();
}

QString UserDisplayNameLabel::textOf(const User& user) const { return user.displayName(); }

UserNameLabel::UserNameLabel(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : UserLabel(userId, viewContext, parent) {
  updateText();
}

QString UserNameLabel::textOf(const User& user) const { return StringUtil::displaySafe(user.userName()); }

UserJobTitleLabel::UserJobTitleLabel(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : UserLabel(userId, viewContext, parent) {
  updateText();
}

QString UserJobTitleLabel::textOf(const User& user) const { return user.properties().jobTitle(); }

UserEmailAddressLabel::UserEmailAddressLabel(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : UserLabel(userId, viewContext, parent) {
  setClickable(true);
  // The base class connects no click; a subclass that reacts to one makes itself clickable and
  // connects its own slot.
  connect(this, &MLabel::clicked, this, &UserEmailAddressLabel::onClicked);
  updateText();
}

QString UserEmailAddressLabel::textOf(const User& user) const { return user.properties().emailAddress(); }

void UserEmailAddressLabel::onClicked() {
  const QString address = text();
  if (address.isEmpty()) return;
  QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + address, QUrl::TolerantMode));
}

UserPhoneNumberLabel::UserPhoneNumberLabel(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : UserLabel(userId, viewContext, parent) {
  setClickable(true);
  connect(this, &MLabel::clicked, this, &UserPhoneNumberLabel::onClicked);
  updateText();
}

QString UserPhoneNumberLabel::textOf(const User& user) const {
  // dialledNumber() relies on the comma in this separator to find the end of the first number.
  return user.properties().phoneNumbers().join(QStringLiteral(", "));
}

QString UserPhoneNumberLabel::dialledNumber(const QString& text) {
  QString number;
  // Trimmed first, so leading spaces don't hide the plus. The loop below skips a plus wherever it
  // stands, so this line alone decides whether the number gets one.
  if (text.trimmed().startsWith(QLatin1Char('+'))) number.append(QLatin1Char('+'));
  // By code point, so digits beyond the basic plane count too.
  for (const char32_t c : text.toUcs4()) {
    if (c < 0x80) {
      // Only the text before the first comma counts: "+49 (30) 123, 456" gives "+4930123". Spaces,
      // brackets and letters match no branch and drop out.
      if (c == U',') break;
      if (c >= U'0' && c <= U'9') number.append(QChar(char16_t(c)));
    } else if (QChar::category(c) == QChar::Number_DecimalDigit) {
      // A digit beyond the basic plane takes two QChars, so it is appended as a string and not as
      // a single QChar.
      number.append(QString::fromUcs4(&c, 1));
    }
  }
  return number;
}

void UserPhoneNumberLabel::onClicked() {
  const QString shown = text();
  if (shown.isEmpty()) return;
  QDesktopServices::openUrl(QUrl(QStringLiteral("tel:") + dialledNumber(shown)));
}

#include "views/user_view_kit/moc_UserLabels.cpp"
