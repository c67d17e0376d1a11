#include "core/misc/MacOsUtil.h"

#include "platform/dock/PlatformDock.h"

void MacOsUtil::transformCurrentProcessToForegroundApplication() {
  PlatformDock::setActivationPolicy(PlatformDock::ActivationPolicy::Foreground);
}

void MacOsUtil::transformCurrentProcessToBackgroundApplication() {
  PlatformDock::setActivationPolicy(PlatformDock::ActivationPolicy::Background);
}

void MacOsUtil::transformCurrentProcessToUIElementApplication() {
  PlatformDock::setActivationPolicy(PlatformDock::ActivationPolicy::UIElement);
}

void MacOsUtil::setBadgeLabelText(const QString& text) { PlatformDock::setBadgeLabelText(text); }
