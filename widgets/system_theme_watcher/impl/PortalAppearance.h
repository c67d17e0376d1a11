#pragma once
// The desktop portal's colour scheme preference ("org.freedesktop.appearance" / "color-scheme"
// of org.freedesktop.portal.Settings): 0 no preference, 1 dark, 2 light.
#include <QObject>
#include <QString>

#include <optional>

class QDBusMessage;
class SystemThemeWatcher;

namespace system_theme_watcher_impl {

// The portal's answer, or nothing when it does not answer in time or has no such setting.
std::optional<uint> readPortalColorScheme();
bool isDarkColorScheme(uint colorScheme);

// Follows the portal's change signal for the owning watcher and passes on real changes only.
class PortalAppearanceObserver : public QObject {
  Q_OBJECT

 public:
  explicit PortalAppearanceObserver(SystemThemeWatcher* publicWatcher);
  ~PortalAppearanceObserver() override;

  bool isDarkTheme() const;

 private slots:
  void onSettingChanged(const QDBusMessage& message);

 private:
  SystemThemeWatcher* m_publicWatcher;
  bool m_isDarkTheme;
};

}  // namespace system_theme_watcher_impl
