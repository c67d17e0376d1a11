// Tabs, tab bar bases, tab widget panes, header views and item view rows and check marks.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>
#include <QTabBar>
#include <QTreeView>

#include "MStyleTestSupport.h"
#include "look/DpiInfo.h"

namespace {

using namespace mstyle_test;

// The tests fill in style options by hand, so a state such as hovered or disabled is only a flag
// in the option and no real tab or row has to be brought into it.
class ViewDrawersTest : public StyleFixture {
 protected:
  static QStyleOptionTab tabOption(QStyle::State state, const QString& text = QStringLiteral("Tab")) {
    QStyleOptionTab tab;
    tab.rect = QRect(0, 0, 100, 30);
    tab.state = state;
    tab.text = text;
    // Without a colour group, setColor writes the active, inactive and disabled groups alike, so a
    // test that needs them to differ overrides single groups afterwards.
    tab.palette.setColor(QPalette::Base, Qt::white);
    tab.palette.setColor(QPalette::ButtonText, Qt::black);
    return tab;
  }

  // A tab as the style paints it; without a widget, at 72 DPI.
  QImage drawTab(const QStyleOptionTab& tab, const QWidget* widget = nullptr) {
    // The canvas is fixed at the size of the rectangle in tabOption and does not follow the
    // option, so the two have to change together.
    return drawn(QSize(100, 30), [&](const QStyle* s, QPainter* p) { s->drawControl(QStyle::CE_TabBarTab, &tab, p, widget); });
  }
};

// Searches the whole image because the place of a glyph's pixels depends on the font. The
// tolerance allows for softened glyph edges, and an empty image gives false.
bool containsNear(const QImage& image, const QColor& colour, int tolerance) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (isNear(image.pixelColor(x, y), colour, tolerance)) return true;
    }
  }
  return false;
}

// Each colour group gets colours of its own, so a single pixel shows which group the style picked.
TEST_F(ViewDrawersTest, TabsTakeTheColourGroupOfTheirState) {
  struct Group {
    QPalette::ColorGroup group;
    QColor highlight;
    QColor highlightedText;
  };
  const Group groups[] = {{QPalette::Active, QColor(0xCC0000), QColor(0xFFFF00)},
                          {QPalette::Inactive, QColor(0x00AA00), QColor(0x00FFFF)},
                          {QPalette::Disabled, QColor(0x0000CC), QColor(0xFF00FF)}};
  struct Case {
    const char* name;
    QStyle::State state;
    int group;
  };
  // The group follows from two flags: enabled with active gives 0, enabled alone gives 1. The last
  // case keeps State_Active but lacks State_Enabled and still expects 2, so disabled wins over
  // active.
  const Case cases[] = {{"selected, active window", QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected, 0},
                        {"selected, inactive window", QStyle::State_Enabled | QStyle::State_Selected, 1},
                        {"selected, disabled", QStyle::State_Active | QStyle::State_Selected, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStyleOptionTab tab = tabOption(c.state, QStringLiteral("MMMM"));
    for (const Group& g : groups) {
      tab.palette.setColor(g.group, QPalette::Highlight, g.highlight);
      tab.palette.setColor(g.group, QPalette::HighlightedText, g.highlightedText);
    }
    const QImage image = drawTab(tab);
    // The point near the corner is clear of the centred text and of the edge lines, so it shows
    // the bare fill.
    EXPECT_EQ(pixelAt(image, QPoint(3, 3)), groups[c.group].highlight);
    EXPECT_TRUE(containsNear(image, groups[c.group].highlightedText, 8));
  }
  const QImage plain = drawTab(tabOption(QStyle::State_Enabled | QStyle::State_Active));
  EXPECT_EQ(pixelAt(plain, QPoint(3, 3)), QColor(Qt::white));
  // The faint lines on the right and at the bottom only.
  const QColor line = over(Qt::white, MPalette::global()->edge());
  // For a tab of 100 by 30, column 99 and row 29 are the last ones; the opposite sides, column 0
  // and row 0, must stay plain white.
  EXPECT_TRUE(isNear(pixelAt(plain, QPoint(99, 10)), line));
  EXPECT_TRUE(isNear(pixelAt(plain, QPoint(50, 29)), line));
  EXPECT_EQ(pixelAt(plain, QPoint(0, 10)), QColor(Qt::white));
  EXPECT_EQ(pixelAt(plain, QPoint(50, 0)), QColor(Qt::white));
}

// Flat colours survive the scaling from 64 down to 16 pixels, so one pixel tells which mode's
// pixmap was painted.
QIcon twoModeIcon() {
  QPixmap normal(64, 64);
  normal.fill(QColor(0xCC0000));
  QPixmap disabled(64, 64);
  disabled.fill(QColor(0x0000CC));
  QIcon icon;
  icon.addPixmap(normal, QIcon::Normal);
  icon.addPixmap(disabled, QIcon::Disabled);
  return icon;
}

TEST_F(ViewDrawersTest, TabIconAndLabelPlaces) {
  // At 72 DPI, a tab 100 wide: the label's text is centred in what the icon, a 4 dip gap and a
  // right button leave.
  struct Case {
    const char* name;
    bool icon;
    int buttonWidth;
    int labelLeft;
    int labelWidth;
  };
  // With an icon the label starts at 16 + 4 = 20 and keeps 100 - 20 = 80, or 64 once a button of
  // 16 is taken off. Without an icon it starts at 0 but is still 4 narrower than the tab. A button
  // width of -1 makes an invalid size, which stands for no button.
  const Case cases[] = {{"icon", true, -1, 20, 80}, {"icon and close button", true, 16, 20, 64}, {"text only", false, -1, 0, 96}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QStyleOptionTab tab = tabOption(QStyle::State_Enabled | QStyle::State_Active, QStringLiteral("HHHH"));
    if (c.icon) {
      tab.icon = twoModeIcon();
      tab.iconSize = QSize(16, 16);
    }
    tab.rightButtonSize = QSize(c.buttonWidth, c.buttonWidth);
    const QImage image = drawTab(tab);
    // Starts past the icon so that its pixels don't count as ink, and stops above row 29, where
    // the bottom line runs.
    const QRect textArea(c.icon ? 16 : 0, 0, 84, 29);
    const int first = firstInkColumn(image, Qt::white, textArea);
    const int last = lastInkColumn(image, Qt::white, textArea);
    ASSERT_GE(first, 0);
    // Both columns are inclusive, so the ink ends at last + 1: ink in columns 50 to 69 has its
    // centre at (50 + 69 + 1) / 2 = 60, which is 20 + 80 / 2 for the icon case.
    EXPECT_NEAR((first + last + 1) / 2.0, c.labelLeft + c.labelWidth / 2.0, 1.5);
    if (c.icon) {
      // The icon is centred vertically, (30 - 16) / 2 = 7, and fills columns 0 to 15 and rows 7 to
      // 22. Two opposite corners are probed, then the pixels just right of it and just above it.
      EXPECT_EQ(pixelAt(image, QPoint(0, 7)), QColor(0xCC0000));
      EXPECT_EQ(pixelAt(image, QPoint(15, 22)), QColor(0xCC0000));
      EXPECT_EQ(pixelAt(image, QPoint(16, 15)), QColor(Qt::white));
      EXPECT_EQ(pixelAt(image, QPoint(8, 6)), QColor(Qt::white));
    }
  }
  QStyleOptionTab disabled = tabOption(QStyle::State_Active);
  disabled.icon = twoModeIcon();
  disabled.iconSize = QSize(16, 16);
  EXPECT_EQ(pixelAt(drawTab(disabled), QPoint(8, 15)), QColor(0x0000CC));
}

TEST_F(ViewDrawersTest, TabBarBaseAndTabWidgetPane) {
  auto* bar = new QTabBar(m_host.get());
  bar->resize(120, 30);
  QStyleOptionTabBarBase base;
  // Much smaller than the bar's 120 by 30, so the points probed below lie outside it.
  base.rect = QRect(0, 0, 50, 10);
  base.palette.setColor(QPalette::Base, QColor(0x123456));
  const QImage barImage =
      drawn(bar->size(), [&](const QStyle* s, QPainter* p) { s->drawPrimitive(QStyle::PE_FrameTabBarBase, &base, p, bar); });
  // The whole bar, not only the option's rectangle.
  EXPECT_EQ(pixelAt(barImage, QPoint(100, 20)), QColor(0x123456));
  EXPECT_TRUE(isNear(pixelAt(barImage, QPoint(100, 29)), over(QColor(0x123456), m_palette->edge())));

  QStyleOption pane;
  // Inset by 10 in a larger canvas, so the pane covers columns 10 to 69 and rows 10 to 49 and any
  // paint outside it would show.
  pane.rect = QRect(10, 10, 60, 40);
  pane.palette.setColor(QPalette::Window, QColor(0x654321));
  const QImage paneImage =
      drawn(QSize(80, 60), [&](const QStyle* s, QPainter* p) { s->drawPrimitive(QStyle::PE_FrameTabWidget, &pane, p, m_host.get()); });
  EXPECT_EQ(pixelAt(paneImage, QPoint(40, 30)), QColor(0x654321));
  for (const QPoint edge : {QPoint(10, 30), QPoint(69, 30), QPoint(40, 10), QPoint(40, 49)}) {
    EXPECT_TRUE(isNear(pixelAt(paneImage, edge), over(QColor(0x654321), m_palette->edge()))) << testing::PrintToString(edge);
  }
  EXPECT_EQ(pixelAt(paneImage, QPoint(9, 30)).alpha(), 0);
}

TEST_F(ViewDrawersTest, HeaderEmptyAreaIsTheBaseColour) {
  QHeaderView header(Qt::Horizontal);
  QStyleOption area;
  area.rect = QRect(20, 0, 60, 24);
  area.palette.setColor(QPalette::Base, QColor(0x345678));
  const QImage image =
      drawn(QSize(80, 24), [&](const QStyle* s, QPainter* p) { s->drawControl(QStyle::CE_HeaderEmptyArea, &area, p, &header); });
  EXPECT_EQ(pixelAt(image, QPoint(20, 0)), QColor(0x345678));
  EXPECT_EQ(pixelAt(image, QPoint(79, 23)), QColor(0x345678));
  EXPECT_EQ(pixelAt(image, QPoint(19, 10)).alpha(), 0);
}

TEST_F(ViewDrawersTest, ListWidgetRowsAreTintedWithTheAccent) {
  // The host gets only a raw pointer to the palette, so the palette is declared first and thereby
  // destroyed last.
  const auto dark = makePalette(true);
  auto darkHost = makeHost(dark.get(), QSize(100, 100));
  auto* list = new QListWidget(m_host.get());
  auto* darkList = new QListWidget(darkHost.get());
  // Shares the host with the light list, so only the kind of view differs between them.
  auto* tree = new QTreeView(m_host.get());
  QColor selectedLight = m_palette->accent();
  selectedLight.setAlpha(152);
  struct Case {
    const char* name;
    const QWidget* view;
    QStyle::State state;
    QColor fill;
  };
  // Selection wins over hovering, as the third case expects the same fill as the second. The light
  // scheme thins the selected accent to alpha 152, while the dark one uses it as it is.
  const Case cases[] = {
      {"hovered", list, QStyle::State_Enabled | QStyle::State_MouseOver, m_palette->accentTranslucent()},
      {"selected", list, QStyle::State_Enabled | QStyle::State_Selected, selectedLight},
      {"selected and hovered", list, QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_MouseOver, selectedLight},
      {"selected, dark", darkList, QStyle::State_Enabled | QStyle::State_Selected, dark->accent()},
      {"hovered, dark", darkList, QStyle::State_Enabled | QStyle::State_MouseOver, dark->accentTranslucent()},
  };
  // The state is passed on untouched, so callers must add State_Enabled themselves; leaving it out
  // is what makes a disabled row.
  const auto drawRow = [&](const QWidget* view, QStyle::State state) {
    QStyleOptionViewItem row;
    row.rect = QRect(0, 0, 80, 20);
    row.state = state;
    row.widget = view;
    row.palette = view->palette();
    return drawn(QSize(80, 20), [&](const QStyle* s, QPainter* p) { s->drawPrimitive(QStyle::PE_PanelItemViewItem, &row, p, view); });
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Translucent fills lose a little to premultiplication.
    EXPECT_TRUE(isNear(pixelAt(drawRow(c.view, c.state), QPoint(40, 10)), c.fill, 3))
        << testing::PrintToString(pixelAt(drawRow(c.view, c.state), QPoint(40, 10)));
  }
  // Other views, disabled lists and rows at rest are the platform's.
  EXPECT_FALSE(isNear(pixelAt(drawRow(tree, QStyle::State_Enabled | QStyle::State_MouseOver), QPoint(40, 10)),
                      m_palette->accentTranslucent(), 3));
  EXPECT_FALSE(isNear(pixelAt(drawRow(list, QStyle::State_MouseOver), QPoint(40, 10)), m_palette->accentTranslucent(), 3));
  EXPECT_TRUE(isBlank(drawRow(list, QStyle::State_Enabled)));
}

TEST_F(ViewDrawersTest, OnlyCheckedItemsShowTheMark) {
  const auto drawCheck = [&](QStyle::State state, const QSize& size) {
    QStyleOptionViewItem check;
    check.rect = QRect(QPoint(0, 0), size);
    check.state = QStyle::State_Enabled | state;
    check.palette.setColor(QPalette::Text, QColor(0x0000CC));
    check.palette.setColor(QPalette::HighlightedText, QColor(0xCC0000));
    return drawn(size, [&](const QStyle* s, QPainter* p) { s->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, p, nullptr); });
  };
  // Neither state paints anything, not even an empty box.
  EXPECT_TRUE(isBlank(drawCheck(QStyle::State_Off, QSize(16, 16))));
  EXPECT_TRUE(isBlank(drawCheck(QStyle::State_NoChange, QSize(16, 16))));
  // Text and HighlightedText differ, so the colour shows which role was used. QColor's rgb()
  // leaves out the alpha, so only the hue of the strongest pixel counts.
  EXPECT_EQ(strongestPixel(drawCheck(QStyle::State_On, QSize(16, 16))).rgb(), QColor(0x0000CC).rgb());
  EXPECT_EQ(strongestPixel(drawCheck(QStyle::State_On | QStyle::State_Selected, QSize(16, 16))).rgb(), QColor(0xCC0000).rgb());
  // A wide rectangle stretches the mark across its width.
  const QImage wide = drawCheck(QStyle::State_On, QSize(48, 16));
  // A mark kept 16 wide and centred would span columns 16 to 31 and fail both limits, which are a
  // quarter and three quarters of 48.
  EXPECT_LE(firstInkColumn(wide, Qt::transparent, QRect(0, 0, 48, 16)), 12);
  EXPECT_GE(lastInkColumn(wide, Qt::transparent, QRect(0, 0, 48, 16)), 36);
}

}  // namespace
