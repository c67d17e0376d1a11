// The style as a whole: installation, the routing of elements to drawers, and the metrics, hints,
// sizes, rectangles, arrows and icons it answers itself.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>

#include <memory>
#include <typeindex>

#include "MStyleTestSupport.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/HslFilter.h"
#include "look/mstyle/MStyle.h"
#include "look/mstyle/impl/ButtonDrawers.h"
#include "look/mstyle/impl/FieldDrawers.h"
#include "look/mstyle/impl/MStyleImpl.h"
#include "look/mstyle/impl/MenuDrawers.h"
#include "look/mstyle/impl/Resources.h"
#include "look/mstyle/impl/SliderDrawer.h"
#include "look/mstyle/impl/ViewDrawers.h"

namespace {

using namespace mstyle_test;
using mstyle_impl::MStyleImpl;

// Checks the installed style from the outside and, through impl(), its table of drawers. Each
// fixture test gets its own ScopedMStyle, so the style is installed for that test alone;
// installation and resources have separate tests that need no fixture. Expected values come from
// two sources: what the style answers itself is computed in dips and converted with DpiInfo, and
// what it leaves to the platform is compared with a separate Fusion instance. Calls without a
// widget count at 72 DPI, where a dip is a pixel, so those expectations are plain numbers.
class MStyleTest : public ::testing::Test {
 protected:
  MStyle* style() const { return m_scope.style(); }
  // An unchecked downcast: it holds as long as the object that ScopedMStyle installs really is an
  // MStyleImpl.
  const MStyleImpl* impl() const { return static_cast<const MStyleImpl*>(m_scope.style()); }

  ScopedMStyle m_scope;
};

TEST(MStyleInstallTest, WrapsFusionAndTheProgramGetsItsStyleBack) {
  QStyle* before = QApplication::style();
  // Becomes null when the style is deleted, so the test can see its end without touching a dead
  // object.
  QPointer<QStyle> installed;
  {
    ScopedMStyle scope;
    installed = scope.style();
    EXPECT_EQ(QApplication::style(), scope.style());
    ASSERT_NE(scope.style()->baseStyle(), nullptr);
    EXPECT_EQ(scope.style()->baseStyle()->name().toLower(), QStringLiteral("fusion"));
    // The platform style answers to the proxy, so its nested calls come back through it.
    EXPECT_EQ(scope.style()->baseStyle()->proxy(), scope.style());
    // A widget created without a style of its own takes the application's, which must be the new
    // one.
    EXPECT_EQ(QLineEdit().style(), scope.style());
  }
  // Leaving the scope deletes the installed style and brings the former one back as the same
  // object.
  EXPECT_TRUE(installed.isNull());
  EXPECT_EQ(QApplication::style(), before);
  // QApplication deletes a replaced style that is its child, so the former style has to survive
  // the exchange and then belong to the application again.
  EXPECT_EQ(before->parent(), qApp);
}

TEST(MStyleInstallTest, TheStyleOwnsItsBaseStyle) {
  // Held by a guarded pointer, not an owning one: createInstance() passes the style on, and the
  // pointer must turn null once the wrapper is destroyed.
  QPointer<QStyle> base = QStyleFactory::create(QStringLiteral("Fusion"));
  {
    std::unique_ptr<MStyle> style(MStyle::createInstance(base));
    EXPECT_EQ(style->baseStyle(), base.data());
  }
  EXPECT_TRUE(base.isNull());
}

// Qt numbers complex controls, control elements and primitives separately, so the same integer can
// occur in all three. The kind says which enumeration a Routing's element belongs to.
enum class ElementKind { Complex, Control, Primitive };

struct Routing {
  ElementKind kind;
  int element;
  std::type_index drawer;
};

// Casts the number back to its enumeration and asks the lookup for that kind. The result is null
// if no drawer claims the element.
const mstyle_impl::StyleDrawer* findDrawer(const mstyle_impl::StyleDrawers& drawers, ElementKind kind, int element) {
  switch (kind) {
    case ElementKind::Complex:
      return drawers.findWhoCanDrawComplexControl(QStyle::ComplexControl(element));
    case ElementKind::Control:
      return drawers.findWhoCanDrawControl(QStyle::ControlElement(element));
    case ElementKind::Primitive:
      return drawers.findWhoCanDrawPrimitive(QStyle::PrimitiveElement(element));
  }
  return nullptr;
}

TEST_F(MStyleTest, EachClaimedElementGoesToItsDrawer) {
  using namespace mstyle_impl;
  const ElementKind cc = ElementKind::Complex;
  const ElementKind ce = ElementKind::Control;
  const ElementKind pe = ElementKind::Primitive;
  // Several elements may share a drawer, such as a combo box and its label. std::type_index is
  // used because it can be stored and copied, unlike std::type_info.
  const Routing routes[] = {
      {cc, QStyle::CC_ComboBox, typeid(ComboBoxDrawer)},
      {ce, QStyle::CE_ComboBoxLabel, typeid(ComboBoxDrawer)},
      {cc, QStyle::CC_GroupBox, typeid(GroupBoxDrawer)},
      {pe, QStyle::PE_FrameGroupBox, typeid(GroupBoxDrawer)},
      {cc, QStyle::CC_SpinBox, typeid(SpinBoxDrawer)},
      {pe, QStyle::PE_IndicatorSpinUp, typeid(SpinBoxDrawer)},
      {pe, QStyle::PE_IndicatorSpinDown, typeid(SpinBoxDrawer)},
      {ce, QStyle::CE_RadioButton, typeid(RadioButtonDrawer)},
      {pe, QStyle::PE_IndicatorRadioButton, typeid(RadioButtonDrawer)},
      {pe, QStyle::PE_PanelLineEdit, typeid(LineEditDrawer)},
      {pe, QStyle::PE_FrameLineEdit, typeid(LineEditDrawer)},
      {ce, QStyle::CE_PushButton, typeid(PushButtonDrawer)},
      {ce, QStyle::CE_CheckBox, typeid(CheckBoxDrawer)},
      {pe, QStyle::PE_IndicatorCheckBox, typeid(CheckBoxDrawer)},
      {ce, QStyle::CE_HeaderEmptyArea, typeid(HeaderDrawer)},
      {ce, QStyle::CE_MenuBarItem, typeid(MenuBarDrawer)},
      {ce, QStyle::CE_MenuBarEmptyArea, typeid(MenuBarDrawer)},
      {ce, QStyle::CE_MenuItem, typeid(MenuDrawer)},
      {ce, QStyle::CE_MenuEmptyArea, typeid(MenuDrawer)},
      {pe, QStyle::PE_PanelMenu, typeid(MenuDrawer)},
      {pe, QStyle::PE_FrameMenu, typeid(MenuDrawer)},
      {cc, QStyle::CC_Slider, typeid(SliderDrawer)},
      {pe, QStyle::PE_IndicatorItemViewItemCheck, typeid(ViewItemDrawer)},
      {pe, QStyle::PE_PanelItemViewItem, typeid(ViewItemDrawer)},
      {pe, QStyle::PE_Frame, typeid(FrameDrawer)},
      {ce, QStyle::CE_TabBarTab, typeid(TabBarDrawer)},
      {ce, QStyle::CE_TabBarTabLabel, typeid(TabBarDrawer)},
      {pe, QStyle::PE_FrameTabBarBase, typeid(TabBarDrawer)},
      {pe, QStyle::PE_FrameTabWidget, typeid(TabWidgetDrawer)},
  };
  const StyleDrawers& drawers = impl()->drawers();
  for (const Routing& route : routes) {
    SCOPED_TRACE(testing::Message() << "element " << route.element << " for " << route.drawer.name());
    const StyleDrawer* drawer = findDrawer(drawers, route.kind, route.element);
    // Has to stop the test: typeid on a dereferenced null pointer throws.
    ASSERT_NE(drawer, nullptr);
    // typeid of the dereferenced pointer gives the dynamic type, so exactly the listed class must
    // answer; a subclass would not match.
    EXPECT_EQ(std::type_index(typeid(*drawer)), route.drawer);
    // Nested requests of a drawer come back through the installed style.
    EXPECT_EQ(drawer->proxyStyle(), style());
  }
  // Left to the platform: what no drawer claims, including the arrows and the bevel the style
  // answers itself.
  EXPECT_EQ(drawers.findWhoCanDrawComplexControl(QStyle::CC_ScrollBar), nullptr);
  EXPECT_EQ(drawers.findWhoCanDrawControl(QStyle::CE_PushButtonLabel), nullptr);
  EXPECT_EQ(drawers.findWhoCanDrawControl(QStyle::CE_CheckBoxLabel), nullptr);
  EXPECT_EQ(drawers.findWhoCanDrawPrimitive(QStyle::PE_IndicatorArrowDown), nullptr);
  EXPECT_EQ(drawers.findWhoCanDrawPrimitive(QStyle::PE_PanelButtonBevel), nullptr);
  EXPECT_EQ(drawers.findWhoCanDrawPrimitive(QStyle::PE_IndicatorSpinPlus), nullptr);
}

TEST_F(MStyleTest, UnclaimedElementsLookAsThePlatformDrawsThem) {
  // A bare Fusion, not the one wrapped by the installed style, to serve as an independent
  // reference.
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  QScrollBar bar(Qt::Horizontal);
  bar.resize(120, 16);
  bar.setRange(0, 10);
  bar.setValue(4);
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.orientation = Qt::Horizontal;
  option.minimum = 0;
  option.maximum = 10;
  option.sliderPosition = option.sliderValue = 4;
  option.pageStep = 2;
  option.subControls = QStyle::SC_All;
  // Both styles get the same option and the same widget, so a difference can come just from the
  // drawing. The wrapped Fusion sends its nested calls through the proxy and the bare one to
  // itself, so the nested elements are compared as well.
  const auto draw = [&](const QStyle* drawing) {
    return paintedImage(bar.size(), [&](QPainter* p) { drawing->drawComplexControl(QStyle::CC_ScrollBar, &option, p, &bar); });
  };
  EXPECT_EQ(draw(style()), draw(fusion.get()));
}

TEST_F(MStyleTest, SliderMetricsFollowTheSizeAttributes) {
  QSlider plain;
  QSlider small;
  small.setAttribute(Qt::WA_MacSmallSize);
  QSlider mini;
  // Carries both size attributes, to settle which of them takes precedence.
  mini.setAttribute(Qt::WA_MacMiniSize);
  mini.setAttribute(Qt::WA_MacSmallSize);
  const DpiInfo dpi(&plain);
  struct Case {
    QStyle::PixelMetric metric;
    const QWidget* widget;
    int expected;
  };
  // Widgets get the dip value at their density, a null widget the same number unscaled: the handle
  // is 21 dip, 17 when small, 14 when mini. PM_SliderSpaceAvailable is asked here without an
  // option, so there is no width to work from, and 4 dip is the answer.
  const Case cases[] = {
      {QStyle::PM_SliderThickness, &plain, dpi.dipToLogicalX(4)},
      {QStyle::PM_SliderThickness, &mini, dpi.dipToLogicalX(3)},
      {QStyle::PM_SliderThickness, nullptr, 4},
      {QStyle::PM_SliderControlThickness, &plain, dpi.dipToLogicalX(21)},
      {QStyle::PM_SliderControlThickness, &small, dpi.dipToLogicalX(17)},
      // The mini size wins over the small one.
      {QStyle::PM_SliderControlThickness, &mini, dpi.dipToLogicalX(14)},
      {QStyle::PM_SliderControlThickness, nullptr, 21},
      {QStyle::PM_SliderLength, &plain, dpi.dipToLogicalX(32)},
      {QStyle::PM_SliderLength, nullptr, 32},
      {QStyle::PM_SliderTickmarkOffset, &plain, 0},
      {QStyle::PM_SliderSpaceAvailable, &plain, dpi.dipToLogicalX(4)},
      {QStyle::PM_SubMenuOverlap, &plain, dpi.dipToLogicalX(2)},
      {QStyle::PM_SubMenuOverlap, nullptr, 2},
      // Room for the menu's frame, which Fusion does not leave.
      {QStyle::PM_MenuPanelWidth, &plain, dpi.dipToLogicalX(1)},
      {QStyle::PM_MenuPanelWidth, nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "metric " << c.metric << (c.widget ? "" : " without a widget"));
    EXPECT_EQ(style()->pixelMetric(c.metric, nullptr, c.widget), c.expected);
  }
  // Other metrics are the platform's.
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  EXPECT_EQ(style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &plain),
            fusion->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &plain));
}

TEST_F(MStyleTest, SpaceAvailableIsTheWidthLessTheHandle) {
  QSlider slider(Qt::Horizontal);
  const DpiInfo dpi(&slider);
  QStyleOptionSlider option;
  option.orientation = Qt::Horizontal;
  option.rect = QRect(0, 0, dpi.dipToLogicalX(200), 30);
  option.tickPosition = QSlider::NoTicks;
  // The subtraction is done in dips and converted once, in the same order as expected of the
  // style, so rounding at odd densities does not get in the way. At one pixel per dip this is 200
  // - 21 = 179.
  const int width = dpi.logicalToDipX(option.rect.width());
  const int handle = dpi.logicalToDipX(style()->pixelMetric(QStyle::PM_SliderControlThickness, &option, &slider));
  EXPECT_EQ(style()->pixelMetric(QStyle::PM_SliderSpaceAvailable, &option, &slider), dpi.dipToLogicalX(width - handle));
  option.tickPosition = QSlider::TicksBelow;
  // With tick marks the handle is 9 dip wide instead of 21, which leaves 191 of 200 dip.
  EXPECT_EQ(style()->pixelMetric(QStyle::PM_SliderSpaceAvailable, &option, &slider), dpi.dipToLogicalX(width - 9));
  slider.setAttribute(Qt::WA_MacMiniSize);
  // The ticks are still on, so this is the mini form of the narrow handle: 7 dip, leaving 193 of
  // 200.
  EXPECT_EQ(style()->pixelMetric(QStyle::PM_SliderSpaceAvailable, &option, &slider), dpi.dipToLogicalX(width - 7));
  // Without a widget: 72 DPI, so dips are pixels.
  option.rect = QRect(0, 0, 100, 30);
  option.tickPosition = QSlider::NoTicks;
  // 100 - 21 = 79: the full width less the handle without ticks.
  EXPECT_EQ(style()->pixelMetric(QStyle::PM_SliderSpaceAvailable, &option, nullptr), 79);
}

TEST_F(MStyleTest, SliderClicksAndTableGridLines) {
  // A left click moves the handle straight to the clicked point; a middle click moves it by a
  // page.
  EXPECT_EQ(style()->styleHint(QStyle::SH_Slider_AbsoluteSetButtons), int(Qt::LeftButton));
  EXPECT_EQ(style()->styleHint(QStyle::SH_Slider_PageSetButtons), int(Qt::MiddleButton));

  const auto dark = makePalette(true);
  // The dark palette sits on the host and not on the program, so its grid colour tells the table's
  // palette from the global one checked further down.
  auto host = makeHost(dark.get(), QSize(200, 100));
  QTableView table(host.get());
  QStyleOptionViewItem item;
  item.widget = &table;
  // styleHint() returns an int, and an opaque colour has its top bit set and comes out negative.
  // The cast back to QRgb makes the values comparable.
  EXPECT_EQ(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &item, nullptr)), dark->gridLine().rgba());
  // The view of the option wins over the widget argument; without it the argument counts.
  EXPECT_EQ(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &item, &table)), dark->gridLine().rgba());
  item.widget = nullptr;
  EXPECT_EQ(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &item, &table)), dark->gridLine().rgba());
  // With a view neither in the option nor in the argument, the global palette supplies the colour.
  EXPECT_EQ(QRgb(style()->styleHint(QStyle::SH_Table_GridLineColor, &item, nullptr)),
            MPalette::global()->gridLine().rgba());
  // With another option the platform answers.
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  QStyleOption plain;
  // Gives both styles the same palette to answer from; the option is not a view item, so the
  // style's own colour does not apply.
  plain.palette = table.palette();
  EXPECT_EQ(style()->styleHint(QStyle::SH_Table_GridLineColor, &plain, &table),
            fusion->styleHint(QStyle::SH_Table_GridLineColor, &plain, &table));
}

TEST_F(MStyleTest, MenuAndSliderSizes) {
  QWidget widget;
  const DpiInfo dpi(&widget);
  QStyleOptionMenuItem item;
  item.menuItemType = QStyleOptionMenuItem::Normal;
  // An ordinary entry adds 34 x 10 dip around its contents, so 100 x 14 becomes 134 x 24 without a
  // widget. A submenu entry adds 50 in width, giving 150 x 24.
  const QSize contents(100, 14);
  EXPECT_EQ(style()->sizeFromContents(QStyle::CT_MenuItem, &item, contents, &widget),
            contents + dpi.dipToLogical(QSize(34, 10)));
  EXPECT_EQ(style()->sizeFromContents(QStyle::CT_MenuItem, &item, contents, nullptr), QSize(134, 24));
  item.menuItemType = QStyleOptionMenuItem::DefaultItem;
  EXPECT_EQ(style()->sizeFromContents(QStyle::CT_MenuItem, &item, contents, nullptr), QSize(134, 24));
  item.menuItemType = QStyleOptionMenuItem::SubMenu;
  EXPECT_EQ(style()->sizeFromContents(QStyle::CT_MenuItem, &item, contents, nullptr), QSize(150, 24));
  EXPECT_EQ(style()->sizeFromContents(QStyle::CT_MenuItem, &item, contents, &widget),
            contents + dpi.dipToLogical(QSize(50, 10)));
  // Separators keep the platform's size.
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  item.menuItemType = QStyleOptionMenuItem::Separator;
  EXPECT_EQ(style()->sizeFromContents(QStyle::CT_MenuItem, &item, QSize(2, 2), &widget),
            fusion->sizeFromContents(QStyle::CT_MenuItem, &item, QSize(2, 2), &widget));

  QStyleOptionMenuItem barItem;
  // 8 dip at each side and 2 above and below: 40 + 16 = 56 and 16 + 4 = 20.
  EXPECT_EQ(style()->sizeFromContents(QStyle::CT_MenuBarItem, &barItem, QSize(40, 16), nullptr), QSize(56, 20));
  EXPECT_EQ(style()->sizeFromContents(QStyle::CT_MenuBarItem, &barItem, QSize(40, 16), &widget),
            QSize(40 + 2 * dpi.dipToLogicalX(8), 16 + 2 * dpi.dipToLogicalX(2)));

  QSlider slider;
  QStyleOptionSlider sliderOption;
  const int thickness = style()->pixelMetric(QStyle::PM_SliderControlThickness, nullptr, &slider);
  // The option is the same in both calls, so the contents decide the axis: 84 x 4 gets the control
  // thickness as its height, 4 x 200 as its width.
  EXPECT_EQ(style()->sizeFromContents(QStyle::CT_Slider, &sliderOption, QSize(84, 4), &slider), QSize(84, thickness));
  EXPECT_EQ(style()->sizeFromContents(QStyle::CT_Slider, &sliderOption, QSize(4, 200), &slider), QSize(thickness, 200));
}

// Value and position start out equal; a test that needs them apart changes one afterwards. The
// range is 0 to 100, so a value can be read as a percentage.
QStyleOptionSlider horizontalSlider(const QRect& rect, int value, QSlider::TickPosition ticks = QSlider::NoTicks) {
  QStyleOptionSlider option;
  option.rect = rect;
  option.orientation = Qt::Horizontal;
  option.minimum = 0;
  option.maximum = 100;
  option.sliderValue = option.sliderPosition = value;
  option.tickPosition = ticks;
  option.tickInterval = 10;
  return option;
}

TEST_F(MStyleTest, SliderGeometry) {
  // At 72 DPI, as the default density without a widget gives it.
  QStyleOptionSlider option = horizontalSlider(QRect(0, 0, 100, 30), 0);
  // Integer halves centre everything across the slider: the 21 high handle in 30 rows starts at
  // (30 - 21) / 2 = 4, the 4 high groove at 13. The tick mark area has the handle's height over
  // the whole length.
  EXPECT_EQ(style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, nullptr), QRect(0, 4, 21, 21));
  EXPECT_EQ(style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, nullptr), QRect(0, 13, 100, 4));
  EXPECT_EQ(style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderTickmarks, nullptr),
            QRect(0, 4, 100, 21));
  option.sliderValue = 100;
  // At the maximum the handle's left edge is at 100 - 21 = 79, so its last column is the slider's
  // last.
  EXPECT_EQ(style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, nullptr), QRect(79, 4, 21, 21));
  // The handle follows the value, not the position being dragged.
  option.sliderPosition = 0;
  EXPECT_EQ(style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, nullptr).left(), 79);
  option.upsideDown = true;
  // Turned round, the maximum lies at the left end.
  EXPECT_EQ(style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, nullptr).left(), 0);

  option = horizontalSlider(QRect(0, 0, 100, 30), 50, QSlider::TicksBelow);
  // The narrow handle leaves 100 - 9 = 91 pixels of travel. Half of that is 45.5, and Qt's own
  // helper decides the rounding.
  EXPECT_EQ(style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, nullptr),
            QRect(QStyle::sliderPositionFromValue(0, 100, 50, 91), 4, 9, 21));

  // Vertical: the same across the other axis, in the option's own place.
  option = horizontalSlider(QRect(10, 20, 30, 100), 0);
  option.orientation = Qt::Vertical;
  // QSlider sets this flag for a vertical slider in its normal appearance, which puts the minimum
  // at the bottom.
  option.upsideDown = true;
  // Across: 10 + (30 - 4) / 2 = 23 for the groove and 10 + (30 - 21) / 2 = 14 for the handle.
  // Along: value 0 is at the bottom, so the handle starts at 20 + 100 - 21 = 99.
  EXPECT_EQ(style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, nullptr),
            QRect(23, 20, 4, 100));
  EXPECT_EQ(style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, nullptr),
            QRect(14, 99, 21, 21));

  // At the widget's density.
  QSlider slider;
  const DpiInfo dpi(&slider);
  option = horizontalSlider(QRect(0, 0, 200, 40), 0);
  const int t = dpi.dipToLogicalX(21);
  EXPECT_EQ(style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider),
            QRect(0, (40 - t) / 2, t, t));
  option.tickPosition = QSlider::TicksAbove;
  // Ticks above narrow the handle just as ticks below do.
  EXPECT_EQ(style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider).width(),
            dpi.dipToLogicalX(9));

  // Names the slider control but is not a slider option. The style must notice that and return a
  // null rectangle and no sub-control instead of reading fields that are not there.
  QStyleOptionComplex notASlider;
  notASlider.rect = QRect(0, 0, 100, 30);
  EXPECT_TRUE(style()->subControlRect(QStyle::CC_Slider, &notASlider, QStyle::SC_SliderHandle, nullptr).isNull());
  EXPECT_EQ(style()->hitTestComplexControl(QStyle::CC_Slider, &notASlider, QPoint(5, 15), nullptr), QStyle::SC_None);
}

TEST_F(MStyleTest, HitTestingPrefersTheHandle) {
  const QStyleOptionSlider option = horizontalSlider(QRect(0, 0, 100, 30), 0);
  struct Case {
    QPoint point;
    QStyle::SubControl expected;
  };
  // The handle covers columns 0 to 20 and rows 4 to 24, the groove rows 13 to 16, the tick mark
  // area rows 4 to 24 over the whole length. The first point lies in all three, so the order of
  // testing shows: handle, then groove, then tick marks.
  const Case cases[] = {
      {QPoint(10, 15), QStyle::SC_SliderHandle},    // over handle and groove
      {QPoint(50, 15), QStyle::SC_SliderGroove},    // the groove beside the handle
      {QPoint(50, 6), QStyle::SC_SliderTickmarks},  // the band across, off the groove
      {QPoint(50, 1), QStyle::SC_None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(style()->hitTestComplexControl(QStyle::CC_Slider, &option, c.point, nullptr), c.expected) << testing::PrintToString(c.point);
  }
}

TEST_F(MStyleTest, SliderLayoutItemAndTabButtonRectangles) {
  QStyleOption plain;
  plain.rect = QRect(3, 4, 50, 20);
  EXPECT_EQ(style()->subElementRect(QStyle::SE_SliderLayoutItem, &plain, nullptr), plain.rect);

  QStyleOptionTab tab;
  // QRect::right() is the last column inside, here 100 + 120 - 1 = 219. The button's last column
  // is thus 214, its left one 199, and its top is (30 - 16) / 2 = 7.
  tab.rect = QRect(100, 0, 120, 30);
  tab.rightButtonSize = QSize(16, 16);
  // 5 dip left of the tab's right edge, centred vertically.
  EXPECT_EQ(style()->subElementRect(QStyle::SE_TabBarTabRightButton, &tab, nullptr), QRect(219 - 5 - 15, 7, 16, 16));
  QTabBar bar;
  const DpiInfo dpi(&bar);
  EXPECT_EQ(style()->subElementRect(QStyle::SE_TabBarTabRightButton, &tab, &bar).right(), 219 - dpi.dipToLogicalX(5));
}

// Left and right arrow images of the named glyphs, in the colour, side `side` at ratio 1.
QImage glyphImage(const SvgIcon& glyph, int side, const QColor& color) {
  // Builds the expected arrow from the glyph's own drawing. The image has no pixel ratio set, so
  // one image pixel covers one painted pixel at ratio 1.
  return HslFilter(0, 0, 0, color).apply(glyph.toImage(QSize(side, side)));
}

TEST_F(MStyleTest, ArrowsMirrorInRightToLeftLayoutsAndKeepTheirAspect) {
  const MPalette* palette = MPalette::global();
  QStyleOption option;
  option.rect = QRect(0, 0, 20, 10);
  option.state = QStyle::State_Enabled;
  // Changes just the direction of the shared option. Both this and arrowAt() paint at ratio 1.0,
  // so the pictures can be compared exactly.
  const auto drawArrow = [&](QStyle::PrimitiveElement element, Qt::LayoutDirection direction) {
    option.direction = direction;
    return paintedImage(QSize(20, 10), [&](QPainter* p) { style()->drawPrimitive(element, &option, p, nullptr); }, 1.0);
  };
  const auto arrowAt = [&](const SvgIcon& glyph) {
    return paintedImage(QSize(20, 10), [&](QPainter* p) { p->drawImage(5, 0, glyphImage(glyph, 10, palette->text(1))); },
                        1.0);
  };
  // 10 x 10, five pixels from the left.
  EXPECT_EQ(drawArrow(QStyle::PE_IndicatorArrowLeft, Qt::LeftToRight), arrowAt(Glyphs::arrowLeft()));
  EXPECT_EQ(drawArrow(QStyle::PE_IndicatorArrowLeft, Qt::RightToLeft), arrowAt(Glyphs::arrowRight()));
  EXPECT_EQ(drawArrow(QStyle::PE_IndicatorArrowRight, Qt::RightToLeft), arrowAt(Glyphs::arrowLeft()));
  // Vertical arrows have no mirrored form: the direction must not change them.
  EXPECT_EQ(drawArrow(QStyle::PE_IndicatorArrowDown, Qt::RightToLeft), arrowAt(Glyphs::arrowDown()));
  EXPECT_EQ(drawArrow(QStyle::PE_IndicatorArrowUp, Qt::LeftToRight), arrowAt(Glyphs::arrowUp()));
}

TEST_F(MStyleTest, ArrowColoursFollowTheState) {
  const auto palette = makePalette(true);
  // The arrow's colours must come from the palette of the widget passed in, which is dark here,
  // and not from the global one.
  auto host = makeHost(palette.get(), QSize(40, 40));
  struct Case {
    QStyle::State state;
    QColor expected;
  };
  // Hovered and pressed share one colour. The last case has the pointer over it but is not
  // enabled, so the disabled colour has to win over the hover.
  const Case cases[] = {
      {QStyle::State_Enabled, palette->text(1)},
      {QStyle::State_Enabled | QStyle::State_MouseOver, palette->text(0)},
      {QStyle::State_Enabled | QStyle::State_Sunken, palette->text(0)},
      {QStyle::State_MouseOver, palette->text(5)},
  };
  for (const Case& c : cases) {
    QStyleOption option;
    option.rect = QRect(0, 0, 32, 32);
    option.state = c.state;
    const QImage image = paintedImage(
        QSize(32, 32), [&](QPainter* p) { style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, p, host.get()); });
    // Picks the glyph's solid part; pixels along its antialiased edges are fainter than the colour
    // asked for.
    const QColor strongest = strongestPixel(image);
    EXPECT_TRUE(isNear(strongest, c.expected, 4)) << testing::PrintToString(strongest) << " instead of " << testing::PrintToString(c.expected);
  }
}

TEST_F(MStyleTest, ButtonBevelIsAFlatPanelInTheButtonColour) {
  QStyleOption option;
  option.rect = QRect(0, 0, 30, 20);
  // Set in the option's palette, which is where the bevel has to read it; no widget is passed.
  option.palette.setColor(QPalette::Button, QColor(0x336699));
  // State_Enabled alone is a plain enumerator while the second entry is a flag set, so the cast
  // gives the list a single type. A checked button must look as flat as an unchecked one.
  for (const QStyle::State state : {QStyle::State(QStyle::State_Enabled), QStyle::State_Enabled | QStyle::State_On}) {
    option.state = state;
    const QImage bevel =
        paintedImage(QSize(30, 20), [&](QPainter* p) { style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, p); });
    // Line width 0: no shading, the whole rectangle in the button colour.
    for (const QPoint point : {QPoint(0, 0), QPoint(15, 10), QPoint(29, 19)}) {
      EXPECT_EQ(pixelAt(bevel, point), QColor(0x336699)) << testing::PrintToString(point);
    }
  }
}

TEST_F(MStyleTest, ArrowIconsShowTheirStatesInPaletteColours) {
  const auto palette = makePalette(false);
  auto host = makeHost(palette.get(), QSize(40, 40));
  const QIcon icon = style()->standardIcon(QStyle::SP_ArrowRight, nullptr, host.get());
  ASSERT_FALSE(icon.isNull());
  const DpiInfo dpi(host.get());
  const QSize size = dpi.dipToLogicalSize(32);
  // Asks for the host's pixel ratio and converts to unpremultiplied ARGB, so colour and alpha can
  // be read directly from a pixel.
  const auto pixmapImage = [&](QIcon::Mode mode, QIcon::State state) {
    return icon.pixmap(size, host->devicePixelRatioF(), mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
  };
  const QImage normalOn = pixmapImage(QIcon::Normal, QIcon::On);
  // The corner is the faint background; the glyph's middle is the accent.
  EXPECT_TRUE(isNear(normalOn.pixelColor(0, 0), palette->text(5), 2)) << testing::PrintToString(normalOn.pixelColor(0, 0));
  EXPECT_TRUE(isNear(strongestPixel(normalOn), palette->accent(), 8)) << testing::PrintToString(strongestPixel(normalOn));
  // Without the On state there is no background, so the corner stays transparent.
  EXPECT_EQ(pixmapImage(QIcon::Normal, QIcon::Off).pixelColor(0, 0).alpha(), 0);
  // A disabled arrow looks the same whether on or off, while the active one must differ from the
  // normal one.
  EXPECT_EQ(pixmapImage(QIcon::Disabled, QIcon::On), pixmapImage(QIcon::Disabled, QIcon::Off));
  EXPECT_NE(pixmapImage(QIcon::Active, QIcon::Off), pixmapImage(QIcon::Normal, QIcon::Off));

  const QIcon left = style()->standardIcon(QStyle::SP_ArrowLeft, nullptr, host.get());
  EXPECT_NE(left.pixmap(size, QIcon::Normal, QIcon::Off).toImage(), icon.pixmap(size, QIcon::Normal, QIcon::Off).toImage());
  // For the remaining icons it is enough here that the style has something to show.
  EXPECT_FALSE(style()->standardIcon(QStyle::SP_LineEditClearButton, nullptr, host.get()).isNull());
  EXPECT_FALSE(style()->standardIcon(QStyle::SP_DialogOkButton, nullptr, host.get()).isNull());
}

// The extension button's icon is read without probing the image formats; what it shows stays
// Fusion's in every size, mode, direction and pixel ratio.
TEST_F(MStyleTest, ToolBarExtensionIconsAreFusionsOwnPictures) {
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  ASSERT_NE(fusion, nullptr);
  const auto palette = makePalette(false);
  auto host = makeHost(palette.get(), QSize(40, 40));
  for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
    // Both styles are asked with the same host, so a picture that depends on the direction changes
    // for both alike.
    host->setLayoutDirection(direction);
    for (const QStyle::StandardPixmap kind :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
      const QIcon ours = style()->standardIcon(kind, nullptr, host.get());
      const QIcon theirs = fusion->standardIcon(kind, nullptr, host.get());
      // An empty reference would let an equally empty icon pass every comparison below.
      ASSERT_FALSE(theirs.isNull());
      EXPECT_EQ(ours.availableSizes(), theirs.availableSizes()) << kind;
      // Three sizes in each orientation, such as 8 x 5 and 5 x 8, and two squares. With two
      // directions, two icons, two ratios and four modes this makes 256 comparisons.
      for (const QSize size : {QSize(8, 5), QSize(16, 10), QSize(32, 20), QSize(5, 8), QSize(10, 16), QSize(20, 32),
                               QSize(12, 12), QSize(64, 64)}) {
        for (const qreal ratio : {1.0, 2.0}) {
          for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
            EXPECT_EQ(ours.pixmap(size, ratio, mode).toImage(), theirs.pixmap(size, ratio, mode).toImage())
                << kind << " " << direction << " " << testing::PrintToString(size) << " ratio " << ratio << " mode "
                << mode;
          }
        }
      }
    }
  }
}

TEST_F(MStyleTest, PolishedWidgetsDropTheNativeFocusRing) {
  QLineEdit edit;
  // Switched on first, so that the cleared attribute can be credited to polish() and not to a
  // default.
  edit.setAttribute(Qt::WA_MacShowFocusRect, true);
  style()->polish(&edit);
  EXPECT_FALSE(edit.testAttribute(Qt::WA_MacShowFocusRect));
}

TEST(MStyleResourcesTest, TheCheckMarkIsASingleColourDrawing) {
  const SvgIcon& mark = mstyle_impl::Resources::global().checkMark;
  ASSERT_FALSE(mark.isNull());
  // The same address on a second call: the mark is one shared object, not a copy made for each
  // caller.
  EXPECT_EQ(&mark, &mstyle_impl::Resources::global().checkMark);
  const QImage image = mark.toImage(QSize(16, 16)).convertToFormat(QImage::Format_ARGB32);
  // On the stroke through (6.5, 11.5); nothing at the corners.
  EXPECT_GT(image.pixelColor(6, 11).alpha(), 200);
  // rgb() reports full alpha in its top byte; masking it off leaves the colour alone, and zero
  // means the stroke is black.
  EXPECT_EQ(image.pixelColor(6, 11).rgb() & 0xFFFFFF, 0u);
  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(image.pixelColor(15, 15).alpha(), 0);
}

}  // namespace
