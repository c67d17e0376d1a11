/*
 * Checks that the cache of rendered button icons never changes what is painted. The cache is
 * global, so each test clears it where it needs a known state, fills it and compares an image
 * served from it with one rendered anew. The entry count tells the two apart: it stays the same
 * when an image is found and grows when one is rendered. The first test calls the cache directly,
 * the second goes through painted buttons in many states, and the third changes the theme between
 * paintings.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QString>

#include <memory>
#include <vector>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonIconImages.h"
#include "widgets/mbutton/MButtonStyleBase.h"
#include "widgets/mbutton/MButtonStyleLight.h"

namespace {

using namespace widgets_test;

// One request to the cache. An invalid iconColor means that no separate icon colour is given.
struct SharedIconCase {
  const char* name;
  SvgIcon icon;
  DpiInfo dpi;
  QColor textColor;
  QColor iconColor;
};

// Icons, densities and tints side by side, the cache filled with all of them before any is
// checked, so that an entry whose key leaves one of them out answers for another case.
TEST(MButtonIconImagesDpiTest, ASharedImageIsTheImageRenderedAfresh) {
  const QColor dark(0x20, 0x20, 0x20);
  const QColor light(0xe0, 0xe0, 0xe0);
  const QColor accent(0x20, 0x80, 0xe0);
  const std::vector<SharedIconCase> cases = {
      {"glyph at 1", glyphIcon(), DpiInfo(72, 72, 1.0), dark, QColor()},
      {"glyph at 1.5", glyphIcon(), DpiInfo(72, 72, 1.5), dark, QColor()},
      {"glyph at 2", glyphIcon(), DpiInfo(72, 72, 2.0), dark, QColor()},
      // As many pixels as at 2, but fewer logical pixels each: a different image.
      {"glyph at 1.5, 96 dpi", glyphIcon(), DpiInfo(96, 96, 1.5), dark, QColor()},
      {"glyph in light text", glyphIcon(), DpiInfo(72, 72, 1.0), light, QColor()},
      {"glyph in light text at 2", glyphIcon(), DpiInfo(72, 72, 2.0), light, QColor()},
      {"glyph, icon colour", glyphIcon(), DpiInfo(72, 72, 1.0), dark, accent},
      {"plus", plusIcon(), DpiInfo(72, 72, 1.0), dark, QColor()},
      {"coloured drawing", coloredIcon(), DpiInfo(72, 72, 1.0), dark, QColor()},
      {"coloured drawing in light text", coloredIcon(), DpiInfo(72, 72, 1.0), light, QColor()},
      {"coloured drawing, icon colour", coloredIcon(), DpiInfo(72, 72, 1.5), dark, accent},
  };
  // At 72 dpi and ratio 2 this makes 20 * 2 = 40 pixels. At 96 dpi and ratio 1.5 it makes 20 * 96
  // / 72 * 1.5 = 40 as well, so pixel size alone could not tell these two cases apart.
  const QSizeF size(20, 20);
  // Entries from earlier tests would spoil the count below.
  MButtonIconImages::clear();
  for (const SharedIconCase& c : cases) MButtonIconImages::image(c.icon, size, c.dpi, c.textColor, c.iconColor);
  // One entry for each case. Two cases falling on the same key would give a smaller count.
  EXPECT_EQ(MButtonIconImages::count(), int(cases.size()));
  for (const SharedIconCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage shared = MButtonIconImages::image(c.icon, size, c.dpi, c.textColor, c.iconColor);
    const QImage fresh = MButtonIconImages::render(c.icon, size, c.dpi, c.textColor, c.iconColor);
    EXPECT_EQ(MButtonIconImages::count(), int(cases.size()));  // found, not rendered again
    // Two null images compare equal, so without this check a failed rendering would pass.
    ASSERT_FALSE(fresh.isNull());
    EXPECT_EQ(shared.devicePixelRatio(), fresh.devicePixelRatio());
    EXPECT_EQ(shared.format(), fresh.format());
    EXPECT_TRUE(shared == fresh);
  }
  EXPECT_TRUE(MButtonIconImages::image(SvgIcon(), size, DpiInfo(72, 72, 1.0), dark, QColor()).isNull());
}

struct SharedImageState {
  const char* name;
  bool enabled, hovered, down, checked;
};

// The pressed state is hovered as well, as it is when a real mouse holds a button down.
constexpr SharedImageState kSharedImageStates[] = {{"normal", true, false, false, false},
                                   {"hovered", true, true, false, false},
                                   {"pressed", true, true, true, false},
                                   {"disabled", false, false, false, false},
                                   {"checked", true, false, false, true}};

// Builds a new button each time, so two images of the same state can differ only through the icon
// cache. The state's name is the caption and so part of the image.
QImage paintedSharedImageButton(QWidget* host, const MButtonStyleBase* style, const SharedImageState& state) {
  MButton button(glyphIcon(), QString::fromLatin1(state.name), host);
  button.setStyle(style);
  // Has to come before setChecked(), which a button that is not checkable ignores.
  button.setCheckable(true);
  button.setChecked(state.checked);
  button.setEnabled(state.enabled);
  button.setAttribute(Qt::WA_UnderMouse, state.hovered);
  button.setDown(state.down);
  button.resize(button.sizeHint());
  return paintedImage(&button);
}

// At the run's ratio (the suite also runs at 2): every state of both styles in both palettes,
// painted from a cache that holds all of them, against a button painted from an empty one.
TEST(MButtonIconImagesDpiTest, AButtonPaintsFromSharedImagesWhatItPaintsFromFreshOnes) {
  auto lightPalette = makePalette(false);
  auto darkPalette = makePalette(true);
  auto lightHost = makeHost(lightPalette.get());
  auto darkHost = makeHost(darkPalette.get());
  const MButtonStyleBase* styles[] = {MButtonStyleBase::global(), MButtonStyleLight::global()};
  QWidget* hosts[] = {lightHost.get(), darkHost.get()};
  MButtonIconImages::clear();
  for (QWidget* host : hosts) {
    for (const MButtonStyleBase* style : styles) {
      for (const SharedImageState& state : kSharedImageStates) paintedSharedImageButton(host, style, state);
    }
  }
  // Taken from the run, not written as a number, because states with the same tint share an entry.
  // Two hosts, two styles and five states make 20 paintings but fewer distinct images.
  const int filled = MButtonIconImages::count();
  EXPECT_GT(filled, 2);
  for (QWidget* host : hosts) {
    for (const MButtonStyleBase* style : styles) {
      for (const SharedImageState& state : kSharedImageStates) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                         .arg(host == lightHost.get() ? QStringLiteral("light") : QStringLiteral("dark"),
                              style == styles[0] ? QStringLiteral("base") : QStringLiteral("flat"),
                              QString::fromLatin1(state.name))
                         .toStdString());
        const QImage shared = paintedSharedImageButton(host, style, state);
        // The full cache has to serve this painting without a new entry; otherwise the comparison
        // would set two fresh images against each other.
        EXPECT_EQ(MButtonIconImages::count(), filled);
        // Empties the cache so that the next painting of the same state must render its icon.
        MButtonIconImages::clear();
        const QImage fresh = paintedSharedImageButton(host, style, state);
        EXPECT_TRUE(shared == fresh);
        // Back to the full cache for the next case.
        for (QWidget* other : hosts) {
          // The refill repeats all 20 paintings after each of the 20 cases, so every case meets
          // the same full cache.
          for (const MButtonStyleBase* s : styles) {
            for (const SharedImageState& st : kSharedImageStates) paintedSharedImageButton(other, s, st);
          }
        }
      }
    }
  }
}

// The shared images stay keyed by colour, so a shown button and a new one both follow the theme.
TEST(MButtonIconImagesDpiTest, AThemeChangeReachesShownAndNewButtons) {
  auto palette = makePalette(false);
  auto host = makeHost(palette.get());
  MButton shown(glyphIcon(), QStringLiteral("Shown"), host.get());
  shown.resize(shown.sizeHint());
  host->show();
  // This painting leaves the light icon in the cache, where a lookup that ignored the colour would
  // find it after the change.
  const QImage light = paintedImage(&shown);

  palette->setDarkColors(QColor(0x808080));
  const QImage shownAfter = paintedImage(&shown);
  MButton made(glyphIcon(), QStringLiteral("Shown"), host.get());
  made.resize(made.sizeHint());
  const QImage madeAfter = paintedImage(&made);

  // Only now is the cache emptied, so the two images above were painted while the old entries were
  // still there. The button below gives the reference.
  MButtonIconImages::clear();
  MButton fresh(glyphIcon(), QStringLiteral("Shown"), host.get());
  fresh.resize(fresh.sizeHint());
  const QImage expected = paintedImage(&fresh);
  // Shows that the theme change is visible at all; without it the two comparisons below could pass
  // with nothing changed.
  EXPECT_FALSE(expected == light);
  EXPECT_TRUE(shownAfter == expected);
  EXPECT_TRUE(madeAfter == expected);
}

}  // namespace
