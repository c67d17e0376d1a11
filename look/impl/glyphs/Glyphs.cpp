#include "look/Glyphs.h"

#include "core/prime/Resources.h"

QUELDA_RESOURCES(qtaux_glyphs_impl);

// Every glyph, in declaration order. shareScreen has no drawing: no screen-sharing action uses it.
#define QUELDA_GLYPH_NAMES(X) \
  X(addUser) X(removeUser) X(accountSettings) X(manageUsers) X(arrowLeft) X(arrowRight) X(arrowUp) X(arrowDown) \
  X(doubleArrowLeft) X(doubleArrowRight) X(doubleArrowUp) X(doubleArrowDown) X(windowClose) X(windowUndock) \
  X(windowRestore) X(windowMaximize) X(plus) X(minus) X(camera) X(diagnostics) X(search) X(settings) \
  X(calendar) X(taskBoard) X(scrum) X(threeBarMenu) X(threeDotMenu) X(crescent) X(sun) X(headphones) \
  X(headphonesFilled) X(microphone) X(microphoneFilled) X(speaker) X(speakerFilled) X(video) X(videoFilled) \
  X(eye) X(eyeFilled) X(bug) X(soundWave) X(lightSwitch) X(key) X(bell) X(textEdit) X(undo) X(redo) X(filter) \
  X(power) X(questionCircle) X(asterisk) X(screenShare) X(remoteAccess) X(flame) X(crashReport) X(information) \
  X(applicationProfiles) X(log) X(health) X(synchronize) X(userProfile) X(broom) X(clearRam) X(clearDisk) \
  X(login) X(logout) X(cancelLogin) X(quit) X(edit) X(trashCan) X(sendFile) X(paperClip) X(download) X(cut) \
  X(copyText) X(copyImage) X(copyHyperlink) X(copySelection) X(paste) X(selectAll) X(saveFile) X(openHyperlink) \
  X(i18n) X(circleCheckMark) X(circlePlus) X(circleMinus) X(circleStart) X(circlePause) X(circleCross) \
  X(circleThreeVerticalDots) X(circleThreeVerticalDotsFilled) X(circleExclamation) X(admin) X(squareMinus) \
  X(squarePlus) X(undock) X(browseFiles) X(history) X(nudge) X(headsetAndCamera) X(chat) X(permission) \
  X(stopwatch) X(webApiAccessToken) X(shareScreen) X(diamond) X(file) X(osIconAndroid) X(osIconIOS) \
  X(osIconLinux) X(osIconMacOS) X(osIconUnknown) X(osIconWindows) X(userName) X(password) X(resetPassword) \
  X(blockUser) X(unblockUser) X(laptopAndSmartphone) X(phoneCallStart) X(phoneCallEnd) X(directoryService) \
  X(pushNotification) X(ssl) X(passwordShow) X(passwordHide) X(volume0) X(volume1) X(volume2) X(volume3) \
  X(cursorArrowFilled) X(snippingTool) X(language) X(mailServer) X(broadcast) X(testCase) X(update) X(exit) \
  X(move) X(reply) X(streaming)

#define QUELDA_DEFINE_GLYPH(name)                                  \
  const SvgIcon& Glyphs::name() {                                  \
    static const SvgIcon icon = createIcon(QStringLiteral(#name)); \
    return icon;                                                   \
  }
QUELDA_GLYPH_NAMES(QUELDA_DEFINE_GLYPH)
#undef QUELDA_DEFINE_GLYPH

SvgIcon Glyphs::createIcon(const QString& name) {
  ensure_qtaux_glyphs_impl_resources();
  return SvgIcon::fromFile(QStringLiteral(":/qtaux_glyphs_impl/") + name + QStringLiteral(".svg"));
}

QList<std::pair<QString, SvgIcon>> Glyphs::allGlyphs() {
  QList<std::pair<QString, SvgIcon>> glyphs;
#define QUELDA_APPEND_GLYPH(name) glyphs.append({QStringLiteral(#name), name()});
  QUELDA_GLYPH_NAMES(QUELDA_APPEND_GLYPH)
#undef QUELDA_APPEND_GLYPH
  return glyphs;
}

#undef QUELDA_GLYPH_NAMES
