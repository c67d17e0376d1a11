/*
 * Paints a slider in layers: the groove, the tick marks if asked for, and the handle last so that
 * it covers what lies beneath. The groove and handle rectangles come from the installed style
 * through the proxy, and the colours are settled beforehand from the palette and the slider's
 * state. A slider without ticks gets a blue part between its minimum and the handle; one with
 * ticks keeps a plain groove. The helpers take the orientation as a flag and work along or across
 * the slider, so both orientations share one path.
 */
#include "look/mstyle/impl/SliderDrawer.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSlider>
#include <QStyleOption>

#include "look/ColorUtil.h"
#include "look/MPalette.h"
#include "look/mstyle/impl/DrawerSupport.h"

namespace mstyle_impl {

namespace {

// Built from a QRgb value, whose alpha byte this constructor ignores, so the colours are opaque.
const QColor kSliderBlueEdge(0x197FF1);
const QColor kSliderBlueMiddle(0x1B85FB);
constexpr int kTrackEdgeAlpha = 45;
constexpr int kTrackMiddleAlpha = 30;
constexpr int kTickAlpha = 45;
const QColor kHandleOutline(0, 0, 0, 32);
const QColor kHandlePressedFill(0xF0F0F0);
// Not converted from dip: the groove's ends clear the handle's outline by this much.
constexpr int kGrooveEndInset = 2;
constexpr double kTickWidthDip = 2.0;
constexpr double kTickLengthDip = 8.0;
constexpr double kMiniTickWidthDip = 1.0;
constexpr double kMiniTickLengthDip = 7.0;

struct SliderColors {
  QColor blueEdge = kSliderBlueEdge;
  QColor blueMiddle = kSliderBlueMiddle;
  QColor trackEdge;
  QColor trackMiddle;
  QColor tick;
  QColor handleFill = Qt::white;
};

QColor withAlpha(QColor color, int alpha) {
  color.setAlpha(alpha);
  return color;
}

// The groove and ticks are translucent white or black depending on the palette, while the blue and
// the handle start out the same in both. That is why the disabled variants of the latter two are
// computed with false rather than with the dark flag.
SliderColors sliderColors(const QStyleOptionSlider* slider, const MPalette* palette) {
  const bool dark = palette->isDark();
  const QColor grey = dark ? Qt::white : Qt::black;
  SliderColors colors;
  colors.trackEdge = withAlpha(grey, kTrackEdgeAlpha);
  colors.trackMiddle = withAlpha(grey, kTrackMiddleAlpha);
  colors.tick = withAlpha(grey, kTickAlpha);
  if (!hasState(slider, QStyle::State_Enabled)) {
    colors.blueEdge = ColorUtil::disabledColor(colors.blueEdge, false);
    colors.blueMiddle = ColorUtil::disabledColor(colors.blueMiddle, false);
    colors.trackEdge = ColorUtil::disabledColor(colors.trackEdge, dark);
    colors.trackMiddle = ColorUtil::disabledColor(colors.trackMiddle, dark);
    colors.tick = ColorUtil::disabledColor(colors.tick, dark);
    colors.handleFill = ColorUtil::disabledColor(colors.handleFill, false);
  }
  // Both conditions are needed: pressing the groove also sinks the slider but leaves the handle's
  // fill as it was. Coming last, this replaces whatever fill was chosen before.
  if ((slider->activeSubControls & QStyle::SC_SliderHandle) && hasState(slider, QStyle::State_Sunken)) {
    colors.handleFill = kHandlePressedFill;
  }
  return colors;
}

// Across the groove: top to bottom for horizontal sliders, left to right for vertical ones.
QLinearGradient grooveGradient(bool horizontal, const QColor& edge, const QColor& middle) {
  QLinearGradient gradient = horizontal ? QLinearGradient(0.5, 0, 0.5, 1) : QLinearGradient(0, 0.5, 1, 0.5);
  // Object mode takes the coordinates as fractions of the shape being painted, so one gradient
  // fits the groove and either of its parts, whatever their size.
  gradient.setCoordinateMode(QGradient::ObjectMode);
  gradient.setColorAt(0, edge);
  gradient.setColorAt(0.5, middle);
  gradient.setColorAt(1, edge);
  return gradient;
}

// The part of `rect` between the positions `from` and `to` along the slider.
QRectF alongPart(const QRectF& rect, bool horizontal, double from, double to) {
  return horizontal ? QRectF(from, rect.top(), to - from, rect.height()) : QRectF(rect.left(), from, rect.width(), to - from);
}

// Draws one tick at each end of the shortened groove and, if the interval divides the range at
// least twice, the ticks between. With a groove of 200 from 0, a handle of 20, a range of 10 and
// an interval of 3, the free length is 180, the step 54 and the offset 9; the inner ticks fall at
// 2 + 10 + 9 + 54 = 75 and at 129.
void drawTickMarks(const QStyleOptionSlider* slider, const QRect& groove, const QRect& shortened, const QRect& handle,
                   const QColor& color, QPainter* painter, const QWidget* widget) {
  const bool horizontal = slider->orientation == Qt::Horizontal;
  const int grooveAlong = horizontal ? groove.width() : groove.height();
  const int handleAlong = horizontal ? handle.width() : handle.height();
  // The distance the handle can travel, hence the length that the value range is spread over.
  const double freeLength = (grooveAlong - 1) - (handleAlong - 1);
  const int range = slider->maximum - slider->minimum;
  int count = 1;
  double step = freeLength;
  double offset = 0.0;
  // Keeps both divisions below from dividing by zero. With no interval, or a range under 2, the
  // count stays 1 and only the end ticks are drawn.
  if (slider->tickInterval != 0 && range >= 2) {
    const int intervals = range / slider->tickInterval;
    count = intervals >= 2 ? intervals : 1;
    step = freeLength / range * slider->tickInterval;
    // A range that is no multiple of the interval leaves its rest split between both ends.
    offset = (range % slider->tickInterval) * (freeLength / range) * 0.5;
  }
  // Without a widget the regular tick size applies.
  const bool mini = widget && widget->testAttribute(Qt::WA_MacMiniSize);
  const DpiInfo dpiInfo = dpiInfoFor(widget);
  const double width = dpiInfo.dipToLogicalX(mini ? kMiniTickWidthDip : kTickWidthDip);
  const double length = dpiInfo.dipToLogicalX(mini ? kMiniTickLengthDip : kTickLengthDip);
  painter->setPen(QPen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));

  const int acrossStart = horizontal ? shortened.top() : shortened.left();
  const int acrossExtent = horizontal ? shortened.height() : shortened.width();
  // Centres the tick across the groove. A length of 8 on a groove 4 thick starts 2 before it and
  // ends 2 beyond.
  const double tickStart = acrossStart + (acrossExtent - length) * 0.5;
  const int from = int(tickStart);
  const int to = int(tickStart + length);
  const int alongStart = horizontal ? shortened.left() : shortened.top();
  const int alongEnd = horizontal ? shortened.right() : shortened.bottom();
  const auto drawTick = [&](double position) {
    const int at = int(position);
    if (horizontal) {
      painter->drawLine(at, from, at, to);
    } else {
      painter->drawLine(from, at, to, at);
    }
  };
  // Starts at 1 and stops before the count, because the first and last ticks are drawn separately,
  // moved inwards by half the pen's width to stay within the groove's ends.
  for (int k = 1; k < count; ++k) drawTick(alongStart + handleAlong * 0.5 + offset + k * step);
  drawTick(alongStart + width / 2);
  // QRect::right() and bottom() name the last pixel, not the edge, hence the added 1.
  drawTick(alongEnd + 1 - width / 2);
}

}  // namespace

SliderDrawer::SliderDrawer(QStyle* style) : StyleDrawer(style) { m_duty.setCanDrawComplexControl(QStyle::CC_Slider); }

void SliderDrawer::drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                                      QPainter* painter, const QWidget* widget) const {
  drawComplexControlMacOS(control, option, painter, widget);
}

void SliderDrawer::drawComplexControlMacOS(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                                           QPainter* painter, const QWidget* widget) const {
  const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(option);
  if (!slider) return;
  const QStyle* style = proxyStyle();
  // Asking the proxy rather than the platform style brings in the installed style's own slider
  // geometry.
  const QRect groove = style->subControlRect(control, slider, QStyle::SC_SliderGroove, widget);
  const QRect handle = style->subControlRect(control, slider, QStyle::SC_SliderHandle, widget);
  const bool horizontal = slider->orientation == Qt::Horizontal;
  const SliderColors colors = sliderColors(slider, paletteFor(widget));
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(Qt::NoPen);

  const QRect shortened = horizontal ? groove.adjusted(kGrooveEndInset, 0, -kGrooveEndInset, 0)
                                     : groove.adjusted(0, kGrooveEndInset, 0, -kGrooveEndInset);
  const QRectF grooveRect(shortened);
  // Half the thickness makes the groove's ends semicircles.
  const double radius = (horizontal ? grooveRect.height() : grooveRect.width()) * 0.5;
  const double start = horizontal ? grooveRect.left() : grooveRect.top();
  const double end = horizontal ? grooveRect.right() : grooveRect.bottom();
  const bool ticks = slider->tickPosition != QSlider::NoTicks;

  QRectF track = grooveRect;
  QRectF filled;
  // At the minimum there is nothing to fill, and the whole groove is drawn as track.
  const bool hasFilledPart = !ticks && slider->sliderPosition != slider->minimum;
  if (hasFilledPart) {
    // The blue part lies on the minimum's side of the handle's centre; Qt's vertical sliders are
    // upside down, with the minimum at the bottom.
    const int centre = horizontal ? handle.left() + handle.width() / 2 : handle.top() + handle.height() / 2;
    // With a groove from 2 to 198 and the handle's centre at 90, a slider that is not upside down
    // fills 2 to 90 and leaves 90 to 198 as track; an upside-down one swaps the two. The rounded
    // inner ends meet under the handle.
    if (!slider->upsideDown) {
      filled = alongPart(grooveRect, horizontal, start, centre);
      track = alongPart(grooveRect, horizontal, centre, end);
    } else {
      track = alongPart(grooveRect, horizontal, start, centre);
      filled = alongPart(grooveRect, horizontal, centre, end);
    }
  }
  painter->setBrush(grooveGradient(horizontal, colors.trackEdge, colors.trackMiddle));
  painter->drawRoundedRect(track, radius, radius);
  if (hasFilledPart) {
    painter->setBrush(grooveGradient(horizontal, colors.blueEdge, colors.blueMiddle));
    painter->drawRoundedRect(filled, radius, radius);
  }

  if (ticks) drawTickMarks(slider, groove, shortened, handle, colors.tick, painter, widget);

  const QRectF handleRect(handle);
  const double handleRadius = (horizontal ? handleRect.width() : handleRect.height()) * 0.5;
  const double pixel = 1.0 / painterPixelRatio(painter);
  // Drawing the ticks leaves their pen set, which would otherwise outline the handle.
  painter->setPen(Qt::NoPen);
  painter->setBrush(kHandleOutline);
  // The outline is a full-size shape with the fill laid over it, inset by one physical pixel: 0.5
  // logical units at a pixel ratio of 2. The ring left visible is the border.
  painter->drawRoundedRect(handleRect, handleRadius, handleRadius);
  painter->setBrush(colors.handleFill);
  painter->drawRoundedRect(handleRect.adjusted(pixel, pixel, -pixel, -pixel), handleRadius, handleRadius);
  painter->restore();
}

}  // namespace mstyle_impl
