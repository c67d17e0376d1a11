/*
 * Gives the interface one set of icons through static functions, with no object to create or pass
 * around. Each picture has its own accessor, so a misspelt name in a caller fails to compile,
 * whereas createIcon takes the name as a string and can only find out at run time. The accessors
 * hand out const references to shared icons, while createIcon and allGlyphs return values that
 * belong to the caller. Declaration order matters, because allGlyphs lists the set in it: addUser
 * comes first and streaming last.
 */
#pragma once
// The program's named single-colour icons: small drawings on a 16 x 16 canvas in black on
// transparency, so that consumers tint them from the palette (SvgIcon::toIcon, HslFilter).
// Each accessor loads its drawing on first use and returns the same icon from then on; an
// accessor may be called from any thread.
#include <QList>
#include <QString>
#include <utility>

#include "look/SvgIcon.h"

class Glyphs {
 public:
  // Every member is static, so an instance would carry no state; with the constructor deleted, a
  // plain local Glyphs variable does not compile.
  Glyphs() = delete;

  // Bind the result to a const reference to keep using the shared icon; plain auto makes a
  // separate SvgIcon object. The const keeps one caller from altering what the others see, so a
  // tint belongs in whatever is produced from the icon. A new accessor needs the same position
  // here and in the list that allGlyphs returns.
  static const SvgIcon& addUser();
  static const SvgIcon& removeUser();
  static const SvgIcon& accountSettings();
  static const SvgIcon& manageUsers();
  // No accessor takes a layout direction, so code that mirrors itself for right-to-left text has
  // to swap arrowLeft and arrowRight on its own, and likewise the double arrows.
  static const SvgIcon& arrowLeft();
  static const SvgIcon& arrowRight();
  static const SvgIcon& arrowUp();
  static const SvgIcon& arrowDown();
  static const SvgIcon& doubleArrowLeft();
  static const SvgIcon& doubleArrowRight();
  static const SvgIcon& doubleArrowUp();
  static const SvgIcon& doubleArrowDown();
  static const SvgIcon& windowClose();
  static const SvgIcon& windowUndock();
  static const SvgIcon& windowRestore();
  static const SvgIcon& windowMaximize();
  static const SvgIcon& plus();
  static const SvgIcon& minus();
  static const SvgIcon& camera();
  static const SvgIcon& diagnostics();
  static const SvgIcon& search();
  static const SvgIcon& settings();
  static const SvgIcon& calendar();
  static const SvgIcon& taskBoard();
  static const SvgIcon& scrum();
  static const SvgIcon& threeBarMenu();
  static const SvgIcon& threeDotMenu();
  static const SvgIcon& crescent();
  static const SvgIcon& sun();
  static const SvgIcon& headphones();
  // A control with two looks picks between two accessors, here headphones and headphonesFilled,
  // since none takes a state. Microphone, speaker, video, eye and circleThreeVerticalDots are
  // paired the same way.
  static const SvgIcon& headphonesFilled();
  static const SvgIcon& microphone();
  static const SvgIcon& microphoneFilled();
  static const SvgIcon& speaker();
  static const SvgIcon& speakerFilled();
  static const SvgIcon& video();
  static const SvgIcon& videoFilled();
  static const SvgIcon& eye();
  static const SvgIcon& eyeFilled();
  static const SvgIcon& bug();
  static const SvgIcon& soundWave();
  static const SvgIcon& lightSwitch();
  static const SvgIcon& key();
  static const SvgIcon& bell();
  static const SvgIcon& textEdit();
  static const SvgIcon& undo();
  static const SvgIcon& redo();
  static const SvgIcon& filter();
  static const SvgIcon& power();
  static const SvgIcon& questionCircle();
  static const SvgIcon& asterisk();
  // Easily confused with shareScreen further down: both names compile, so a mix-up shows only on
  // screen.
  static const SvgIcon& screenShare();
  static const SvgIcon& remoteAccess();
  static const SvgIcon& flame();
  static const SvgIcon& crashReport();
  static const SvgIcon& information();
  static const SvgIcon& applicationProfiles();
  static const SvgIcon& log();
  static const SvgIcon& health();
  static const SvgIcon& synchronize();
  static const SvgIcon& userProfile();
  static const SvgIcon& broom();
  static const SvgIcon& clearRam();
  static const SvgIcon& clearDisk();
  static const SvgIcon& login();
  static const SvgIcon& logout();
  static const SvgIcon& cancelLogin();
  static const SvgIcon& quit();
  static const SvgIcon& edit();
  static const SvgIcon& trashCan();
  static const SvgIcon& sendFile();
  static const SvgIcon& paperClip();
  static const SvgIcon& download();
  static const SvgIcon& cut();
  static const SvgIcon& copyText();
  static const SvgIcon& copyImage();
  static const SvgIcon& copyHyperlink();
  static const SvgIcon& copySelection();
  static const SvgIcon& paste();
  static const SvgIcon& selectAll();
  static const SvgIcon& saveFile();
  static const SvgIcon& openHyperlink();
  static const SvgIcon& i18n();
  static const SvgIcon& circleCheckMark();
  static const SvgIcon& circlePlus();
  static const SvgIcon& circleMinus();
  static const SvgIcon& circleStart();
  static const SvgIcon& circlePause();
  static const SvgIcon& circleCross();
  static const SvgIcon& circleThreeVerticalDots();
  static const SvgIcon& circleThreeVerticalDotsFilled();
  static const SvgIcon& circleExclamation();
  static const SvgIcon& admin();
  static const SvgIcon& squareMinus();
  static const SvgIcon& squarePlus();
  static const SvgIcon& undock();
  static const SvgIcon& browseFiles();
  static const SvgIcon& history();
  static const SvgIcon& nudge();
  static const SvgIcon& headsetAndCamera();
  static const SvgIcon& chat();
  static const SvgIcon& permission();
  static const SvgIcon& stopwatch();
  static const SvgIcon& webApiAccessToken();
  static const SvgIcon& shareScreen();
  static const SvgIcon& diamond();
  static const SvgIcon& file();
  static const SvgIcon& osIconAndroid();
  static const SvgIcon& osIconIOS();
  static const SvgIcon& osIconLinux();
  static const SvgIcon& osIconMacOS();
  // An ordinary icon that a caller selects itself; createIcon does not substitute it for a name it
  // cannot find, but gives a null icon.
  static const SvgIcon& osIconUnknown();
  static const SvgIcon& osIconWindows();
  static const SvgIcon& userName();
  static const SvgIcon& password();
  static const SvgIcon& resetPassword();
  static const SvgIcon& blockUser();
  static const SvgIcon& unblockUser();
  static const SvgIcon& laptopAndSmartphone();
  static const SvgIcon& phoneCallStart();
  static const SvgIcon& phoneCallEnd();
  static const SvgIcon& directoryService();
  static const SvgIcon& pushNotification();
  static const SvgIcon& ssl();
  static const SvgIcon& passwordShow();
  static const SvgIcon& passwordHide();
  // The levels are four separate accessors, 0 to 3, and none takes a number: the caller maps its
  // own volume range onto them and has to clamp it, as there is no volume4.
  static const SvgIcon& volume0();
  static const SvgIcon& volume1();
  static const SvgIcon& volume2();
  static const SvgIcon& volume3();
  // Unlike the other Filled names, this one has no plain counterpart, so it cannot serve as half
  // of a two-state pair.
  static const SvgIcon& cursorArrowFilled();
  static const SvgIcon& snippingTool();
  static const SvgIcon& language();
  static const SvgIcon& mailServer();
  static const SvgIcon& broadcast();
  static const SvgIcon& testCase();
  static const SvgIcon& update();
  static const SvgIcon& exit();
  static const SvgIcon& move();
  static const SvgIcon& reply();
  static const SvgIcon& streaming();

  // Loads one drawing by glyph name; a name without a drawing gives a logged null icon.
  static SvgIcon createIcon(const QString& name);
  // Every glyph with its name, in the order of the accessors above; for tools that show the set.
  static QList<std::pair<QString, SvgIcon>> allGlyphs();
};
