// Line edits, combo boxes, spin boxes, group boxes and the frame they share.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QStyleOption>

#include "MStyleTestSupport.h"
#include "look/DpiInfo.h"

namespace {

using namespace mstyle_test;

// Paints line edits, combo boxes, spin boxes and group boxes through the style and compares
// sampled pixels with colours worked out from the fixture's palette. An option is filled from a
// real widget parented to m_host, adjusted for the case, and handed to drawn(), which supplies the
// style and a painter. Blended or antialiased pixels are compared through isNear(), plain opaque
// fills exactly. The combo box and spin box fixtures derive from this one, so base() is the common
// reference for an untouched field.
class FieldDrawersTest : public StyleFixture {
 protected:
  // The extra flags are OR-ed onto what initFrom() read from the widget, so a case can add a state
  // but cannot take away one the widget already has.
  QStyleOptionFrame lineEditOption(QLineEdit* edit, QStyle::State extra, int lineWidth = 1) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = lineWidth;
    option.state |= extra;
    return option;
  }

  QImage drawLineEdit(QLineEdit* edit, const QStyleOptionFrame& option) {
    return drawn(edit->size(), [&](const QStyle* s, QPainter* p) { s->drawPrimitive(QStyle::PE_PanelLineEdit, &option, p, edit); });
  }

  // Reads the Active group whatever state the host window is in; a case that expects the disabled
  // fill has to look it up itself.
  QColor base() const { return m_palette->qpalette().color(QPalette::Active, QPalette::Base); }
};

TEST_F(FieldDrawersTest, LineEditFrameShowsTheFocusOfEditableFieldsOnly) {
  auto* edit = new QLineEdit(m_host.get());
  edit->resize(100, 24);
  struct Case {
    const char* name;
    QStyle::State state;
    int lineWidth;
    QColor edge;
  };
  // The frame colours are laid over the fill with over(), since the line is painted on top of the
  // field. The last case keeps the focus flag but has line width 0, which shows that focus alone
  // brings no frame back.
  const Case cases[] = {
      {"unfocused", QStyle::State_None, 1, over(base(), m_palette->frame())},
      {"focused", QStyle::State_HasFocus, 1, over(base(), m_palette->accentTranslucent())},
      {"focused read-only", QStyle::State_HasFocus | QStyle::State_ReadOnly, 1, over(base(), m_palette->frame())},
      {"frameless", QStyle::State_HasFocus, 0, base()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage image = drawLineEdit(edit, lineEditOption(edit, c.state, c.lineWidth));
    EXPECT_TRUE(isNear(pixelAt(image, QPoint(50, 12)), base())) << testing::PrintToString(pixelAt(image, QPoint(50, 12)));
    // The middle of each side: a 100 x 24 field ends at column 99 and row 23. Mid-side points stay
    // clear of the corners.
    for (const QPoint edge : {QPoint(0, 12), QPoint(99, 12), QPoint(50, 0), QPoint(50, 23)}) {
      EXPECT_TRUE(isNear(pixelAt(image, edge), c.edge)) << testing::PrintToString(edge) << ' '
                                                        << testing::PrintToString(pixelAt(image, edge));
    }
  }
}

TEST_F(FieldDrawersTest, LineEditFillsWithItsOwnPalette) {
  auto* edit = new QLineEdit(m_host.get());
  edit->resize(100, 24);
  // Without a frame the outermost pixels belong to the fill, so the edge samples below can be
  // compared exactly.
  edit->setFrame(false);
  QPalette own = edit->palette();
  // Set on the edit alone, with a colour of its own, so a fill taken from the shared palette would
  // show up as a mismatch.
  own.setColor(QPalette::Base, QColor(0x224466));
  edit->setPalette(own);
  const QImage image = paintedImage(edit);
  EXPECT_EQ(pixelAt(image, QPoint(0, 12)), QColor(0x224466));
  EXPECT_EQ(pixelAt(image, QPoint(99, 23)), QColor(0x224466));
}

class ComboBoxDrawerTest : public FieldDrawersTest {
 protected:
  QStyleOptionComboBox comboOption(QComboBox* combo, QStyle::State state) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = combo->rect();
    // Assigned, not OR-ed as for line edits: whatever initFrom() found is dropped. That is how a
    // case can describe a disabled field while the combo box itself stays enabled.
    option.state = state;
    option.subControls = QStyle::SC_All;
    option.frame = true;
    return option;
  }
};

TEST_F(ComboBoxDrawerTest, HoverTintsEnabledFieldsOnly) {
  auto* combo = new QComboBox(m_host.get());
  combo->resize(120, 24);
  const QColor disabledBase = m_palette->qpalette().color(QPalette::Disabled, QPalette::Base);
  struct Case {
    QStyle::State state;
    QColor fill;
  };
  // The hover colour is expected as it stands, not composited over base(). The third case has the
  // pointer over a field without State_Enabled and must get the plain disabled fill.
  const Case cases[] = {
      {QStyle::State_Enabled, base()},
      {QStyle::State_Enabled | QStyle::State_MouseOver, m_palette->accentTranslucent()},
      {QStyle::State_MouseOver, disabledBase},
  };
  for (const Case& c : cases) {
    const QStyleOptionComboBox option = comboOption(combo, c.state);
    const QImage image = drawn(combo->size(), [&](const QStyle* s, QPainter* p) { s->drawComplexControl(QStyle::CC_ComboBox, &option, p, combo); });
    EXPECT_TRUE(isNear(pixelAt(image, QPoint(10, 12)), c.fill)) << testing::PrintToString(pixelAt(image, QPoint(10, 12)));
  }
}

TEST_F(ComboBoxDrawerTest, ArrowIsADownwardTriangleCentredInItsPlace) {
  auto* combo = new QComboBox(m_host.get());
  combo->resize(120, 24);
  const QStyleOptionComboBox option = comboOption(combo, QStyle::State_Enabled);
  const QImage image = drawn(combo->size(), [&](const QStyle* s, QPainter* p) { s->drawComplexControl(QStyle::CC_ComboBox, &option, p, combo); });
  // The arrow's place comes from the base style, so the drawing is measured against geometry that
  // the drawer did not supply.
  const QRect arrow = style()->baseStyle()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
  const QSize size = DpiInfo(combo).dipToLogical(QSize(8, 8));
  // The arrow's box is centred with integer division: an 8 high arrow in a place 20 high starts 6
  // rows down.
  const int top = arrow.top() + (arrow.height() - size.height()) / 2;
  const int left = arrow.left() + (arrow.width() - size.width()) / 2;
  // Measured on the arrow's ink against the field's fill.
  const auto inkWidth = [&](int y) {
    // Scans one row across the arrow's place. A negative first column means the row has no ink and
    // counts as width 0; otherwise both ends are included, so ink from column 103 to 110 is 8
    // wide.
    const QRect row(arrow.left(), y, arrow.width(), 1);
    const int first = firstInkColumn(image, base(), row);
    return first < 0 ? 0 : lastInkColumn(image, base(), row) - first + 1;
  };
  // Antialiased edges: a pixel or two thinner than the geometry.
  EXPECT_GE(inkWidth(top + 1), size.width() - 4);
  // Near the tip only a few pixels may remain. For an 8 high arrow this is row top + 6, the last
  // but one.
  EXPECT_LE(inkWidth(top + size.height() - 2), 3);
  EXPECT_EQ(inkWidth(top + size.height() + 2), 0);
  const int firstInk = firstInkColumn(image, base(), QRect(arrow.left(), top + 1, arrow.width(), 1));
  // Inked columns may start up to two pixels inside the box, because a slanted antialiased edge
  // leaves its outermost pixels faint.
  EXPECT_GE(firstInk, left);
  EXPECT_LE(firstInk, left + 2);
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(left + size.width() / 2, top + 2)), over(base(), m_palette->text(2)), 6));
}

TEST_F(ComboBoxDrawerTest, LabelIsDrawnWithoutFocusDecoration) {
  auto* combo = new QComboBox(m_host.get());
  combo->addItem(QStringLiteral("Item"));
  combo->resize(120, 24);
  QStyleOptionComboBox option = comboOption(combo, QStyle::State_Enabled);
  // initFrom() fills just the general fields, so the item's text has to be put into the option by
  // hand.
  option.currentText = QStringLiteral("Item");
  // Captures the option by reference, so the second call draws with the focus flag added in
  // between.
  const auto label = [&] {
    return drawn(combo->size(), [&](const QStyle* s, QPainter* p) { s->drawControl(QStyle::CE_ComboBoxLabel, &option, p, combo); });
  };
  const QImage plain = label();
  // Two blank pictures would also be equal, so the comparison below means something only if the
  // label drew its text.
  EXPECT_FALSE(isBlank(plain));
  option.state |= QStyle::State_HasFocus;
  EXPECT_EQ(label(), plain);
}

class SpinBoxDrawerTest : public FieldDrawersTest {
 protected:
  QStyleOptionSpinBox spinOption(QSpinBox* spin, QAbstractSpinBox::ButtonSymbols symbols) {
    QStyleOptionSpinBox option;
    option.initFrom(spin);
    option.rect = spin->rect();
    option.frame = true;
    option.buttonSymbols = symbols;
    option.subControls = QStyle::SC_All;
    // Both directions are allowed, so neither button is presented as unavailable; a fresh option
    // allows no step at all.
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    return option;
  }

  QImage drawSpin(QSpinBox* spin, const QStyleOptionSpinBox& option) {
    return drawn(spin->size(), [&](const QStyle* s, QPainter* p) { s->drawComplexControl(QStyle::CC_SpinBox, &option, p, spin); });
  }

  // Asks the base style, so the tests look for separator and triangles at places found
  // independently of the drawing.
  QRect buttonRect(QSpinBox* spin, const QStyleOptionSpinBox& option, QStyle::SubControl button) {
    return style()->baseStyle()->subControlRect(QStyle::CC_SpinBox, &option, button, spin);
  }
};

TEST_F(SpinBoxDrawerTest, ButtonsSitBehindASeparatorLine) {
  auto* spin = new QSpinBox(m_host.get());
  spin->resize(80, 26);
  const QStyleOptionSpinBox arrows = spinOption(spin, QAbstractSpinBox::UpDownArrows);
  const QRect up = buttonRect(spin, arrows, QStyle::SC_SpinBoxUp);
  const QRect down = buttonRect(spin, arrows, QStyle::SC_SpinBoxDown);
  const QColor line = over(base(), m_palette->frame());
  const QImage withButtons = drawSpin(spin, arrows);
  EXPECT_TRUE(isNear(pixelAt(withButtons, QPoint(up.left(), 13)), line)) << testing::PrintToString(pixelAt(withButtons, QPoint(up.left(), 13)));
  // Each button's triangle in the text colour: pointing up in the upper one, down in the lower one.
  const auto rowInk = [&](const QImage& image, int y, const QRect& in) {
    // Leaves out one column at each side. The left one holds the separator line, which would
    // otherwise count as ink in every row.
    const QRect row(in.left() + 1, y, in.width() - 2, 1);
    const int first = firstInkColumn(image, base(), row);
    return first < 0 ? 0 : lastInkColumn(image, base(), row) - first + 1;
  };
  const QSize arrow = DpiInfo(spin).dipToLogical(QSize(7, 4));
  // The triangle's box is centred in its button. Comparing its first and last rows gives the
  // direction: ink that widens downwards points up, ink that narrows points down.
  const int upTop = up.top() + (up.height() - arrow.height()) / 2;
  EXPECT_LT(rowInk(withButtons, upTop, up), rowInk(withButtons, upTop + arrow.height() - 1, up));
  const int downTop = down.top() + (down.height() - arrow.height()) / 2;
  EXPECT_GT(rowInk(withButtons, downTop, down), rowInk(withButtons, downTop + arrow.height() - 1, down));

  const QImage plusMinus = drawSpin(spin, spinOption(spin, QAbstractSpinBox::PlusMinus));
  EXPECT_TRUE(isNear(pixelAt(plusMinus, QPoint(up.left(), 13)), line));
  EXPECT_NE(plusMinus, withButtons);

  // Reuses the rectangle measured with arrows: where the separator and the upper button were,
  // there must now be plain fill, while the outer frame at column 0 stays.
  const QImage noButtons = drawSpin(spin, spinOption(spin, QAbstractSpinBox::NoButtons));
  EXPECT_TRUE(isNear(pixelAt(noButtons, QPoint(up.left(), 13)), base()));
  EXPECT_TRUE(isNear(pixelAt(noButtons, QPoint(up.center().x(), up.center().y())), base()));
  EXPECT_TRUE(isNear(pixelAt(noButtons, QPoint(0, 13)), line));
}

TEST_F(SpinBoxDrawerTest, OnlyTheButtonUnderThePointerIsTinted) {
  auto* spin = new QSpinBox(m_host.get());
  spin->resize(80, 26);
  const QStyleOptionSpinBox option = spinOption(spin, QAbstractSpinBox::UpDownArrows);
  const QRect up = buttonRect(spin, option, QStyle::SC_SpinBoxUp);
  const QRect down = buttonRect(spin, option, QStyle::SC_SpinBoxDown);
  const QPoint before = QCursor::pos();
  // The option names no active sub-control, so which button is hovered has to follow from the real
  // pointer position.
  QCursor::setPos(spin->mapToGlobal(up.center()));
  // Some platforms ignore setPos(). Reading the position back tells that apart from a button that
  // was not tinted.
  if (spin->mapFromGlobal(QCursor::pos()) != up.center()) GTEST_SKIP() << "the platform does not move the pointer";
  const QImage image = drawSpin(spin, option);
  QCursor::setPos(before);
  // Two columns in from the button's left edge and one row from its outer edge, clear of both the
  // separator and the centred triangle.
  EXPECT_TRUE(isNear(pixelAt(image, up.topLeft() + QPoint(2, 1)), over(base(), m_palette->accentTranslucent())))
      << testing::PrintToString(pixelAt(image, up.topLeft() + QPoint(2, 1)));
  EXPECT_TRUE(isNear(pixelAt(image, down.bottomLeft() + QPoint(2, -1)), base()));
}

TEST_F(FieldDrawersTest, GroupBoxTitleTakesThePaletteTextColour) {
  auto* group = new QGroupBox(QStringLiteral("Title"), m_host.get());
  group->resize(150, 60);
  // The group box was not moved, so it sits at the host's origin and this strip holds its title in
  // the host picture as well.
  const QRect title(0, 0, 150, group->fontMetrics().height() + 2);
  const QImage enabled = paintedImage(m_host.get(), true);
  // The darkest pixel stands for the core of a letter's stroke; antialiased edges are mixed with
  // the background, hence the wide tolerance.
  EXPECT_TRUE(isNear(darkestPixel(enabled, title), m_palette->qpalette().color(QPalette::Active, QPalette::Text), 40))
      << testing::PrintToString(darkestPixel(enabled, title));
  group->setEnabled(false);
  const QImage disabled = paintedImage(m_host.get(), true);
  EXPECT_TRUE(isNear(darkestPixel(disabled, title), m_palette->qpalette().color(QPalette::Disabled, QPalette::Text), 24))
      << testing::PrintToString(darkestPixel(disabled, title));
}

TEST_F(FieldDrawersTest, GroupBoxFrameIsTheSharedFrame) {
  QStyleOption option;
  // Covers columns 10 to 69 and rows 10 to 49, with a margin inside the 80 x 60 picture. The
  // samples hit the left, right and bottom lines; column 9 and the middle must stay transparent,
  // so the frame neither spills out nor fills its inside. With nothing beneath it, the frame
  // colour is expected without over().
  option.rect = QRect(10, 10, 60, 40);
  option.state = QStyle::State_Enabled;
  const QImage image = drawn(QSize(80, 60), [&](const QStyle* s, QPainter* p) { s->drawPrimitive(QStyle::PE_FrameGroupBox, &option, p, m_host.get()); });
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(10, 30)), m_palette->frame()));
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(69, 30)), m_palette->frame()));
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(40, 49)), m_palette->frame()));
  EXPECT_EQ(pixelAt(image, QPoint(9, 30)).alpha(), 0);
  EXPECT_EQ(pixelAt(image, QPoint(40, 30)).alpha(), 0);
}

}  // namespace
