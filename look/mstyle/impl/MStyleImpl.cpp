/*
 * Sends each drawing request to the drawer registered for it and leaves unclaimed ones, apart from
 * arrows and button bevels, to the base style. Slider geometry has one source: pixelMetric gives
 * the thicknesses, sliderSubControlRect places groove, handle and tick marks by them, and both
 * subControlRect and hitTestComplexControl read the result, so painting and mouse handling agree.
 * Fixed dimensions are kept in dips and converted with the widget's density at the time of use.
 * Menu item sizes come from MenuDrawer, and icons are built from glyphs in the widget's palette
 * or, for tool bar extensions, from Fusion's pictures.
 */
#include "look/mstyle/impl/MStyleImpl.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QStyleOption>
#include <QWidget>
#include <qdrawutil.h>

#include <algorithm>
#include <cmath>

#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "look/mstyle/impl/DrawerSupport.h"
#include "look/mstyle/impl/MenuDrawers.h"

namespace mstyle_impl {

namespace {

// For sliders, thickness is measured across the direction of travel and length along it. A handle
// with tick marks takes one of the ticked lengths; without them it is as long as it is thick.
constexpr int kSliderGrooveThicknessDip = 4;
constexpr int kMiniSliderGrooveThicknessDip = 3;
constexpr int kSliderHandleThicknessDip = 21;
constexpr int kSmallSliderHandleThicknessDip = 17;
constexpr int kMiniSliderHandleThicknessDip = 14;
constexpr int kSliderTickedHandleLengthDip = 9;
constexpr int kMiniSliderTickedHandleLengthDip = 7;
constexpr int kSliderLengthDip = 32;
constexpr int kSliderSpaceWithoutSliderDip = 4;
constexpr int kSubMenuOverlapDip = 2;
constexpr int kMenuPanelWidthDip = 1;
constexpr int kMenuBarItemHorizontalPaddingDip = 8;
constexpr int kMenuBarItemVerticalPaddingDip = 2;
constexpr int kTabRightButtonGapDip = 5;
constexpr double kArrowIconSideDip = 32.0;

// No widget counts as normal size.
bool isMiniSized(const QWidget* widget) { return widget && widget->testAttribute(Qt::WA_MacMiniSize); }

// Without a widget the plain number (also in dips: 72 DPI).
int dipToLogicalFor(const QWidget* widget, int dips) { return widget ? DpiInfo(widget).dipToLogicalX(dips) : dips; }

int sliderHandleThicknessInDip(const QWidget* widget) {
  if (!widget) return kSliderHandleThicknessDip;
  // The mini size wins when a widget carries both size attributes.
  if (widget->testAttribute(Qt::WA_MacMiniSize)) return kMiniSliderHandleThicknessDip;
  if (widget->testAttribute(Qt::WA_MacSmallSize)) return kSmallSliderHandleThicknessDip;
  return kSliderHandleThicknessDip;
}

bool showsTickMarks(const QStyleOptionSlider* slider) { return slider->tickPosition != QSlider::NoTicks; }

// A QIcon mode and state of an arrow icon: the glyph's colour and the pixmap's background.
struct ArrowIconLook {
  QIcon::Mode mode;
  QIcon::State state;
  QColor glyph;
  QColor background;
};

QPixmap arrowIconPixmap(const QImage& glyph, const QColor& glyphColor, const QColor& background) {
  // A pixmap is sized in physical pixels and takes its ratio afterwards. A 64 by 64 glyph at ratio
  // 2 gives a 64-pixel pixmap covering 32 by 32 logical units, which the image drawn at (0, 0)
  // fills exactly.
  QPixmap pixmap(glyph.size());
  pixmap.setDevicePixelRatio(glyph.devicePixelRatio());
  pixmap.fill(background);
  QPainter painter(&pixmap);
  painter.drawImage(QPointF(0, 0), tinted(glyph, glyphColor));
  // Painting has to end before the pixmap is handed out; the painter's destructor would run only
  // after the return value is set up.
  painter.end();
  return pixmap;
}

QIcon arrowIcon(const SvgIcon& glyph, const QWidget* widget) {
  const MPalette* palette = paletteFor(widget);
  // The glyph is rendered once at the widget's density and then only recoloured for each look.
  const QImage image = glyph.toImage(QSizeF(kArrowIconSideDip, kArrowIconSideDip), dpiInfoFor(widget));
  const ArrowIconLook looks[] = {
      {QIcon::Normal, QIcon::Off, palette->text(1), Qt::transparent},
      {QIcon::Normal, QIcon::On, palette->accent(), palette->text(5)},
      {QIcon::Active, QIcon::Off, palette->text(0), Qt::transparent},
      {QIcon::Active, QIcon::On, palette->accent(), palette->text(5)},
  };
  QIcon icon;
  for (const ArrowIconLook& look : looks) {
    icon.addPixmap(arrowIconPixmap(image, look.glyph, look.background), look.mode, look.state);
  }
  // The disabled pixmap is given explicitly for both states, because QIcon would otherwise
  // generate a greyed one from the looks above.
  const QPixmap disabled = arrowIconPixmap(image, palette->text(5), Qt::transparent);
  icon.addPixmap(disabled, QIcon::Disabled, QIcon::Off);
  icon.addPixmap(disabled, QIcon::Disabled, QIcon::On);
  return icon;
}

// Fusion's own pictures of the tool bar's (and the menu bar's) extension button, read as the PNG
// files they are: Fusion's icon reads them without a format, and finding one loads every image
// format plugin installed (with the libraries they link), which every menu bar would wait for.
QIcon toolBarExtensionIcon(Qt::Orientation orientation) {
  const QString name = orientation == Qt::Horizontal ? QStringLiteral("h-%1") : QStringLiteral("v-%1");
  const QList<int> sizes = orientation == Qt::Horizontal ? QList<int>{8, 16, 32} : QList<int>{5, 10, 20};
  QIcon icon;
  // The size completes the file name: horizontal with size 16 reads toolbar-ext-h-16.png.
  for (const int size : sizes) {
    QImageReader reader(QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-") + name.arg(size) +
                            QStringLiteral(".png"),
                        QByteArrayLiteral("png"));
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    // One unreadable picture voids the whole icon, so that standardIcon falls back to the base
    // style rather than returning an incomplete set of sizes.
    if (image.isNull()) return QIcon();
    icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

bool isFusion(const QStyle* style) { return style && style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0; }

}  // namespace

// The drawers get the result of baseStyle(), not the argument: QProxyStyle supplies a style of its
// own when the argument is null. The explicit this-> is needed because the parameter hides the
// method of the same name.
MStyleImpl::MStyleImpl(QStyle* baseStyle) : MStyle(baseStyle), m_drawers(this->baseStyle()) {}

MStyleImpl::~MStyleImpl() = default;

void MStyleImpl::polish(QWidget* widget) {
  // No native focus ring: focused fields show it in their own frame.
  if (widget) widget->setAttribute(Qt::WA_MacShowFocusRect, false);
  QProxyStyle::polish(widget);
}

void MStyleImpl::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
  if (const StyleDrawer* drawer = m_drawers.findWhoCanDrawPrimitive(element)) {
    // Saving and restoring around the drawer lets it change pen, viewport and hints freely.
    // GroupBoxDrawer, for one, leaves its viewport set, and without the restore whatever is
    // painted next would be mapped into it.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    drawer->drawPrimitive(element, option, painter, widget);
    painter->restore();
    return;
  }
  switch (element) {
    case PE_IndicatorArrowDown:
    case PE_IndicatorArrowLeft:
    case PE_IndicatorArrowRight:
    case PE_IndicatorArrowUp:
      drawArrow(element, option, painter, widget);
      return;
    case PE_PanelButtonBevel:
      if (option) {
        // Pressed and checked both count as sunken. The line width of 0 leaves no shaded edge, so
        // what shows is the button brush filling the rectangle.
        const bool sunken = option->state & (State_Sunken | State_On);
        qDrawShadePanel(painter, option->rect, option->palette, sunken, 0, &option->palette.brush(QPalette::Button));
      }
      return;
    default:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

void MStyleImpl::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const {
  if (const StyleDrawer* drawer = m_drawers.findWhoCanDrawControl(element)) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    drawer->drawControl(element, option, painter, widget);
    painter->restore();
    return;
  }
  // Qt's base styles request sub-elements through the proxy, so a drawer can still paint parts of
  // a control that no drawer claims as a whole.
  QProxyStyle::drawControl(element, option, painter, widget);
}

void MStyleImpl::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const {
  // Requests nest: a combo box drawn here asks for PE_Frame, which passes through drawPrimitive
  // with its own save and restore inside this one.
  if (const StyleDrawer* drawer = m_drawers.findWhoCanDrawComplexControl(control)) {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    drawer->drawComplexControl(control, option, painter, widget);
    painter->restore();
    return;
  }
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}

void MStyleImpl::drawArrow(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
  if (!option) return;
  const SvgIcon* glyph = nullptr;
  if (element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight) {
    // Arrows mirror in right-to-left layouts.
    const bool pointsLeft = (element == PE_IndicatorArrowLeft) != (option->direction == Qt::RightToLeft);
    glyph = pointsLeft ? &Glyphs::arrowLeft() : &Glyphs::arrowRight();
  } else {
    glyph = element == PE_IndicatorArrowDown ? &Glyphs::arrowDown() : &Glyphs::arrowUp();
  }
  const MPalette* palette = paletteFor(widget);
  QColor color;
  // Disabled is tested first because a disabled element may still carry the mouse-over flag.
  if (!(option->state & State_Enabled)) {
    color = palette->text(5);
  } else if (option->state & (State_Sunken | State_MouseOver)) {
    color = palette->text(0);
  } else {
    color = palette->text(1);
  }
  const QRect& rect = option->rect;
  // The arrow is a square on the shorter side, centred in the rectangle; an empty rectangle leaves
  // nothing to render.
  const int side = std::min(rect.width(), rect.height());
  if (side <= 0) return;
  const double ratio = dpiInfoFor(widget).devicePixelRatio();
  // The glyph is rendered in physical pixels so that it stays sharp on dense screens. A side of 15
  // at ratio 1.5 gives 22.5, rounded to 23 pixels.
  const int pixels = int(std::lround(side * ratio));
  QImage image = glyph->toImage(QSize(pixels, pixels));
  image.setDevicePixelRatio(ratio);
  // Dividing by 2.0 keeps half units: a 21 by 16 rectangle has a side of 16 and an x offset of
  // 2.5.
  painter->drawImage(QPointF(rect.left() + (rect.width() - side) / 2.0, rect.top() + (rect.height() - side) / 2.0),
                     tinted(image, color));
}

QRect MStyleImpl::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const {
  switch (element) {
    case SE_SliderLayoutItem:
      // The layout gets the slider's full rectangle, with no margins of the base style taken off.
      if (option) return option->rect;
      break;
    case SE_TabBarTabRightButton:
      if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
        // The button keeps its size and is moved to a fixed gap from the tab's right edge, centred
        // vertically. With one logical unit per dip, a 16 by 16 button in a 100 by 30 tab at (0,
        // 0) gets right edge 99 - 5 = 94 and top (30 - 16) / 2 = 7.
        QRect button(QPoint(0, 0), tab->rightButtonSize);
        button.moveRight(tab->rect.right() - dpiInfoFor(widget).dipToLogicalX(kTabRightButtonGapDip));
        button.moveTop(tab->rect.top() + (tab->rect.height() - button.height()) / 2);
        return button;
      }
      break;
    default:
      break;
  }
  return QProxyStyle::subElementRect(element, option, widget);
}

QStyle::SubControl MStyleImpl::hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                                     const QPoint& point, const QWidget* widget) const {
  if (control != CC_Slider) return QProxyStyle::hitTestComplexControl(control, option, point, widget);
  // The handle lies over the groove, and both over the tick-mark band: the topmost part wins.
  for (const SubControl part : {SC_SliderHandle, SC_SliderGroove, SC_SliderTickmarks}) {
    if (sliderSubControlRect(option, part, widget).contains(point)) return part;
  }
  // This is also the answer for an option that is not a slider's, since its parts are empty
  // rectangles that contain no point.
  return SC_None;
}

QRect MStyleImpl::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                 const QWidget* widget) const {
  if (control == CC_Slider) return sliderSubControlRect(option, subControl, widget);
  return QProxyStyle::subControlRect(control, option, subControl, widget);
}

QRect MStyleImpl::sliderSubControlRect(const QStyleOptionComplex* option, SubControl subControl,
                                       const QWidget* widget) const {
  const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (!slider) return QRect();
  const bool horizontal = slider->orientation == Qt::Horizontal;
  const QRect& rect = slider->rect;
  const int along = horizontal ? rect.width() : rect.height();
  const int across = horizontal ? rect.height() : rect.width();
  // From offsets and extents along and across the slider to a rectangle in the option's space.
  const auto place = [&](int alongStart, int alongExtent, int acrossStart, int acrossExtent) {
    return horizontal ? QRect(rect.left() + alongStart, rect.top() + acrossStart, alongExtent, acrossExtent)
                      : QRect(rect.left() + acrossStart, rect.top() + alongStart, acrossExtent, alongExtent);
  };
  // This one thickness serves three purposes: the handle's extent across the slider, its length
  // when there are no tick marks, and the width of the tick-mark band.
  const int handleThickness = pixelMetric(PM_SliderControlThickness, option, widget);
  switch (subControl) {
    case SC_SliderGroove: {
      const int thickness = pixelMetric(PM_SliderThickness, option, widget);
      // The groove runs the full length and is centred across it. With 21 across and a thickness
      // of 4 the offset is 17 / 2 = 8.
      return place(0, along, (across - thickness) / 2, thickness);
    }
    case SC_SliderHandle: {
      int length = handleThickness;
      if (showsTickMarks(slider)) {
        length = dpiInfoFor(widget).dipToLogicalX(isMiniSized(widget) ? kMiniSliderTickedHandleLengthDip
                                                                       : kSliderTickedHandleLengthDip);
      }
      // The span is the slider's length less the handle's, so the handle stays inside the
      // rectangle at both ends. With a range of 0 to 100, value 50, a 200-unit slider and a
      // 20-unit handle, the span is 180 and the position 90, so the handle covers 90 to 109.
      // upsideDown measures from the other end.
      const int position = sliderPositionFromValue(slider->minimum, slider->maximum, slider->sliderValue,
                                                   along - length, slider->upsideDown);
      return place(position, length, (across - handleThickness) / 2, handleThickness);
    }
    case SC_SliderTickmarks:
      // The band lies exactly behind the handle's path, which is why hit testing asks for it last.
      return place(0, along, (across - handleThickness) / 2, handleThickness);
    default:
      return QProxyStyle::subControlRect(CC_Slider, option, subControl, widget);
  }
}

int MStyleImpl::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
  switch (metric) {
    case PM_SliderThickness:
      // Only the mini size has a groove of its own; the small size differs from the normal one in
      // the handle alone.
      return dipToLogicalFor(widget, isMiniSized(widget) ? kMiniSliderGrooveThicknessDip : kSliderGrooveThicknessDip);
    case PM_SliderControlThickness:
      return dipToLogicalFor(widget, sliderHandleThicknessInDip(widget));
    case PM_SliderLength:
      return dipToLogicalFor(widget, kSliderLengthDip);
    case PM_SliderTickmarkOffset:
      // Tick marks get no extra room beside the handle, as their band shares its thickness.
      return 0;
    case PM_SliderSpaceAvailable: {
      const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
      // Without a slider option there is no length to measure, so a fixed number stands in.
      if (!slider) return dipToLogicalFor(widget, kSliderSpaceWithoutSliderDip);
      // The space available is the distance the handle can travel. It must follow the same handle
      // length as sliderSubControlRect, or the reported travel and the drawn positions drift
      // apart. Length and handle are subtracted in dips and the result converted back: with one
      // logical unit per dip, a 200-unit slider without tick marks and with a 21-dip handle gives
      // 179.
      const DpiInfo dpiInfo = dpiInfoFor(widget);
      const int handleLengthDip =
          showsTickMarks(slider)
              ? (isMiniSized(widget) ? kMiniSliderTickedHandleLengthDip : kSliderTickedHandleLengthDip)
              : dpiInfo.logicalToDipX(pixelMetric(PM_SliderControlThickness, option, widget));
      const int along = slider->orientation == Qt::Horizontal ? slider->rect.width() : slider->rect.height();
      return dipToLogicalFor(widget, dpiInfo.logicalToDipX(along) - handleLengthDip);
    }
    case PM_SubMenuOverlap:
      return dipToLogicalFor(widget, kSubMenuOverlapDip);
    case PM_MenuPanelWidth:
      // Fusion leaves menus no panel width, and QMenu draws its frame only within one; nor does
      // the window system here outline pop-ups, so without it a menu melts into the window below.
      return dipToLogicalFor(widget, kMenuPanelWidthDip);
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

QSize MStyleImpl::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                                   const QWidget* widget) const {
  switch (type) {
    case CT_MenuItem:
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
        // MenuDrawer measures normal, default and submenu entries; separators and the other item
        // types keep the base style's size.
        if (item->menuItemType == QStyleOptionMenuItem::Normal ||
            item->menuItemType == QStyleOptionMenuItem::DefaultItem ||
            item->menuItemType == QStyleOptionMenuItem::SubMenu) {
          return MenuDrawer::sizeFromContents(item, contentsSize, widget);
        }
      }
      break;
    case CT_MenuBarItem:
      // The padding is added straight to the contents, without asking the base style for its own
      // margins.
      return contentsSize.grownBy(
          dpiInfoFor(widget).dipToLogicalMargins(kMenuBarItemHorizontalPaddingDip, kMenuBarItemVerticalPaddingDip));
    case CT_Slider:
      // A null widget or one that is not a QSlider keeps the base style's size.
      if (qobject_cast<const QSlider*>(widget)) {
        const int thickness = pixelMetric(PM_SliderControlThickness, option, widget);
        // The handle's thickness is the minimum both ways, so the same line serves both
        // orientations and leaves room for the handle. With a thickness of 21, contents of 84 by
        // 15 become 84 by 21.
        return QSize(std::max(contentsSize.width(), thickness), std::max(contentsSize.height(), thickness));
      }
      break;
    default:
      break;
  }
  return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

int MStyleImpl::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                          QStyleHintReturn* returnData) const {
  switch (hint) {
    // A left click in the groove moves the handle straight to that point, while the middle button
    // moves it by a page.
    case SH_Slider_AbsoluteSetButtons:
      return Qt::LeftButton;
    case SH_Slider_PageSetButtons:
      return Qt::MiddleButton;
    case SH_Table_GridLineColor:
      if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option)) {
        // The view named in the option comes first, because its palette is the one the grid
        // belongs to; the widget argument serves when that is null.
        const QWidget* owner = item->widget ? item->widget : widget;
        // A style hint is an int, so the colour travels as its 32-bit ARGB value, which the caller
        // converts back.
        return int(paletteFor(owner)->gridLine().rgba());
      }
      break;
    default:
      break;
  }
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

QIcon MStyleImpl::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const {
  switch (standardIcon) {
    case SP_LineEditClearButton:
      // The glyph takes its colours from the widget's palette, so the icon has to be requested
      // again when that palette changes.
      return Glyphs::windowClose().toIcon(paletteFor(widget));
    case SP_ArrowLeft:
      return arrowIcon(Glyphs::arrowLeft(), widget);
    case SP_ArrowRight:
      return arrowIcon(Glyphs::arrowRight(), widget);
    case SP_ToolBarHorizontalExtensionButton:
    case SP_ToolBarVerticalExtensionButton:
      // These pictures are the ones Fusion uses, so another base style keeps its own icon. A
      // failed read, seen as a null icon, ends at the base style as well.
      if (isFusion(baseStyle())) {
        const QIcon icon = toolBarExtensionIcon(standardIcon == SP_ToolBarHorizontalExtensionButton ? Qt::Horizontal
                                                                                                      : Qt::Vertical);
        if (!icon.isNull()) return icon;
      }
      return QProxyStyle::standardIcon(standardIcon, option, widget);
    default:
      return QProxyStyle::standardIcon(standardIcon, option, widget);
  }
}

}  // namespace mstyle_impl
