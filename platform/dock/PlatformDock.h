#pragma once
// Where a desktop has no Dock, the process's activation policy and its badge text are only kept,
// so that callers can set them everywhere and tests can read back what was asked for.
#include <QString>

class PlatformDock {
 public:
  enum class ActivationPolicy {
    Foreground,  // a normal application with its own menu bar and Dock icon
    Background,
    UIElement,   // no Dock icon, no menu bar of its own
  };

  PlatformDock() = delete;

  static void setActivationPolicy(ActivationPolicy policy);
  static ActivationPolicy activationPolicy();

  // Ignored while there is no application object, as there is no tile to carry it then.
  static void setBadgeLabelText(const QString& text);
  static QString badgeLabelText();
};
