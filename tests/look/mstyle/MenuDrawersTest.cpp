// Rows, separators, panels and frames of Qt's menus, and menu bar items.
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QStyleOption>

#include "MStyleTestSupport.h"
#include "look/DpiInfo.h"

namespace {

using namespace mstyle_test;

// Uses the light palette, the fixture's default. The menu is constructed after the base class has
// installed the style and is destroyed before the style, palette and host go.
class MenuDrawersTest : public StyleFixture {
 protected:
  MenuDrawersTest() { m_palette->setInstanceOn(&m_menu); }

  // An enabled, uncheckable item without an icon. A tab in the text separates the label from the
  // shortcut. Tests change single fields afterwards; assigning `state` instead of adding to it
  // drops State_Enabled.
  static QStyleOptionMenuItem menuItem(const QRect& rect, const QString& text,
                                       QStyleOptionMenuItem::MenuItemType type = QStyleOptionMenuItem::Normal) {
    QStyleOptionMenuItem item;
    item.rect = rect;
    item.text = text;
    item.menuItemType = type;
    item.checkType = QStyleOptionMenuItem::NotCheckable;
    item.state = QStyle::State_Enabled;
    return item;
  }

  // One row as the style paints it; `widget` null for the 72 DPI default and the global palette.
  QImage drawItem(const QStyleOptionMenuItem& item, const QWidget* widget, const QSize& size) {
    return drawn(size, [&](const QStyle* s, QPainter* p) { s->drawControl(QStyle::CE_MenuItem, &item, p, widget); });
  }

  QMenu m_menu;
};

// Rebuilds the row's horizontal layout in dips: margin 1, left padding 4, icon column 16, gap 8,
// then the label; at the right, padding 2 and margin 1 follow the shortcut. With one pixel per
// dip, the label starts at 29 and the content of this 240 wide row ends at 236.
TEST_F(MenuDrawersTest, LabelAfterTheIconColumnAndShortcutFlushRight) {
  const DpiInfo dpi(&m_menu);
  const QRect rect(0, 0, 240, dpi.dipToLogicalX(24));
  const QImage image = drawItem(menuItem(rect, QStringLiteral("Open\tCtrl+O")), &m_menu, rect.size());
  const int contentLeft = dpi.dipToLogicalX(1) + dpi.dipToLogicalX(4);
  const int textLeft = contentLeft + dpi.dipToLogicalX(16) + dpi.dipToLogicalX(8);
  const int contentRight = rect.right() - dpi.dipToLogicalX(1) - dpi.dipToLogicalX(2);
  // The area stops at textLeft - 1, so -1 means that the icon column stays reserved but empty for
  // an item without an icon.
  EXPECT_EQ(firstInkColumn(image, Qt::transparent, QRect(0, 0, textLeft, rect.height())), -1);
  const int firstInk = firstInkColumn(image, Qt::transparent, rect);
  EXPECT_GE(firstInk, textLeft);
  // Glyphs may start a little inside their cell, hence two pixels of slack here and at the right
  // end.
  EXPECT_LE(firstInk, textLeft + 2);
  const int lastInk = lastInkColumn(image, Qt::transparent, rect);
  EXPECT_LE(lastInk, contentRight);
  EXPECT_GE(lastInk, contentRight - 2);
  EXPECT_TRUE(isNear(strongestPixel(image), m_palette->qpalette().color(QPalette::Text), 4));

  // Without a shortcut nothing reaches the right half, which confirms that the last ink measured
  // above belonged to the shortcut.
  const QImage word = drawItem(menuItem(rect, QStringLiteral("Open")), &m_menu, rect.size());
  EXPECT_LT(lastInkColumn(word, Qt::transparent, rect), rect.width() / 2);
}

// Covers three states: enabled and selected, disabled but both selected and hovered, and enabled
// and only hovered. The first is drawn without a widget, so its colours come from the global
// palette; the other two use the palette set on m_menu.
TEST_F(MenuDrawersTest, HighlightsEnabledRowsUnderThePointerOnly) {
  const QRect rect(0, 0, 200, 24);
  const QPalette& colors = m_palette->qpalette();
  QStyleOptionMenuItem item = menuItem(rect, QStringLiteral("Item"));
  item.state |= QStyle::State_Selected;
  QImage image = drawItem(item, nullptr, rect.size());
  // At 72 DPI: the highlight leaves one pixel around it.
  EXPECT_EQ(pixelAt(image, QPoint(0, 12)).alpha(), 0);
  // The corners of the fill: in a 200 by 24 row, one pixel of margin leaves x from 1 to 198 and y
  // from 1 to 22.
  EXPECT_EQ(pixelAt(image, QPoint(1, 1)), MPalette::global()->qpalette().color(QPalette::Highlight));
  EXPECT_EQ(pixelAt(image, QPoint(198, 22)), MPalette::global()->qpalette().color(QPalette::Highlight));
  EXPECT_EQ(pixelAt(image, QPoint(199, 23)).alpha(), 0);

  // The assignment drops State_Enabled, so neither selection nor hover may highlight the row, and
  // its label takes the disabled text colour.
  item.state = QStyle::State_Selected | QStyle::State_MouseOver;
  image = drawItem(item, &m_menu, rect.size());
  // This point lies left of the label, so it shows the highlight or nothing, never part of a
  // glyph.
  EXPECT_EQ(pixelAt(image, QPoint(3, 3)).alpha(), 0);
  EXPECT_TRUE(isNear(strongestPixel(image), colors.color(QPalette::Disabled, QPalette::Text), 4))
      << testing::PrintToString(strongestPixel(image));

  // Hover alone is enough for an enabled row; State_Selected is not set here.
  item.state = QStyle::State_Enabled | QStyle::State_MouseOver;
  image = drawItem(item, &m_menu, rect.size());
  EXPECT_EQ(pixelAt(image, QPoint(3, 3)), colors.color(QPalette::Highlight));
}

// Pins the arrow's columns, its shape and its distance from the shortcut, then repeats the columns
// and shape for a right-to-left row. The content's end follows from the row: 149 - 1 - 2 = 146, so
// an arrow 4 wide covers 143 to 146.
TEST_F(MenuDrawersTest, SubMenuArrowAtTheFarEdge) {
  // At 72 DPI: the content ends at x = 146 (margin 1, padding 2); the arrow is 4 wide, 7 high.
  const QRect rect(0, 0, 150, 24);
  const QImage image = drawItem(menuItem(rect, QStringLiteral("More\tX"), QStyleOptionMenuItem::SubMenu), nullptr, rect.size());
  // Covers x from 136 to 149, which starts beyond the shortcut's last possible column, 134, so
  // only the arrow can put ink here.
  const QRect arrowArea(136, 0, 14, 24);
  EXPECT_EQ(firstInkColumn(image, Qt::transparent, arrowArea), 143);
  EXPECT_EQ(lastInkColumn(image, Qt::transparent, arrowArea), 146);
  // Counts the covered rows of one column by alpha alone. It reads image pixels directly, which
  // match the logical numbers used here at a ratio of 1.
  const auto inkRows = [&](int x) {
    int rows = 0;
    for (int y = 0; y < 24; ++y) rows += image.pixelColor(x, y).alpha() > 40 ? 1 : 0;
    return rows;
  };
  // The base at the left, the apex at the right; 7 rows from y = 8.
  EXPECT_EQ(inkRows(143), 7);
  EXPECT_GT(image.pixelColor(143, 8).alpha(), 40);
  EXPECT_LT(inkRows(146), inkRows(143));
  // The shortcut's text ends 9 pixels before the arrow.
  const int shortcutEnd = lastInkColumn(image, Qt::transparent, QRect(60, 0, 80, 24));
  EXPECT_LE(shortcutEnd, 134);
  EXPECT_GE(shortcutEnd, 132);

  QStyleOptionMenuItem mirrored = menuItem(rect, QStringLiteral("More"), QStyleOptionMenuItem::SubMenu);
  mirrored.direction = Qt::RightToLeft;
  const QImage rtl = drawItem(mirrored, nullptr, rect.size());
  // Not an exact mirror, which would give 3 to 6: the left padding of 4 stays at the left, so the
  // arrow starts at 1 + 4 = 5 and ends at 8.
  EXPECT_EQ(firstInkColumn(rtl, Qt::transparent, QRect(0, 0, 14, 24)), 5);
  EXPECT_EQ(lastInkColumn(rtl, Qt::transparent, QRect(0, 0, 14, 24)), 8);
  const auto rtlRows = [&](int x) {
    int rows = 0;
    for (int y = 0; y < 24; ++y) rows += rtl.pixelColor(x, y).alpha() > 40 ? 1 : 0;
    return rows;
  };
  // The apex now points left, so the leftmost column has fewer covered rows than the base at x =
  // 8.
  EXPECT_LT(rtlRows(5), rtlRows(8));
}

// QIcon scales a pixmap down to the requested size but not up, so a small pixmap would leave part
// of the column bare and the tests of its edges would fail.
QIcon redIcon() {
  // Larger than any icon column, so that it fills the column.
  QPixmap pixmap(64, 64);
  pixmap.fill(Qt::red);
  return QIcon(pixmap);
}

// Thresholds instead of equality tolerate what scaling does to the icon's colour.
bool hasRed(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (pixel.red() > 200 && pixel.green() < 60 && pixel.alpha() > 200) return true;
    }
  }
  return false;
}

// Draws one item with an icon as uncheckable, checked, radio-checked and unchecked in turn. The
// item keeps its icon throughout, so the absence of red shows that a checkable row leaves the icon
// out. The text is empty, so all ink comes from the icon column.
TEST_F(MenuDrawersTest, CheckableRowsShowTheirMarkInsteadOfTheIcon) {
  const DpiInfo dpi(&m_menu);
  const QRect rect(0, 0, 240, dpi.dipToLogicalX(24));
  // The icon column: 16 dip square after the margin and padding, centred in the content.
  const int columnLeft = dpi.dipToLogicalX(1) + dpi.dipToLogicalX(4);
  const int side = dpi.dipToLogicalX(16);
  const int inset = dpi.dipToLogicalX(2);
  const int contentTop = dpi.dipToLogicalX(1) + dpi.dipToLogicalX(4);
  const int contentHeight = rect.height() - contentTop - dpi.dipToLogicalX(1) - dpi.dipToLogicalX(4);
  // The column may be taller than the content, which makes the offset negative. With one pixel per
  // dip: the content starts at 5 and is 24 - 5 - 5 = 14 high, so the 16 pixel column starts at 5 +
  // (14 - 16) / 2 = 4, and the mark's area spans x from 7 to 18.
  const QRect column(columnLeft, contentTop + (contentHeight - side) / 2, side, side);
  const QRect mark = column.adjusted(inset, inset, -inset, -inset);

  QStyleOptionMenuItem item = menuItem(rect, QString());
  item.icon = redIcon();
  const QImage withIcon = drawItem(item, &m_menu, rect.size());
  EXPECT_TRUE(hasRed(withIcon));
  EXPECT_EQ(firstInkColumn(withIcon, Qt::transparent, rect), column.left());
  EXPECT_EQ(lastInkColumn(withIcon, Qt::transparent, rect), column.right());

  item.checkType = QStyleOptionMenuItem::NonExclusive;
  item.checked = true;
  const QImage checked = drawItem(item, &m_menu, rect.size());
  EXPECT_FALSE(hasRed(checked));
  // The mark alone, within the column less 2 dip: no box.
  EXPECT_GE(firstInkColumn(checked, Qt::transparent, rect), mark.left());
  EXPECT_LE(lastInkColumn(checked, Qt::transparent, rect), mark.right());
  // A check mark leaves its corner bare, whereas a box around it would put ink there.
  EXPECT_EQ(pixelAt(checked, mark.topLeft()).alpha(), 0);
  EXPECT_TRUE(isNear(strongestPixel(checked), m_palette->text(0), 4));

  item.checkType = QStyleOptionMenuItem::Exclusive;
  const QImage dot = drawItem(item, &m_menu, rect.size());
  EXPECT_FALSE(hasRed(dot));
  EXPECT_TRUE(isNear(pixelAt(dot, mark.center()), m_palette->text(0), 2));
  // The dot is filled at its centre but does not reach the sides of the mark's area.
  EXPECT_EQ(pixelAt(dot, QPoint(mark.left() + 1, mark.center().y())).alpha(), 0);

  item.checked = false;
  // An unchecked row draws neither an empty circle nor its icon.
  EXPECT_TRUE(isBlank(drawItem(item, &m_menu, rect.size())));
}

// Paints each row through the combo box's own item delegate, so the path from the model's index to
// the style's menu item is covered as well.
TEST_F(MenuDrawersTest, ComboBoxPopUpRowsMarkOnlyTheCurrentItem) {
  // Fusion shows a combo box's list as a menu: its rows come as checkable menu items, the current
  // one checked, with the combo box as the widget.
  auto* combo = new QComboBox(m_host.get());
  combo->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
  combo->setCurrentIndex(1);
  const DpiInfo dpi(combo);
  const int rowHeight = dpi.dipToLogicalX(24);
  const QRect row(0, 0, 150, rowHeight);
  const int columnLeft = dpi.dipToLogicalX(1) + dpi.dipToLogicalX(4);
  // Spans the full row height, so a box or mark is found wherever it sits vertically.
  const QRect column(columnLeft, 0, dpi.dipToLogicalX(16), rowHeight);
  const QColor window = combo->palette().color(QPalette::Window);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(testing::Message() << "row " << i);
    QStyleOptionViewItem option;
    option.initFrom(combo->view());
    option.rect = row;
    option.state |= QStyle::State_Enabled;
    const QImage image = paintedImage(
        row.size(), [&](QPainter* p) { combo->view()->itemDelegate()->paint(p, option, combo->model()->index(i, 0)); });
    // No box in any row: the icon column is bare but for the current row's mark.
    if (i == 1) {
      // The mark's thin antialiased strokes may not reach the full text colour, hence the wide
      // tolerance. The expected colour is composited because the text colour may be translucent.
      EXPECT_TRUE(isNear(darkestPixel(image, column), over(window, m_palette->text(0)), 24))
          << testing::PrintToString(darkestPixel(image, column));
    } else {
      EXPECT_TRUE(isNear(darkestPixel(image, column), window)) << testing::PrintToString(darkestPixel(image, column));
      // darkestPixel() skips pixels that are not opaque and falls back to white; this probe also
      // compares alpha, so it fails if the background was not painted.
      EXPECT_TRUE(isNear(pixelAt(image, column.center()), window)) << testing::PrintToString(pixelAt(image, column.center()));
    }
  }
}

// Renders a whole QMenu, without showing it, to check that Qt's layout and the separately drawn
// frame, panel and rows fit together.
TEST_F(MenuDrawersTest, RealMenusShowTheirFaintFrame) {
  QMenu menu;
  m_palette->setInstanceOn(&menu);
  menu.setPalette(m_palette->qpalette());
  QAction* first = menu.addAction(QStringLiteral("First"));
  menu.addAction(QStringLiteral("Second"));
  menu.setActiveAction(first);
  menu.resize(menu.sizeHint());
  const QImage image = paintedImage(&menu, true);
  const QColor window = m_palette->qpalette().color(QPalette::Window);
  const QColor frame = over(window, m_palette->edge());
  const int width = menu.width();
  const int height = menu.height();
  // The middle of each side; the last column and row are at width - 1 and height - 1.
  for (const QPoint edge : {QPoint(0, height / 2), QPoint(width - 1, height / 2), QPoint(width / 2, 0),
                            QPoint(width / 2, height - 1)}) {
    EXPECT_TRUE(isNear(pixelAt(image, edge), frame)) << testing::PrintToString(edge) << ' '
                                                     << testing::PrintToString(pixelAt(image, edge));
  }
  // The rows lie inside the frame; the active one's highlight keeps its margin.
  const DpiInfo dpi(&menu);
  const QRect row = menu.actionGeometry(first);
  EXPECT_EQ(row.left(), dpi.dipToLogicalX(1));
  const QColor highlight = m_palette->qpalette().color(QPalette::Highlight);
  // Two margins add up at the left: the frame puts the row at 1 dip, and the highlight starts 1
  // dip further in. The row's own first column therefore still shows the window colour.
  EXPECT_EQ(pixelAt(image, QPoint(row.left() + dpi.dipToLogicalX(1), row.center().y())), highlight);
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(row.left(), row.center().y())), window));
}

// The rectangle covers y from 10 to 16, so its middle is 13. The image is taller than the
// rectangle, which also exposes anything painted above or below it.
TEST_F(MenuDrawersTest, SeparatorIsOneGridLineThroughTheMiddle) {
  QStyleOptionMenuItem separator = menuItem(QRect(0, 10, 100, 7), QString(), QStyleOptionMenuItem::Separator);
  const QImage image = drawItem(separator, &m_menu, QSize(100, 30));
  for (int y = 0; y < 30; ++y) {
    const QColor colour = pixelAt(image, QPoint(50, y));
    if (y == 13) {
      EXPECT_EQ(colour, m_palette->gridLine());
    } else {
      EXPECT_EQ(colour.alpha(), 0) << "row " << y;
    }
  }
  // The line runs from edge to edge, without the margin that a highlight keeps.
  EXPECT_EQ(pixelAt(image, QPoint(0, 13)), m_palette->gridLine());
  EXPECT_EQ(pixelAt(image, QPoint(99, 13)), m_palette->gridLine());
}

// Paints panel, frame and empty area over one another on the same image. The empty area comes
// last, so the edge probes also show that it leaves the frame visible, and the centre probe that
// nothing tints the window colour.
TEST_F(MenuDrawersTest, PanelAndFrame) {
  QStyleOption option;
  option.rect = QRect(0, 0, 60, 40);
  const QImage panel = drawn(QSize(60, 40), [&](const QStyle* s, QPainter* p) {
    s->drawPrimitive(QStyle::PE_PanelMenu, &option, p, &m_menu);
    s->drawPrimitive(QStyle::PE_FrameMenu, &option, p, &m_menu);
    s->drawControl(QStyle::CE_MenuEmptyArea, &option, p, &m_menu);
  });
  const QColor window = m_palette->qpalette().color(QPalette::Window);
  EXPECT_TRUE(isNear(pixelAt(panel, QPoint(30, 20)), window, 0));
  EXPECT_TRUE(isNear(pixelAt(panel, QPoint(0, 20)), over(window, m_palette->edge())));
  EXPECT_TRUE(isNear(pixelAt(panel, QPoint(30, 39)), over(window, m_palette->edge())));
}

// Checks the bar item's fill, bottom line and text in its normal, hovered and disabled states,
// then the bar's empty area.
TEST_F(MenuDrawersTest, MenuBarItemsAndEmptyArea) {
  QMenuBar bar;
  m_palette->setInstanceOn(&bar);
  const QPalette& colors = m_palette->qpalette();
  QStyleOptionMenuItem item = menuItem(QRect(0, 0, 60, 24), QStringLiteral("File"));
  // Captures the item by reference, so each call paints the state it has at that moment.
  const auto drawBarItem = [&] {
    return drawn(QSize(60, 24), [&](const QStyle* s, QPainter* p) { s->drawControl(QStyle::CE_MenuBarItem, &item, p, &bar); });
  };
  QImage image = drawBarItem();
  EXPECT_EQ(pixelAt(image, QPoint(2, 2)), colors.color(QPalette::Base));
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(2, 23)), over(colors.color(QPalette::Base), m_palette->edge())));
  // The area covers y from 2 to 20 and so leaves out the bottom line at 23, which could otherwise
  // be taken for the text's darkest pixel.
  EXPECT_TRUE(isNear(darkestPixel(image, QRect(10, 2, 40, 19)), m_palette->text(0), 24));

  item.state |= QStyle::State_MouseOver;
  image = drawBarItem();
  EXPECT_EQ(pixelAt(image, QPoint(2, 2)), colors.color(QPalette::Highlight));
  // Assignment drops State_Enabled: a disabled item keeps the plain fill even when selected, and
  // its text turns to the fainter colour.
  item.state = QStyle::State_Selected;
  image = drawBarItem();
  EXPECT_EQ(pixelAt(image, QPoint(2, 2)), colors.color(QPalette::Base));
  EXPECT_TRUE(isNear(darkestPixel(image, QRect(10, 2, 40, 19)), over(colors.color(QPalette::Base), m_palette->text(3)), 12))
      << testing::PrintToString(darkestPixel(image, QRect(10, 2, 40, 19)));

  QStyleOption area;
  area.rect = QRect(0, 0, 60, 24);
  image = drawn(QSize(60, 24), [&](const QStyle* s, QPainter* p) { s->drawControl(QStyle::CE_MenuBarEmptyArea, &area, p, &bar); });
  // The same fill and bottom line as an item's, so the bar looks continuous past its last item.
  EXPECT_EQ(pixelAt(image, QPoint(30, 10)), colors.color(QPalette::Base));
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(30, 23)), over(colors.color(QPalette::Base), m_palette->edge())));
}

// Compares row heights as Qt lays them out from the sizes the style reports. The host owns the
// menu and, through it, the submenu.
TEST_F(MenuDrawersTest, RealMenuRowsAreSizedByTheStyle) {
  QMenu* menu = new QMenu(m_host.get());
  QAction* plain = menu->addAction(QStringLiteral("Plain"));
  QAction* sub = menu->addMenu(QStringLiteral("Sub"))->menuAction();
  QAction* separator = menu->addSeparator();
  menu->resize(menu->sizeHint());
  const DpiInfo dpi(menu);
  // The 10 dips are the margin of 1 and padding of 4, above and below the text. With one pixel per
  // dip, a font 14 high gives a row of 24.
  const int rowHeight = menu->fontMetrics().height() + dpi.dipToLogicalX(10);
  EXPECT_EQ(menu->actionGeometry(plain).height(), rowHeight);
  EXPECT_EQ(menu->actionGeometry(sub).height(), rowHeight);
  EXPECT_LT(menu->actionGeometry(separator).height(), rowHeight);
}

}  // namespace
