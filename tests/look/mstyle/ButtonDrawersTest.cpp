// Qt's check boxes, radio buttons and push buttons, also as the marks of checkable menu items.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>

#include "MStyleTestSupport.h"
#include "look/DpiInfo.h"

namespace {

using namespace mstyle_test;

// Adds helpers for button options and indicators to the shared style fixture. The indicator tests
// call the style directly with a hand-made state, so hover, focus or a disabled look need no real
// mouse, focus or window.
class ButtonDrawersTest : public StyleFixture {
 protected:
  QStyleOptionButton buttonOption(QWidget* button, QStyle::State state, const QRect& rect) {
    QStyleOptionButton option;
    // This has to come first: initFrom() also fills in the rectangle and the state from the
    // widget, and the assignments below replace them with the values under test.
    option.initFrom(button);
    option.rect = rect;
    option.state = state;
    option.text = QStringLiteral("Label");
    return option;
  }

  QImage drawIndicator(QStyle::PrimitiveElement element, QStyle::State state, const QWidget* widget,
                       const QSize& size = QSize(14, 14)) {
    QStyleOptionButton option;
    option.rect = QRect(QPoint(0, 0), size);
    option.state = state;
    // The option is not initialised from the widget; the widget is passed on separately, and the
    // tests use it to tell a plain button from a menu or a combo box.
    return drawn(size, [&](const QStyle* s, QPainter* p) { s->drawPrimitive(element, &option, p, widget); });
  }

  QColor base(QPalette::ColorGroup group = QPalette::Active) const {
    return m_palette->qpalette().color(group, QPalette::Base);
  }
};

TEST_F(ButtonDrawersTest, IndicatorIsCentredAtTheLeftAndTheLabelFollowsIt) {
  // The buttons are children of m_host, which deletes them, so the raw pointers here need no
  // cleanup.
  struct Kind {
    const char* name;
    QWidget* button;
    QStyle::ControlElement control;
  };
  const Kind kinds[] = {{"check box", new QCheckBox(m_host.get()), QStyle::CE_CheckBox},
                        {"radio button", new QRadioButton(m_host.get()), QStyle::CE_RadioButton}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const QStyleOptionButton option = buttonOption(kind.button, QStyle::State_Enabled, QRect(0, 0, 100, 30));
    const QImage image = drawn(QSize(100, 30), [&](const QStyle* s, QPainter* p) { s->drawControl(kind.control, &option, p, kind.button); });
    // The expected positions are computed from the button's own DPI, so the test does not depend
    // on the screen it runs on.
    const DpiInfo dpi(kind.button);
    const int side = dpi.dipToLogicalX(14);
    // With a side of 14 the box starts at row (30 - 14) / 2 = 8 and 8 rows remain below it. The
    // areas above and below must contain no ink, reported as -1, and the box must reach both its
    // first and its last column.
    const int top = (30 - side) / 2;
    EXPECT_EQ(firstInkColumn(image, Qt::transparent, QRect(0, 0, side, top)), -1);
    EXPECT_EQ(firstInkColumn(image, Qt::transparent, QRect(0, top, side, side)), 0);
    EXPECT_EQ(lastInkColumn(image, Qt::transparent, QRect(0, top, side, side)), side - 1);
    EXPECT_EQ(firstInkColumn(image, Qt::transparent, QRect(0, top + side, side, 30 - top - side)), -1);
    const int labelLeft = side + dpi.dipToLogicalX(4);
    const int firstLabelInk = firstInkColumn(image, Qt::transparent, QRect(side, 0, 100 - side, 30));
    EXPECT_GE(firstLabelInk, labelLeft);
    // A glyph may start a little to the right of its origin, so up to 2 pixels after the gap are
    // accepted, but none before it.
    EXPECT_LE(firstLabelInk, labelLeft + 2);
  }
}

TEST_F(ButtonDrawersTest, CheckBoxFillFrameAndMark) {
  auto* box = new QCheckBox(m_host.get());
  const QColor frame = m_palette->frame();
  struct Case {
    const char* name;
    QStyle::State state;
    QColor centre;
    QColor edge;
  };
  // Hovering replaces the fill with the translucent accent colour instead of laying it over the
  // base, while focus leaves the fill alone and changes only the frame. The expected edge is
  // therefore the frame colour blended over whatever fill applies.
  const Case cases[] = {
      {"plain", QStyle::State_Enabled | QStyle::State_Off, base(), over(base(), frame)},
      {"hovered", QStyle::State_Enabled | QStyle::State_Off | QStyle::State_MouseOver, m_palette->accentTranslucent(),
       over(m_palette->accentTranslucent(), frame)},
      {"focused", QStyle::State_Enabled | QStyle::State_Off | QStyle::State_HasFocus, base(),
       over(base(), m_palette->accentTranslucent())},
      // The hover tint is for enabled boxes only.
      {"hovered, disabled", QStyle::State_Off | QStyle::State_MouseOver, base(QPalette::Disabled),
       over(base(QPalette::Disabled), frame)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The indicator is drawn at 28 x 28, twice its usual side, which makes single pixels of the
    // frame and the middle easier to hit. Point (0, 3) lies on the left frame.
    const QImage image = drawIndicator(QStyle::PE_IndicatorCheckBox, c.state, box, QSize(28, 28));
    // The middle of the box, where a mark would be.
    EXPECT_TRUE(isNear(pixelAt(image, QPoint(13, 17)), c.centre)) << testing::PrintToString(pixelAt(image, QPoint(13, 17)));
    EXPECT_TRUE(isNear(pixelAt(image, QPoint(0, 3)), c.edge)) << testing::PrintToString(pixelAt(image, QPoint(0, 3)));
  }
  // The mark's canvas is enlarged by 28 / 16 = 1.75, so its point (6.5, 11.5) falls on pixel (11,
  // 20). The wider tolerance of 24 allows for the antialiased stroke.
  const QImage checked = drawIndicator(QStyle::PE_IndicatorCheckBox, QStyle::State_Enabled | QStyle::State_On, box, QSize(28, 28));
  // The mark's stroke passes (6.5, 11.5) of its 16 x 16 canvas.
  EXPECT_TRUE(isNear(pixelAt(checked, QPoint(11, 20)), over(base(), m_palette->text(0)), 24))
      << testing::PrintToString(pixelAt(checked, QPoint(11, 20)));
  const QImage partly =
      drawIndicator(QStyle::PE_IndicatorCheckBox, QStyle::State_Enabled | QStyle::State_NoChange, box, QSize(28, 28));
  // A partially checked box has no mark of its own: it must match the unchecked one pixel for
  // pixel.
  EXPECT_EQ(partly, drawIndicator(QStyle::PE_IndicatorCheckBox, QStyle::State_Enabled | QStyle::State_Off, box, QSize(28, 28)));
}

TEST_F(ButtonDrawersTest, RadioButtonHoverTintShowsEvenWhenDisabled) {
  auto* radio = new QRadioButton(m_host.get());
  struct Case {
    const char* name;
    QStyle::State state;
    QColor centre;
  };
  // The radio button is filled with bg(0) and not with the palette's base colour, and its hover
  // tint is blended over that fill, unlike the check box. When checked, the dot covers the centre;
  // the disabled dot colour is translucent enough to need blending with the fill.
  const Case cases[] = {
      {"plain", QStyle::State_Enabled, m_palette->bg(0)},
      {"hovered", QStyle::State_Enabled | QStyle::State_MouseOver, over(m_palette->bg(0), m_palette->accentTranslucent())},
      {"hovered, disabled", QStyle::State_MouseOver, over(m_palette->bg(0), m_palette->accentTranslucent())},
      {"checked", QStyle::State_Enabled | QStyle::State_On, m_palette->text(0)},
      {"checked, disabled", QStyle::State_On, over(m_palette->bg(0), m_palette->text(2))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage image = drawIndicator(QStyle::PE_IndicatorRadioButton, c.state, radio, QSize(20, 20));
    EXPECT_TRUE(isNear(pixelAt(image, QPoint(10, 10)), c.centre)) << testing::PrintToString(pixelAt(image, QPoint(10, 10)));
    // The circle does not reach the corner of its rectangle, so nothing may be painted there.
    EXPECT_EQ(pixelAt(image, QPoint(0, 0)).alpha(), 0);
  }
}

TEST_F(ButtonDrawersTest, RadioCircleIsInsetByOnePhysicalPixel) {
  // The indicator is drawn without a widget below, so the colours come from the application-wide
  // palette and not from m_palette.
  const QColor fill = MPalette::global()->bg(0);
  for (const double ratio : {1.0, 2.0}) {
    SCOPED_TRACE(testing::Message() << "ratio " << ratio);
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 14, 14);
    option.state = QStyle::State_Enabled;
    const QImage image = paintedImage(
        QSize(14, 14), [&](QPainter* p) { style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, p, nullptr); }, ratio);
    // Pixels are read in physical coordinates, so the middle column is 7 at ratio 1 and 14 at
    // ratio 2, while the rows 0 and 2 stay the same at both ratios. An inset measured in logical
    // units would move the edge at ratio 2.
    const int middle = int(7 * ratio);
    // The outline straddles the circle's edge one physical pixel inside the rectangle; the fill
    // starts right after it.
    EXPECT_GT(image.pixelColor(middle, 0).alpha(), 0);
    EXPECT_LT(image.pixelColor(middle, 0).alpha(), 200);
    EXPECT_TRUE(isNear(image.pixelColor(middle, 2), fill, 6)) << testing::PrintToString(image.pixelColor(middle, 2));
  }
}

TEST_F(ButtonDrawersTest, InsideAMenuOnlyTheMarkOrDotIsDrawn) {
  QMenu menu;
  // The menu is not a child of m_host, so the palette is set on it directly.
  m_palette->setInstanceOn(&menu);
  const QColor highlightedText = m_palette->qpalette().color(QPalette::HighlightedText);
  struct Case {
    const char* name;
    QStyle::PrimitiveElement element;
    QStyle::State state;
    QColor mark;
  };
  // Selection switches the mark to the highlighted text colour, and a missing enabled state
  // switches it to text(2), the same choice as for a disabled menu label.
  const Case cases[] = {
      {"check", QStyle::PE_IndicatorCheckBox, QStyle::State_Enabled | QStyle::State_On, m_palette->text(0)},
      {"check, selected", QStyle::PE_IndicatorCheckBox, QStyle::State_Enabled | QStyle::State_On | QStyle::State_Selected,
       highlightedText},
      {"check, disabled", QStyle::PE_IndicatorCheckBox, QStyle::State_On, m_palette->text(2)},
      {"dot", QStyle::PE_IndicatorRadioButton, QStyle::State_Enabled | QStyle::State_On, m_palette->text(0)},
      {"dot, selected", QStyle::PE_IndicatorRadioButton, QStyle::State_Enabled | QStyle::State_On | QStyle::State_Selected,
       highlightedText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The hover state is added to every case to show that it has no effect inside a menu. The
    // corner and the left edge must stay transparent, as the box, the circle and the tint are left
    // out there.
    const QImage image = drawIndicator(c.element, c.state | QStyle::State_MouseOver, &menu, QSize(24, 24));
    EXPECT_EQ(pixelAt(image, QPoint(0, 0)).alpha(), 0);
    EXPECT_EQ(pixelAt(image, QPoint(1, 12)).alpha(), 0);
    // The mark is thin and antialiased, so its strongest pixel is compared instead of one at a
    // fixed position.
    EXPECT_TRUE(isNear(strongestPixel(image), c.mark, 4)) << testing::PrintToString(strongestPixel(image));
  }
  // With neither box nor circle, an unchecked item has nothing left to draw.
  EXPECT_TRUE(isBlank(drawIndicator(QStyle::PE_IndicatorCheckBox, QStyle::State_Enabled | QStyle::State_Off, &menu)));
  EXPECT_TRUE(isBlank(drawIndicator(QStyle::PE_IndicatorRadioButton, QStyle::State_Enabled | QStyle::State_Off, &menu)));
  // The rows of a combo box's menu-like list pass the combo box itself.
  QComboBox combo;
  m_palette->setInstanceOn(&combo);
  EXPECT_TRUE(isBlank(drawIndicator(QStyle::PE_IndicatorCheckBox, QStyle::State_Enabled | QStyle::State_Off, &combo)));
  const QImage current = drawIndicator(QStyle::PE_IndicatorCheckBox, QStyle::State_Enabled | QStyle::State_On, &combo);
  EXPECT_EQ(pixelAt(current, QPoint(0, 0)).alpha(), 0);
  EXPECT_TRUE(isNear(strongestPixel(current), m_palette->text(0), 4)) << testing::PrintToString(strongestPixel(current));
}

TEST_F(ButtonDrawersTest, DisabledLabelIsGreyEvenInTheActiveWindow) {
  auto* box = new QCheckBox(m_host.get());
  const DpiInfo dpi(box);
  // The label area begins after the indicator and its gap, 14 + 4 = 18 dips, so the strongest
  // pixel found in it belongs to the text and not to the frame of the box.
  const QRect label(dpi.dipToLogicalX(18), 0, 100 - dpi.dipToLogicalX(18), 30);
  const auto labelColour = [&](QStyle::State state) {
    const QStyleOptionButton option = buttonOption(box, state, QRect(0, 0, 100, 30));
    const QImage image = drawn(QSize(100, 30), [&](const QStyle* s, QPainter* p) { s->drawControl(QStyle::CE_CheckBox, &option, p, box); });
    return strongestPixel(image, label);
  };
  const QPalette& colors = m_palette->qpalette();
  EXPECT_TRUE(isNear(labelColour(QStyle::State_Enabled | QStyle::State_Active),
                     colors.color(QPalette::Active, QPalette::WindowText), 4));
  // The state still says that the window is active but lacks the enabled flag. The disabled colour
  // group must win, otherwise a disabled label would look usable in the active window.
  EXPECT_TRUE(isNear(labelColour(QStyle::State_Active), colors.color(QPalette::Disabled, QPalette::WindowText), 4))
      << testing::PrintToString(labelColour(QStyle::State_Active));
}

TEST_F(ButtonDrawersTest, PushButtonIsThePlatformsDrawnWithAntialiasing) {
  // The factory hands over ownership of the style it creates, so the reference style is held by a
  // smart pointer.
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  auto* button = new QPushButton(QStringLiteral("Push"), m_host.get());
  button->resize(90, 28);
  QStyleOptionButton option;
  option.initFrom(button);
  option.rect = button->rect();
  option.text = button->text();
  bool hintLeaked = false;
  const QImage viaStyle = drawn(button->size(), [&](const QStyle* s, QPainter* p) {
    s->drawControl(QStyle::CE_PushButton, &option, p, button);
    // The hint is read from the same painter straight after the call. The style must restore it,
    // or later drawing with that painter would be antialiased too.
    hintLeaked = p->testRenderHint(QPainter::Antialiasing);
  });
  const QImage platform = paintedImage(button->size(), [&](QPainter* p) {
    // The reference is the platform style painted with antialiasing switched on by hand. Both
    // images use the same option and button, so they must be identical and not merely similar.
    p->setRenderHint(QPainter::Antialiasing);
    fusion->drawControl(QStyle::CE_PushButton, &option, p, button);
  });
  EXPECT_EQ(viaStyle, platform);
  EXPECT_FALSE(hintLeaked);
}

}  // namespace
