/*
 * Reads the desktop's colour scheme over the session bus and follows its changes. A blocking call
 * answers direct questions, while a subscription to SettingChanged feeds onSettingChanged(); both
 * unwrap the value with colorSchemeOf() and judge it with isDarkColorScheme(). The observer
 * remembers the last state it saw, so the watcher hears only of a flip between dark and not dark.
 */
#include "widgets/system_theme_watcher/impl/PortalAppearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDebug>

#include "widgets/system_theme_watcher/SystemThemeWatcher.h"

namespace system_theme_watcher_impl {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString kColorSchemeKey = QStringLiteral("color-scheme");
constexpr uint kPreferDark = 1;
// The watcher asks at start and whenever a setting page loads; a portal that hangs must not hold
// the GUI thread for the bus's default 25 s.
constexpr int kPortalReplyTimeoutMs = 1000;

// Read wraps the value in one more variant than the change signal does; unwrap any depth.
std::optional<uint> colorSchemeOf(QVariant value) {
  // A variant in a variant holding 1 takes two turns, a plain number none.
  while (value.metaType() == QMetaType::fromType<QDBusVariant>()) {
    value = qvariant_cast<QDBusVariant>(value).variant();
  }
  // Without the flag, a value that is no number would come back as 0 and pass for "no preference".
  bool ok = false;
  const uint scheme = value.toUInt(&ok);
  if (!ok) return std::nullopt;
  return scheme;
}

}  // namespace

std::optional<uint> readPortalColorScheme() {
  QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath, kSettingsInterface,
                                                     QStringLiteral("Read"));
  call << kAppearanceNamespace << kColorSchemeKey;
  const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, kPortalReplyTimeoutMs);
  // A timeout or bus error comes back as an error message, not a ReplyMessage; the list must be
  // non-empty before constFirst().
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    return std::nullopt;
  }
  return colorSchemeOf(reply.arguments().constFirst());
}

bool isDarkColorScheme(uint colorScheme) {
  // 0, 2 and any unknown number count as not dark.
  return colorScheme == kPreferDark;
}

// The first state is asked for here, so making an observer can block for the reply timeout. The
// call uses no member, so it may run while m_isDarkTheme is still unset.
PortalAppearanceObserver::PortalAppearanceObserver(SystemThemeWatcher* publicWatcher)
    : m_publicWatcher(publicWatcher), m_isDarkTheme(isDarkTheme()) {
  // The slot is matched by its text at run time: after a rename or a new parameter type this still
  // compiles but no longer connects. The destructor must name the same slot.
  QDBusConnection::sessionBus().connect(kPortalService, kPortalPath, kSettingsInterface,
                                        QStringLiteral("SettingChanged"), this,
                                        SLOT(onSettingChanged(QDBusMessage)));
}

PortalAppearanceObserver::~PortalAppearanceObserver() {
  QDBusConnection::sessionBus().disconnect(kPortalService, kPortalPath, kSettingsInterface,
                                           QStringLiteral("SettingChanged"), this,
                                           SLOT(onSettingChanged(QDBusMessage)));
}

bool PortalAppearanceObserver::isDarkTheme() const {
  // Asks the portal again and leaves m_isDarkTheme alone, which only the change signal moves on.
  // No answer reads as not dark.
  const std::optional<uint> scheme = readPortalColorScheme();
  return scheme && isDarkColorScheme(*scheme);
}

void PortalAppearanceObserver::onSettingChanged(const QDBusMessage& message) {
  const QList<QVariant> arguments = message.arguments();
  // The signal also reports other settings, as namespace, key and value; the size test has to come
  // first because at() needs a valid index.
  if (arguments.size() < 3 || arguments.at(0).toString() != kAppearanceNamespace ||
      arguments.at(1).toString() != kColorSchemeKey) {
    return;
  }
  const std::optional<uint> scheme = colorSchemeOf(arguments.at(2));
  if (!scheme) {
    qWarning() << "Unexpected color-scheme value:" << arguments.at(2);
    return;
  }
  const bool isDark = isDarkColorScheme(*scheme);
  // Going from 0 to 2 stays not dark and is dropped; going from 2 to 1 is passed on as true.
  if (isDark == m_isDarkTheme) return;
  m_isDarkTheme = isDark;
  m_publicWatcher->emitDarkThemeChanged(isDark);
}

}  // namespace system_theme_watcher_impl

#include "widgets/system_theme_watcher/impl/moc_PortalAppearance.cpp"
