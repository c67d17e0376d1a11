/*
 * Paints tab bars, the frame of tab widgets, the empty area of headers, and the rows and check
 * marks of item views. A tab is drawn in two steps: its background, edges and icon first, then its
 * label through the proxy, which comes back as a separate control element. Rows get the accent
 * look only in list widgets; other views keep the platform's rows. Where the edge helper has to
 * work on part of a widget, the painter's viewport is moved there first.
 */
#include "look/mstyle/impl/ViewDrawers.h"

#include <QListWidget>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "look/mstyle/impl/DrawerSupport.h"
#include "look/mstyle/impl/Resources.h"

namespace mstyle_impl {

namespace {

constexpr int kTabLabelGapDip = 4;
constexpr int kSelectedListRowAlpha = 152;

// Disabled, else Active in an active window and Inactive otherwise.
QPalette::ColorGroup tabColorGroup(const QStyleOption* option) {
  if (!hasState(option, QStyle::State_Enabled)) return QPalette::Disabled;
  return hasState(option, QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
}

// The caller passes only selected or hovered rows. Selection wins when both hold: the full accent
// in a dark palette, the accent at 152 of 255, about 60 percent, in a light one. A row that is
// merely hovered gets the translucent accent.
void drawListRow(const QStyleOption* option, QPainter* painter, const QWidget* widget) {
  const MPalette* palette = paletteFor(widget);
  QColor fill = palette->accentTranslucent();
  if (hasState(option, QStyle::State_Selected)) {
    fill = palette->accent();
    if (!palette->isDark()) fill.setAlpha(kSelectedListRowAlpha);
  }
  painter->fillRect(option->rect, fill);
}

void drawItemCheck(const QStyleOption* option, QPainter* painter) {
  const SvgIcon& checkMark = Resources::global().checkMark;
  if (checkMark.isNull() || option->rect.isEmpty()) return;
  const double ratio = painterPixelRatio(painter);
  // The mark is rendered in physical pixels to stay sharp: a rectangle 16 high at a pixel ratio of
  // 2 gives a 32 x 32 image, which the ratio set on it turns back into 16 x 16 logical units.
  const int side = int(std::lround(option->rect.height() * ratio));
  QImage mark = checkMark.toImage(QSize(side, side), Qt::IgnoreAspectRatio);
  mark.setDevicePixelRatio(ratio);
  {
    // The mark keeps its shape and takes the colour.
    QPainter recolor(&mark);
    // Replaces the colour of the pixels already there and keeps their alpha. This painter lives in
    // a block of its own so that it has finished with the image before the image is drawn.
    recolor.setCompositionMode(QPainter::CompositionMode_SourceIn);
    const QPalette::ColorRole role =
        hasState(option, QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    // Painting on an image with a pixel ratio uses logical units, hence the division: 32 / 2 = 16
    // covers the whole mark.
    recolor.fillRect(QRectF(QPointF(0, 0), QSizeF(mark.size()) / ratio), option->palette.color(role));
  }
  // The clip is put back by hand. Setting a region also switches clipping on, so the saved flag
  // has to be restored after it; the other way round, an unclipped painter would end up clipped.
  const bool hadClipping = painter->hasClipping();
  const QRegion clip = painter->clipRegion();
  painter->setClipRect(option->rect, Qt::IntersectClip);
  // A rectangle that is not square stretches the mark.
  painter->drawImage(QRectF(option->rect), mark);
  painter->setClipRegion(clip);
  painter->setClipping(hadClipping);
}

}  // namespace

TabBarDrawer::TabBarDrawer(QStyle* style) : StyleDrawer(style) {
  m_duty.setCanDrawPrimitive(QStyle::PE_FrameTabBarBase);
  m_duty.setCanDrawControl(QStyle::CE_TabBarTab);
  m_duty.setCanDrawControl(QStyle::CE_TabBarTabLabel);
}

void TabBarDrawer::drawPrimitive(QStyle::PrimitiveElement, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  if (!option) return;
  // With a widget the whole bar is filled, not just the option's rectangle.
  const QRect area = widget ? QRect(0, 0, widget->width(), widget->height()) : option->rect;
  painter->fillRect(area, option->palette.color(QPalette::Base));
  PainterUtil::drawOnePhysicalPixelEdges(paletteFor(widget)->edge(), Qt::BottomEdge, painter);
}

void TabBarDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
  if (!tab) return;
  if (element == QStyle::CE_TabBarTab) {
    drawTabBarTab(tab, painter, widget);
  } else {
    drawTabBarTabLabel(tab, painter, widget);
  }
}

// The background goes first, as the edges, icon and label are painted on top of it.
void TabBarDrawer::drawTabBarTab(const QStyleOptionTab* tab, QPainter* painter, const QWidget* widget) const {
  const QPalette::ColorGroup group = tabColorGroup(tab);
  const bool selected = hasState(tab, QStyle::State_Selected);
  const QRect& rect = tab->rect;
  painter->fillRect(rect, tab->palette.color(group, selected ? QPalette::Highlight : QPalette::Base));

  const QRect viewport = painter->viewport();
  // Only the edge helper needs the viewport on the tab. The icon and label use the tab bar's
  // coordinates, so the old viewport returns before they are drawn.
  painter->setViewport(rect);
  PainterUtil::drawOnePhysicalPixelEdges(paletteFor(widget)->edge(), Qt::RightEdge | Qt::BottomEdge, painter);
  painter->setViewport(viewport);

  // An icon with an empty size counts as none, so that it reserves no width or gap.
  const bool hasIcon = !tab->icon.isNull() && tab->iconSize.width() >= 1 && tab->iconSize.height() >= 1;
  if (hasIcon) {
    const QRect iconRect(QPoint(rect.left(), rect.top() + (rect.height() - tab->iconSize.height()) / 2), tab->iconSize);
    tab->icon.paint(painter, iconRect, Qt::AlignLeft | Qt::AlignTop,
                    hasState(tab, QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
  }

  const int gap = dpiInfoFor(widget).dipToLogicalX(kTabLabelGapDip);
  const int iconWidth = hasIcon ? tab->iconSize.width() : 0;
  // Without a button the size is invalid (-1 wide): it takes no room.
  const int buttonWidth = std::max(0, tab->rightButtonSize.width());
  QStyleOptionTab label(*tab);
  // A tab 120 wide at 0 with an icon of 16, a gap of 4 and a button of 14 gives the label columns
  // 20 to 105, right up to the button. Without an icon the label starts at the tab's left edge and
  // the gap is left free on its right.
  label.rect = QRect(rect.left() + (hasIcon ? iconWidth + gap : 0), rect.top(), rect.width() - iconWidth - buttonWidth - gap,
                     rect.height());
  // The copied option carries the tab's state and palette along, so the label picks its colours by
  // the same rules as the background.
  proxyStyle()->drawControl(QStyle::CE_TabBarTabLabel, &label, painter, widget);
}

void TabBarDrawer::drawTabBarTabLabel(const QStyleOptionTab* tab, QPainter* painter, const QWidget*) const {
  const QPalette::ColorGroup group = tabColorGroup(tab);
  painter->setPen(
      tab->palette.color(group, hasState(tab, QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::ButtonText));
  painter->drawText(tab->rect, Qt::AlignCenter, tab->text);
}

TabWidgetDrawer::TabWidgetDrawer(QStyle* style) : StyleDrawer(style) {
  m_duty.setCanDrawPrimitive(QStyle::PE_FrameTabWidget);
}

void TabWidgetDrawer::drawPrimitive(QStyle::PrimitiveElement, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
  if (!option) return;
  painter->fillRect(option->rect, option->palette.color(QPalette::Window));
  // The fill comes first because its rectangle is in widget coordinates. The viewport is not put
  // back here; the style restores the painter after the call.
  painter->setViewport(option->rect);
  PainterUtil::drawOnePhysicalPixelEdges(paletteFor(widget)->edge(), painter);
}

HeaderDrawer::HeaderDrawer(QStyle* style) : StyleDrawer(style) { m_duty.setCanDrawControl(QStyle::CE_HeaderEmptyArea); }

void HeaderDrawer::drawControl(QStyle::ControlElement, const QStyleOption* option, QPainter* painter,
                               const QWidget*) const {
  if (option) painter->fillRect(option->rect, option->palette.color(QPalette::Base));
}

ViewItemDrawer::ViewItemDrawer(QStyle* style) : StyleDrawer(style) {
  m_duty.setCanDrawPrimitive(QStyle::PE_IndicatorItemViewItemCheck);
  m_duty.setCanDrawPrimitive(QStyle::PE_PanelItemViewItem);
}

void ViewItemDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
  if (!option) return;
  if (element == QStyle::PE_IndicatorItemViewItemCheck) {
    // Unchecked and partly checked items show no indicator at all.
    if (hasState(option, QStyle::State_On)) drawItemCheck(option, painter);
    return;
  }
  // The cast also accepts subclasses of QListWidget and gives null without a widget, so such calls
  // take the platform path, as do disabled rows.
  const bool accentRow = qobject_cast<const QListWidget*>(widget) && hasState(option, QStyle::State_Enabled) &&
                      (hasState(option, QStyle::State_Selected) || hasState(option, QStyle::State_MouseOver));
  if (accentRow) {
    drawListRow(option, painter, widget);
  } else {
    // Calls the platform style directly; through the proxy this claimed element would come
    // straight back here.
    m_style->drawPrimitive(element, option, painter, widget);
  }
}

}  // namespace mstyle_impl
