/*
 * Checks the colours, sizes, fonts and corner shapes that the button styles give. Styles are
 * shared objects that hold no button state: each colour query takes the button and reads its flags
 * and palette. The colour tests therefore put one button through a table of states with
 * applyState() and ask the style after each step. Light and dark palettes are both covered for the
 * base and light styles. The last test paints a button and looks at single pixels.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QFontInfo>

#include "look/ColorUtil.h"
#include "look/DpiInfo.h"
#include "helpers/WidgetsTestSupport.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleBase.h"
#include "widgets/mbutton/MButtonStyleLight.h"

namespace {

using namespace widgets_test;

// The tables fill this by position: enabled, hovered, down, checked. {} is a button at rest,
// {true, true} is hovered, and {false} is disabled with nothing else set.
struct ButtonState {
  bool enabled = true;
  bool hovered = false;
  bool down = false;
  bool checked = false;
};

// Sets every flag each time, so nothing remains from the previous row. setCheckable() comes first
// because setChecked() has no effect without it.
void applyState(MButton* button, const ButtonState& state) {
  button->setCheckable(true);
  button->setChecked(state.checked);
  button->setEnabled(state.enabled);
  button->setAttribute(Qt::WA_UnderMouse, state.hovered);
  button->setDown(state.down);
}

// Each round blends the overlay over the result of the one before, so two layers are stronger than
// one. Zero layers return the colour unchanged.
QColor layered(QColor color, const QColor& overlay, int layers) {
  for (int i = 0; i < layers; ++i) color = ColorUtil::combineColors(color, overlay);
  return color;
}

TEST(MButtonStylesTest, BaseStyleColoursPerState) {
  for (bool dark : {false, true}) {
    auto palette = makePalette(dark);
    auto host = makeHost(palette.get());
    MButton button(host.get());
    const MButtonStyleBase* style = MButtonStyleBase::global();
    // Black or white at alpha 16 of 255, about 6 percent for each layer.
    const QColor overlay = dark ? QColor(255, 255, 255, 16) : QColor(0, 0, 0, 16);
    const QColor background = palette->bg(dark ? 3 : 2);
    struct Case {
      ButtonState state;
      QColor text;
      QColor bg;
    };
    // Hovered, down and checked each add one layer, so all three together give three and checked
    // alone gives one. Only hovering strengthens the text. A disabled button ignores the three
    // flags and has its own background.
    const Case cases[] = {
        {{}, palette->text(1), background},
        {{true, true}, palette->text(0), layered(background, overlay, 1)},
        {{true, true, true}, palette->text(0), layered(background, overlay, 2)},
        {{true, true, true, true}, palette->text(0), layered(background, overlay, 3)},
        {{true, false, false, true}, palette->text(1), layered(background, overlay, 1)},
        {{false, true, true, true}, palette->text(5), palette->bg(dark ? 2 : 1)},
    };
    for (const Case& c : cases) {
      applyState(&button, c.state);
      SCOPED_TRACE(testing::Message() << "dark " << dark << " enabled " << c.state.enabled << " hovered "
                                      << c.state.hovered << " down " << c.state.down << " checked " << c.state.checked);
      EXPECT_EQ(style->textColor(&button), c.text);
      EXPECT_EQ(style->bgColor(&button), c.bg);
      QColor border = c.text;
      // Integer halving, so an opaque 255 becomes 127. A disabled button's border keeps the full
      // alpha of its text colour.
      if (c.state.enabled) border.setAlpha(border.alpha() / 2);
      EXPECT_EQ(style->borderColor(&button), border);
    }
  }
}

TEST(MButtonStylesTest, BaseStyleSizes) {
  const MButtonStyleBase* style = MButtonStyleBase::global();
  EXPECT_EQ(style->minSizeInDip(), QSize(48, 28));
  EXPECT_EQ(style->iconSizeInDip(), QSize(16, 16));
  EXPECT_EQ(style->paddingInDip(), QMargins(14, 2, 14, 2));
  EXPECT_DOUBLE_EQ(style->borderWidthInDip(), 0.6666666666666666);
  EXPECT_DOUBLE_EQ(style->borderRadiusInDip(), 6.0);
  EXPECT_FALSE(style->isTextUnderIcon());
  // The style has to answer without a button here. An invalid colour means that it sets no icon
  // colour of its own.
  EXPECT_FALSE(style->iconColor(nullptr).isValid());
  EXPECT_EQ(MButtonStyleBase::global(), style);
}

TEST(MButtonStylesTest, LightStyleColoursPerState) {
  for (bool dark : {false, true}) {
    auto palette = makePalette(dark);
    auto host = makeHost(palette.get());
    MButton button(host.get());
    const MButtonStyleLight* style = MButtonStyleLight::global();
    struct Case {
      ButtonState state;
      QColor text;
      QColor bg;
    };
    // The fill follows checked first: a checked button has the accent colour, lighter when
    // hovered, and down makes no difference. Unchecked, only down fills it. Disabling changes the
    // text to text(5) but leaves the fill, as the sixth and seventh rows show.
    const Case cases[] = {
        {{}, palette->text(1), Qt::transparent},
        {{true, true}, palette->text(0), Qt::transparent},
        {{true, true, true}, palette->text(0), palette->text(5)},
        {{true, false, false, true}, Qt::white, palette->accent()},
        {{true, true, false, true}, Qt::white, palette->accent().lighter(110)},
        {{false, true, true, true}, palette->text(5), palette->accent().lighter(110)},
        {{false, false, true, true}, palette->text(5), palette->accent()},
        {{false}, palette->text(5), Qt::transparent},
    };
    for (const Case& c : cases) {
      applyState(&button, c.state);
      SCOPED_TRACE(testing::Message() << "dark " << dark << " enabled " << c.state.enabled << " hovered "
                                      << c.state.hovered << " down " << c.state.down << " checked " << c.state.checked);
      EXPECT_EQ(style->textColor(&button), c.text);
      EXPECT_EQ(style->bgColor(&button), c.bg);
    }
  }
}

TEST(MButtonStylesTest, LinkStyleIsTransparentWithLinkColouredText) {
  auto palette = makePalette(false);
  auto host = makeHost(palette.get());
  MButton button(host.get());
  const MButtonStyleLink* style = MButtonStyleLink::global();
  // The background is not in the table because it is transparent in each of these states, even
  // when checked.
  const std::pair<ButtonState, QColor> cases[] = {
      {{}, palette->link()},
      {{true, true}, palette->link().lighter(150)},
      {{true, true, true, true}, Qt::white},
      {{false, true}, palette->text(5)},
  };
  for (const auto& [state, text] : cases) {
    applyState(&button, state);
    EXPECT_EQ(style->textColor(&button), text);
    EXPECT_EQ(style->bgColor(&button), QColor(Qt::transparent));
  }
}

TEST(MButtonStylesTest, SizesOfTheFlatStyles) {
  struct Case {
    const MButtonStyleBase* style;
    QSize icon;
    QMargins padding;
    double radius;
  };
  const Case cases[] = {
      {MButtonStyleLight::global(), QSize(16, 16), QMargins(4, 4, 4, 4), 6},
      {MButtonStyleBuddy::global(), QSize(18, 18), QMargins(1, 1, 1, 1), 18},
      {MButtonStyleButtonBar::global(), QSize(16, 16), QMargins(8, 2, 8, 2), 6},
      {MButtonStyleLightLarge::global(), QSize(22, 22), QMargins(6, 6, 6, 6), 6},
      {MButtonStyleLightSmall::global(), QSize(10, 10), QMargins(3, 3, 3, 3), 6},
      {MButtonStyleLink::global(), QSize(16, 16), QMargins(4, 4, 4, 4), 6},
      {MButtonStyleRound::global(), QSize(16, 16), QMargins(6, 6, 6, 6), 50},
      {MButtonStyleTitleBar::global(), QSize(24, 24), QMargins(4, 4, 4, 4), 0},
  };
  for (const Case& c : cases) {
    // Names the style class in a failure, since the rows have no label of their own.
    SCOPED_TRACE(c.style->metaObject()->className());
    EXPECT_EQ(c.style->iconSizeInDip(), c.icon);
    // The minimum is no larger than the icon itself, unlike the base style with its 48 by 28.
    EXPECT_EQ(c.style->minSizeInDip(), c.icon);
    EXPECT_EQ(c.style->paddingInDip(), c.padding);
    EXPECT_EQ(c.style->borderWidthInDip(), 0.0);
    EXPECT_EQ(c.style->borderRadiusInDip(), c.radius);
  }
}

TEST(MButtonStylesTest, LargeAndSmallStylesStepTheButtonsFont) {
  QWidget host;
  MButton button(&host);
  const double size = button.font().pointSizeF();
  // Only the direction of the step is checked, so the test does not depend on the platform's
  // default font size.
  EXPECT_GT(MButtonStyleLightLarge::global()->font(&button).pointSizeF(), size);
  EXPECT_LT(MButtonStyleLightSmall::global()->font(&button).pointSizeF(), size);
  EXPECT_EQ(MButtonStyleLight::global()->font(&button), button.font());
}

TEST(MButtonStylesTest, ARoundButtonIsACircle) {
  auto palette = makePalette(false);
  auto host = makeHost(palette.get());
  MButton button(host.get());
  button.setStyle(MButtonStyleRound::global());
  button.setCheckable(true);
  button.setChecked(true);  // filled with the accent colour
  // Half the side is 15, well below the style's radius of 50, so the radius has to be limited for
  // a circle to come out.
  button.resize(30, 30);
  const QImage image = paintedImage(&button);
  EXPECT_EQ(pixelAt(image, QPoint(15, 15)).rgb(), palette->accent().rgb());
  // About 19 pixels from the centre, beyond the radius of 15. The two points below are about 14
  // away, on the horizontal and vertical axes, and so inside.
  EXPECT_EQ(pixelAt(image, QPoint(1, 1)).alpha(), 0);  // outside the circle
  EXPECT_EQ(pixelAt(image, QPoint(1, 15)).rgb(), palette->accent().rgb());
  EXPECT_EQ(pixelAt(image, QPoint(15, 1)).rgb(), palette->accent().rgb());

  // The title bar style keeps square corners.
  button.setStyle(MButtonStyleTitleBar::global());
  // The button is still checked, so with a radius of 0 the accent fill reaches the very first
  // pixel.
  EXPECT_EQ(pixelAt(paintedImage(&button), QPoint(0, 0)).rgb(), palette->accent().rgb());
}

}  // namespace
