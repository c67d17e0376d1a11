/*
 * Gives callers the platform's capture back end, having first registered the function that
 * supplies a translated title for a window the desktop leaves unnamed.
 */
#include "views/screen_capture/CaptureBackend.h"

#include "core/internationalization/Tr.h"
#include "platform/screen_capture/ScreenCaptureBackend.h"

namespace {

QString windowChosenOnTheDesktop() {
  static const Tr tr({.de = "Auf dem Desktop gewähltes Fenster",
                      .en = "Window chosen on the desktop",
                      .es = "Ventana elegida en el escritorio",
                      .fr = "Fenêtre choisie sur le bureau",
                      .hu = "Az asztalon kiválasztott ablak",
                      .ro = "Fereastră aleasă pe desktop",
                      .ru = "Окно, выбранное на рабочем столе",
                      .tr = "Masaüstünde seçilen pencere",
                      .uk = "Вікно, вибране на робочому столі",
                      .zh = "在桌面上选择的窗口"});
  return tr.text();
}

}  // namespace

namespace screen_capture {

std::shared_ptr<platform_screen_capture::ScreenCaptureBackend> captureBackend() {
  // The initialiser runs on the first call only, and the language makes concurrent first callers
  // wait for it.
  static const bool named = [] {
    // The function itself is passed, not its result, so the text is not fixed at this point.
    platform_screen_capture::ScreenCaptureBackend::setChosenWindowTitle(&windowChosenOnTheDesktop);
    return true;
  }();
  Q_UNUSED(named);
  return platform_screen_capture::ScreenCaptureBackend::backend();
}

}  // namespace screen_capture
