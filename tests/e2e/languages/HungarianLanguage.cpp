// Hungarian, with its long compound words, in a company in Hungary: the hu_HU locale.
#include "PictureLanguage.h"

namespace language_pictures {

namespace {
// Initialised at namespace scope so that the locale is pinned during static initialisation, ahead
// of the first call from main(). The order against other source files' static objects is
// unspecified, so their initialisers can't rely on it. The value itself is only cast to void
// below, which counts as a use.
const bool kLocalePinned = pinSystemLocale("hu_HU.UTF-8");
}  // namespace

// ChineseLanguage.cpp defines this same function, so a program can link just one of the two.
const PictureLanguage& pictureLanguage() {
  // Values go in by position, so swapping neighbouring strings still compiles. Within a room the
  // messages' fourth value falls as ids rise: 101 has 23 * 60 + 28 = 1408, 107 has 20.
  static const PictureLanguage language{
      Tr::Hungarian,
      "hu",
      false,
      "Munka",
      "Kovács Éva",
      "Szabó Bence",
      "Németh Katalin",
      "Általános",
      "Termékfejlesztés",
      "Kiadáskezelés",
      {
          {101, kGeneralRoomId, kBobId, 23 * 60 + 28, "A kiadásra jelölt változat már fent van a tesztkiszolgálón."},
          {102, kGeneralRoomId, kCarolId, 23 * 60 + 25, "Köszönöm, holnap reggel végigmegyek az ellenőrzőlistán."},
          {103, kGeneralRoomId, kCarolId, 6 * 60 + 18,
           "Az ellenőrzés kész: a bejelentkezés, a szobák, a fájlok és a hívások működnek. A beállítások "
           "párbeszédablakában van két apró elrendezési hiba, mindkettő felkerült a feladattáblára."},
          {104, kGeneralRoomId, kAliceId, 6 * 60 + 10, "Nagyszerű, köszönöm! Az elsőt elvállalom."},
          {105, kGeneralRoomId, kBobId, 6 * 60 + 9, "Ebéd után megnézem a másodikat \U0001F355"},
          {106, kGeneralRoomId, kAliceId, 32, "A megbeszélés jegyzetei a Termékfejlesztés szobában vannak."},
          {107, kGeneralRoomId, kBobId, 20, "Ki tud csatlakozni négykor egy rövid híváshoz?"},
          {201, kDevelopmentRoomId, kAliceId, 35, "A mai megbeszélés jegyzetei: hétfőn kiadás, először a telepítőcsomag."},
          {202, kDevelopmentRoomId, kBobId, 12, "A telepítőcsomag újra lefordul."},
          {301, kReleasesRoomId, kCarolId, 3 * 24 * 60, "Megjelent a 4.1.2-es verzió."},
      },
      {},
      {},
  };
  (void)kLocalePinned;
  // The reference outlives the call because the object is static, built once on the first call.
  return language;
}

}  // namespace language_pictures
