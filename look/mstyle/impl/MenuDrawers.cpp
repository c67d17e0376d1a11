/*
 * Paints menu rows, panels, separators and menu bar items, and works out how much room a menu row
 * needs beyond its contents. Each drawer claims its elements in its constructor and is then handed
 * those calls with a painter the style has already saved, so pens, clips and render hints are
 * changed here without being put back. A menu row is laid out left to right first and mirrored
 * only at the moment of painting. The row size and the row layout use separate constants that have
 * to agree.
 */
#include "look/mstyle/impl/MenuDrawers.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "look/mstyle/impl/DrawerSupport.h"

namespace mstyle_impl {

namespace {

// Must cover what drawMenuItem takes away from a row. Height: margins 1 + 1 and paddings 4 + 4
// make exactly 10. Width: margins 1 + 1, paddings 4 + 2, icon 16 and gap 8 make 32 of the 34; a
// sub-menu row gives up about 12 more for the arrow and its gap, 44 of the 50. Enlarging an icon,
// gap or padding without these would squeeze the text.
const QSize kMenuItemExtraSizeDip(34, 10);
const QSize kSubMenuItemExtraSizeDip(50, 10);
constexpr int kMenuIconSideDip = 16;
constexpr int kMenuItemGapDip = 8;
constexpr int kSubMenuArrowSideDip = 7;
constexpr int kMenuCheckInsetDip = 2;
constexpr int kMenuTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip |
                               Qt::TextShowMnemonic;

// The types laid out with icon, label and shortcut. Separators have their own painting, and
// remaining types such as scrollers or tear-off handles are left unpainted by drawControl.
bool isMenuRow(const QStyleOptionMenuItem* item) {
  return item->menuItemType == QStyleOptionMenuItem::Normal || item->menuItemType == QStyleOptionMenuItem::DefaultItem ||
         item->menuItemType == QStyleOptionMenuItem::SubMenu;
}

void drawMenuSeparator(const QStyleOptionMenuItem* item, QPainter* painter, const QWidget* widget) {
  const QRect& rect = item->rect;
  const int y = (rect.top() + rect.bottom()) / 2;
  // Without antialiasing the line stays sharp instead of blending over neighbouring pixel rows.
  // The pen is one physical pixel wide: at a pixel ratio of 2 that is 0.5 logical units.
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setPen(QPen(QBrush(paletteFor(widget)->gridLine()), 1.0 / painterPixelRatio(painter), Qt::SolidLine,
                       Qt::SquareCap, Qt::BevelJoin));
  painter->drawLine(QPointF(rect.left(), y), QPointF(rect.right(), y));
}

// A triangle pointing away from the text: apex at the middle of the far edge.
QPainterPath subMenuArrowPath(const QRectF& rect, bool rightToLeft) {
  const double middle = rect.top() + rect.height() * 0.5;
  QPainterPath path;
  if (rightToLeft) {
    path.moveTo(rect.left(), middle);
    path.lineTo(rect.right(), rect.top());
    path.lineTo(rect.right(), rect.bottom());
  } else {
    path.moveTo(rect.right(), middle);
    path.lineTo(rect.left(), rect.bottom());
    path.lineTo(rect.left(), rect.top());
  }
  path.closeSubpath();
  return path;
}

}  // namespace

MenuDrawer::MenuDrawer(QStyle* style) : StyleDrawer(style) {
  m_duty.setCanDrawPrimitive(QStyle::PE_PanelMenu);
  m_duty.setCanDrawPrimitive(QStyle::PE_FrameMenu);
  m_duty.setCanDrawControl(QStyle::CE_MenuItem);
  // Claimed although nothing is drawn for it: the claim keeps the base style from painting over
  // the panel.
  m_duty.setCanDrawControl(QStyle::CE_MenuEmptyArea);
}

QSize MenuDrawer::sizeFromContents(const QStyleOptionMenuItem* option, const QSize& contentsSize,
                                   const QWidget* widget) {
  // A null option is sized like a plain row.
  const bool subMenu = option && option->menuItemType == QStyleOptionMenuItem::SubMenu;
  return contentsSize + dpiInfoFor(widget).dipToLogical(subMenu ? kSubMenuItemExtraSizeDip : kMenuItemExtraSizeDip);
}

void MenuDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  if (!option) return;
  const MPalette* palette = paletteFor(widget);
  switch (element) {
    case QStyle::PE_PanelMenu:
      painter->setRenderHint(QPainter::Antialiasing, false);
      painter->fillRect(option->rect, palette->qpalette().color(QPalette::Window));
      return;
    case QStyle::PE_FrameMenu:
      PainterUtil::drawOnePhysicalPixelEdges(palette->edge(), painter);
      return;
    default:
      // Goes to the platform style, not the proxy, which would route a claimed element back to
      // this drawer.
      m_style->drawPrimitive(element, option, painter, widget);
  }
}

void MenuDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  // The panel already covers the empty area.
  if (element != QStyle::CE_MenuItem) return;
  // Gives null for a null option as well as for one of another type, so both end here.
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (!item) return;
  if (item->menuItemType == QStyleOptionMenuItem::Separator) {
    drawMenuSeparator(item, painter, widget);
  } else if (isMenuRow(item)) {
    drawMenuItem(item, painter, widget);
  }
}

// Insets the row twice, first to the highlight and then to the contents, and places everything
// inside the latter. At one logical pixel per dip a 200 x 26 row at the origin has its highlight
// at (1, 1) sized 198 x 24, its contents at (5, 5) sized 192 x 16, the icon in columns 5 to 20 and
// the text from column 29 to 196.
void MenuDrawer::drawMenuItem(const QStyleOptionMenuItem* item, QPainter* painter, const QWidget* widget) const {
  const MPalette* palette = paletteFor(widget);
  const QPalette& colors = palette->qpalette();
  const DpiInfo dpiInfo = dpiInfoFor(widget);
  const bool enabled = hasState(item, QStyle::State_Enabled);
  // A disabled row is never highlighted, even when it is selected or under the mouse; the colour
  // choices below rely on this.
  const bool highlighted =
      enabled && (hasState(item, QStyle::State_Selected) || hasState(item, QStyle::State_MouseOver));
  const Qt::LayoutDirection direction = item->direction;

  const QRect highlight = item->rect.marginsRemoved(dpiInfo.dipToLogical(MenuItemMargins));
  if (highlighted) painter->fillRect(highlight, colors.color(QPalette::Highlight));

  // The first tab separates label and shortcut: "Save\tCtrl+S" gives "Save" and "Ctrl+S". Without
  // a tab the whole text is the label.
  const qsizetype tab = item->text.indexOf(QLatin1Char('\t'));
  const QString label = tab < 0 ? item->text : item->text.left(tab);
  const QString shortcut = tab < 0 ? QString() : item->text.mid(tab + 1);

  const QRect content = highlight.marginsRemoved(dpiInfo.dipToLogical(MenuItemPaddings));
  const int gap = dpiInfo.dipToLogicalX(kMenuItemGapDip);
  const QSize iconSize = dpiInfo.dipToLogicalSize(kMenuIconSideDip);
  const QRect iconRect(QPoint(content.left(), content.top() + (content.height() - iconSize.height()) / 2), iconSize);
  QRect textRect = content;
  textRect.setLeft(content.left() + iconSize.width() + gap);

  QRect arrowRect;
  // The arrow takes the right end of the text area, which then shrinks to stop one gap before it.
  // For a side of 7 the arrow is 4 columns wide and 7 rows high: in the 200 wide row above,
  // columns 193 to 196, with the text ending at 184. The bit operations make the height odd for an
  // even side too, so that the apex has a middle row.
  if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
    const int side = dpiInfo.dipToLogicalX(kSubMenuArrowSideDip);
    arrowRect.setRight(textRect.right());
    arrowRect.setLeft(textRect.right() - (side | 1) / 2);
    arrowRect.setTop(textRect.top() + (textRect.height() - (side | 1)) / 2);
    arrowRect.setBottom(arrowRect.top() + (side & ~1));
    textRect.setRight(arrowRect.left() - gap - 1);
  }

  const QStyle* style = proxyStyle();
  const int labelFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
  // Measured rectangles hug their text. That is what places the shortcut flush right below,
  // although it is painted with the same left-aligned flags as the label.
  const QRect labelRect = style->itemTextRect(item->fontMetrics, textRect, labelFlags, enabled, label);
  QRect shortcutRect;
  if (!shortcut.isEmpty()) {
    shortcutRect = style->itemTextRect(item->fontMetrics, textRect, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                                       enabled, shortcut);
  }

  // A checkable row uses the icon column for its indicator, so its icon is not shown, even while
  // the row is unchecked.
  if (item->checkType != QStyleOptionMenuItem::NotCheckable) {
    QStyleOptionButton check;
    // Copies only the part common to all options, such as state, direction and font metrics; the
    // button's own fields keep their defaults.
    static_cast<QStyleOption&>(check) = *item;
    check.palette = colors;
    const QMargins inset = dpiInfo.dipToLogicalMargins(kMenuCheckInsetDip);
    check.rect = QStyle::visualRect(direction, content.marginsRemoved(inset), iconRect.marginsRemoved(inset));
    if (item->checked) check.state |= QStyle::State_On;
    // Requested through the proxy so that a drawer claiming the indicator gets to paint it.
    style->drawPrimitive(item->checkType == QStyleOptionMenuItem::Exclusive ? QStyle::PE_IndicatorRadioButton
                                                                           : QStyle::PE_IndicatorCheckBox,
                         &check, painter, widget);
  } else if (!item->icon.isNull()) {
    const QIcon::Mode mode = !enabled ? QIcon::Disabled : highlighted ? QIcon::Selected : QIcon::Normal;
    item->icon.paint(painter, QStyle::visualRect(direction, content, iconRect), Qt::AlignCenter, mode, QIcon::Off);
  }

  // Set for sub-menu rows only; a default-constructed rectangle is invalid.
  if (arrowRect.isValid()) {
    const QColor arrowColor = highlighted ? colors.color(QPalette::HighlightedText)
                                          : colors.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text);
    painter->setPen(Qt::NoPen);
    painter->fillPath(
        subMenuArrowPath(QRectF(QStyle::visualRect(direction, content, arrowRect)), direction == Qt::RightToLeft),
        arrowColor);
  }

  // The group is named explicitly for disabled rows, because the shared palette's current group
  // does not follow the state of a single row.
  const QPalette::ColorGroup group = enabled ? colors.currentColorGroup() : QPalette::Disabled;
  painter->setPen(colors.color(group, highlighted ? QPalette::HighlightedText : QPalette::Text));
  // The mirroring is done against the content rectangle, the one the parts were laid out in;
  // against another rectangle they would shift in right-to-left menus.
  painter->drawText(QStyle::visualRect(direction, content, labelRect), kMenuTextFlags, label);
  if (!shortcut.isEmpty()) {
    painter->drawText(QStyle::visualRect(direction, content, shortcutRect), kMenuTextFlags, shortcut);
  }
}

MenuBarDrawer::MenuBarDrawer(QStyle* style) : StyleDrawer(style) {
  m_duty.setCanDrawControl(QStyle::CE_MenuBarItem);
  m_duty.setCanDrawControl(QStyle::CE_MenuBarEmptyArea);
}

void MenuBarDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  if (!option) return;
  const MPalette* palette = paletteFor(widget);
  const QPalette& colors = palette->qpalette();
  // Handled before the cast below, since the empty area needs nothing beyond the plain option's
  // rectangle.
  if (element == QStyle::CE_MenuBarEmptyArea) {
    painter->fillRect(option->rect, colors.color(QPalette::Base));
    PainterUtil::drawOnePhysicalPixelEdges(palette->edge(), Qt::BottomEdge, painter);
    return;
  }
  const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
  if (!item) return;
  const bool enabled = hasState(item, QStyle::State_Enabled);
  QColor background = colors.color(QPalette::Base);
  QColor text = palette->text(enabled ? 0 : 3);
  // Highlighting needs an enabled item, so a disabled one keeps the bar's background and its muted
  // text under the mouse.
  if (enabled && (hasState(item, QStyle::State_Selected) || hasState(item, QStyle::State_MouseOver))) {
    background = colors.color(QPalette::Highlight);
    text = colors.color(QPalette::HighlightedText);
  }
  // Intersecting keeps any clip the caller has set. The fill comes before the edge line, which it
  // would otherwise cover.
  painter->setClipRect(item->rect, Qt::IntersectClip);
  painter->fillRect(item->rect, background);
  // The bar's bottom line, clipped to the item.
  PainterUtil::drawOnePhysicalPixelEdges(palette->edge(), Qt::BottomEdge, painter);
  painter->setPen(text);
  painter->drawText(item->rect, Qt::AlignCenter, item->text);
}

}  // namespace mstyle_impl
