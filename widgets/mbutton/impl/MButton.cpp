/*
 * Measures, renders and paints the button and keeps it in step with a bound action. A change of
 * text, icon, style, palette or size clears the content image cache; the next paint draws the
 * frame directly and takes the content image from the cache, or renders it with the colours and
 * font the style gives. The size hints and the content rectangle share the same padding, border
 * and spacing helpers, so measuring and drawing have to change together. setAction and
 * removeAction make and undo the binding, matchToAction copies the action's state over, and
 * onClicked passes a click on.
 */
#include "widgets/mbutton/MButton.h"

#include <QAction>
#include <QDebug>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

#include "core/html_util/RichText.h"
#include "look/DpiInfo.h"
#include "look/ImageUtil.h"
#include "look/MPalette.h"
#include "widgets/maction/MAction.h"
#include "widgets/mbutton/MButtonIconImages.h"
#include "widgets/mbutton/MButtonStyleBase.h"

namespace {

int roundedHalfAway(double value) { return int(std::lround(value)); }

}  // namespace

MButton::MButton(QWidget* parent) : MButton(SvgIcon(), QString(), parent) {}

MButton::MButton(const QString& text, QWidget* parent) : MButton(SvgIcon(), text, parent) {}

MButton::MButton(const SvgIcon& icon, QWidget* parent) : MButton(icon, QString(), parent) {}

// The other constructors end up here, so the attributes and connections are set once per button.
MButton::MButton(const SvgIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(parent), m_style(MButtonStyleBase::global()) {
  setAttribute(Qt::WA_LayoutUsesWidgetRect);
  // paintEvent shows the focus in the frame itself, so the native macOS focus ring is turned off.
  setAttribute(Qt::WA_MacShowFocusRect, false);
  setIcon(icon);
  setText(text);
  // Maximum lets a layout go no wider than sizeHint, and minimumSizeHint is the same size, so
  // layouts neither stretch nor squeeze the button.
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  connect(MPalette::instance(this), &MPalette::changed, this, &MButton::onPaletteChanged);
  connect(m_style, &MButtonStyleBase::changed, this, &MButton::forceUpdate);
  // Connected once here, so that a click reaches the bound action once however often actions
  // have been bound before.
  connect(this, &QAbstractButton::clicked, this, &MButton::onClicked);
}

MButton::MButton(QAction* action, QWidget* parent) : MButton(parent) { setAction(action, false); }

// An owned action is deleted here while the button is still whole. Disconnecting first keeps its
// destroyed signal from calling onActionDestroyed during the teardown.
MButton::~MButton() {
  if (m_action && m_action->parent() == this) {
    disconnect(m_action, nullptr, this, nullptr);
    delete m_action.data();
  }
}

void MButton::setIcon(const SvgIcon& icon) {
  m_icon = icon;
  invalidate();
}

// The base class measures and repaints when the text differs, so only the cache needs clearing
// here.
void MButton::setText(const QString& text) {
  m_contentImageCache.clear();
  QPushButton::setText(text);
}

void MButton::setTextVisible(bool visible) {
  if (visible == m_isTextVisible) return;
  m_isTextVisible = visible;
  invalidate();
}

void MButton::setClickOnPress(bool clickOnPress) { m_clickOnPress = clickOnPress; }

void MButton::setStyle(const MButtonStyleBase* style) {
  Q_ASSERT(style);
  if (!style) return;
  // Without this the old style's changes would go on invalidating a button that no longer uses it.
  disconnect(m_style, &MButtonStyleBase::changed, this, &MButton::forceUpdate);
  m_style = style;
  connect(m_style, &MButtonStyleBase::changed, this, &MButton::forceUpdate);
  invalidate();
}

void MButton::forceUpdate() { invalidate(); }

bool MButton::hasIcon() const { return !m_icon.isNull() || !MAction::svgIcon(m_action).isNull(); }

SvgIcon MButton::fetchSvgIcon() const { return m_icon.isNull() ? MAction::svgIcon(m_action) : m_icon; }

// The zero timer fires once control is back in the event loop; with the button as its context, the
// call is dropped if the button dies first.
void MButton::setFocusLater() { QTimer::singleShot(0, this, [this] { setFocus(); }); }

void MButton::setAction(QAction* action, bool matchButtonTextToActionText) {
  removeAction();
  if (!action) return;
  m_action = action;
  action->installEventFilter(this);
  m_matchButtonTextToActionText = matchButtonTextToActionText;
  connect(action, &QObject::destroyed, this, &MButton::onActionDestroyed);
  connect(action, &QAction::changed, this, &MButton::matchToAction);
  connect(action, &QAction::toggled, this, &QAbstractButton::setChecked);
  matchToAction();
}

void MButton::removeAction() {
  if (!m_action) return;
  QAction* action = m_action;
  // Disconnected before a possible delete, so that the destroyed signal of an owned action does
  // not reach onActionDestroyed.
  disconnect(action, nullptr, this, nullptr);
  disconnect(this, nullptr, action, nullptr);
  action->removeEventFilter(this);
  if (action->parent() == this) delete action;
  m_action = nullptr;
  m_matchButtonTextToActionText = false;
  invalidate();
}

// Only stores the flag: the text itself is taken over the next time matchToAction runs.
void MButton::setMatchButtonTextToActionText(bool match) { m_matchButtonTextToActionText = match; }

void MButton::matchToAction() {
  if (!m_action) {
    qCritical() << "m_action == nullptr";
    return;
  }
  setEnabled(m_action->isEnabled());
  // Showing a hidden button can run showEvent, which calls matchToAction again; the nested call
  // finds the button already shown and goes no deeper.
  setVisible(m_action->isVisible());
  // Must precede setChecked, which does nothing on a button that is not checkable.
  setCheckable(m_action->isCheckable());
  setChecked(m_action->isChecked());
  // An action's text may hold a name: its tool tip shows it as written.
  setToolTip(RichText::toolTip(m_action->toolTip()));
  if (m_matchButtonTextToActionText) setText(m_action->text());
  invalidate();
}

// QPointer is cleared before destroyed is emitted, so m_action is already null here and only the
// rest of the binding needs resetting.
void MButton::onActionDestroyed() {
  m_matchButtonTextToActionText = false;
  invalidate();
}

void MButton::onClicked() {
  if (!m_action) return;
  if (auto* mAction = qobject_cast<MAction*>(m_action.data())) {
    bool cancelTrigger = false;
    emit mAction->clicked(&cancelTrigger);
    if (cancelTrigger) {
      // The receiver took the click over: the button shows the action's state, not the toggle.
      if (m_action) setChecked(m_action->isChecked());
      return;
    }
    // A receiver of clicked may have deleted or unbound the action, so the pointer is tested
    // again.
    if (!m_action) return;
  }
  // A checkable button has flipped its own state before clicked is emitted. The action now flips
  // to match, and the toggled signal that comes back finds nothing to change.
  m_action->activate(QAction::Trigger);
}

// Colours do not affect the size, so unlike invalidate this leaves the layout alone.
void MButton::onPaletteChanged() {
  m_contentImageCache.clear();
  update();
}

void MButton::invalidate() {
  m_contentImageCache.clear();
  updateGeometry();
  update();
}

QMargins MButton::paddingInLogical() const { return DpiInfo(this).dipToLogical(m_style->paddingInDip()); }

// Layout counts whole pixels: a border of 0.67 logical pixels takes up 1 on each side, while
// paintEvent strokes the unrounded width.
QMargins MButton::roundedBorderInLogical() const {
  const QMarginsF border = DpiInfo(this).dipToLogicalMarginsF(m_style->borderWidthInDip());
  return QMargins(roundedHalfAway(border.left()), roundedHalfAway(border.top()), roundedHalfAway(border.right()),
                  roundedHalfAway(border.bottom()));
}

// Zero unless both icon and text show, so a lone icon or text is centred exactly. A font height of
// 17 gives 8 side by side and 2 with the text under the icon.
int MButton::iconTextSpacing() const {
  if (!hasIcon() || !m_isTextVisible || text().isEmpty()) return 0;
  const int height = QFontMetrics(m_style->font(this)).height();
  return m_style->isTextUnderIcon() ? height / 8 : height / 2;
}

// With the default style and one logical pixel per dip, a 16x16 icon, spacing 8 and a 40x16 text
// make 64x16. Padding and border add 30 and 6, giving 94x22, and the minimum of 48x28 raises that
// to 94x28.
QSize MButton::necessaryAndSufficientSize() const {
  const DpiInfo dpi(this);
  const QMargins padding = paddingInLogical();
  const QMargins border = roundedBorderInLogical();
  const QSize icon = hasIcon() ? dpi.dipToLogical(m_style->iconSizeInDip()) : QSize(0, 0);
  QSize textSize(0, 0);
  if (m_isTextVisible && !text().isEmpty()) {
    const QFontMetricsF metrics(m_style->font(this));
    const QRectF bounds = metrics.boundingRect(text());
    // The quarter character is slack against rounding: createContentImage elides a text that is
    // wider than the room measured here.
    textSize = QSize(roundedHalfAway(bounds.width() + 0.25 * metrics.averageCharWidth()),
                     roundedHalfAway(bounds.height()));
  }
  const int spacing = iconTextSpacing();
  QSize size;
  if (m_style->isTextUnderIcon()) {
    size = QSize(std::max(icon.width(), textSize.width()), icon.height() + spacing + textSize.height());
  } else {
    size = QSize(icon.width() + spacing + textSize.width(), std::max(icon.height(), textSize.height()));
  }
  size += QSize(padding.left() + padding.right() + border.left() + border.right(),
                padding.top() + padding.bottom() + border.top() + border.bottom());
  return size.expandedTo(dpi.dipToLogical(m_style->minSizeInDip()));
}

QSize MButton::sizeHint() const { return necessaryAndSufficientSize(); }

QSize MButton::minimumSizeHint() const { return necessaryAndSufficientSize(); }

// For a 94x28 button with padding 14, 2, 14, 2 and border 1 this is (15, 3) with size 64x22. Width
// or height turns negative when the button is smaller than its padding and border.
QRectF MButton::contentRect() const {
  const QMargins padding = paddingInLogical();
  const QMargins border = roundedBorderInLogical();
  const double x = padding.left() + border.left();
  const double y = padding.top() + border.top();
  return QRectF(x, y, width() - x - padding.right() - border.right(), height() - y - padding.bottom() - border.bottom());
}

QImage MButton::createIconImage() const {
  return MButtonIconImages::image(fetchSvgIcon(), QSizeF(m_style->iconSizeInDip()), DpiInfo(this),
                                  m_style->textColor(this), m_style->iconColor(this));
}

QImage MButton::createContentImage() const {
  const QRectF content = contentRect();
  if (content.width() <= 0 || content.height() <= 0) return QImage();
  const int spacing = iconTextSpacing();
  const QImage icon = createIconImage();
  const QSizeF iconSize = icon.isNull() ? QSizeF(0, 0) : icon.deviceIndependentSize();
  const double ratio = devicePixelRatioF();
  QImage textImage;
  if (m_isTextVisible && !text().isEmpty()) {
    const double available =
        m_style->isTextUnderIcon() ? content.width() : content.width() - (iconSize.width() + spacing);
    if (available > 0) {
      textImage = ImageUtil::textLineToImageNoCrop(text(), m_style->font(this), m_style->textColor(this), ratio,
                                                   int(available + 0.5), Qt::ElideRight);
    }
  }
  const QSizeF textSize = textImage.isNull() ? QSizeF(0, 0) : textImage.deviceIndependentSize();

  QPointF iconPos;
  QPointF textPos;
  if (m_style->isTextUnderIcon()) {
    iconPos = QPointF((content.width() - iconSize.width()) / 2,
                      (content.height() - (iconSize.height() + spacing + textSize.height())) / 2);
    // Uses the icon's clamped position, so that an icon too tall for the content pushes the text
    // down instead of overlapping it.
    textPos = QPointF((content.width() - textSize.width()) / 2, std::max(0.0, iconPos.y()) + iconSize.height() + spacing);
  } else {
    // Icon, spacing and text are centred as one block: with 16, 8 and 40 in a width of 80 the icon
    // starts at 8 and the text at 32.
    iconPos = QPointF((content.width() - (iconSize.width() + spacing + textSize.width())) / 2,
                      (content.height() - iconSize.height()) / 2);
    textPos = QPointF(std::max(0.0, iconPos.x()) + iconSize.width() + spacing, (content.height() - textSize.height()) / 2);
  }
  // Content that does not fit starts at the top left edge and loses its right or bottom end.
  const auto clamped = [](const QPointF& p) { return QPointF(std::max(0.0, p.x()), std::max(0.0, p.y())); };

  // Allocated in device pixels: 64x22 at a ratio of 1.5 becomes 96x33. The ratio is set before
  // painting starts, so the painter works in logical coordinates.
  QImage image(QSize(roundedHalfAway(content.width() * ratio), roundedHalfAway(content.height() * ratio)),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  // A new QImage holds uninitialised pixels.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  if (!icon.isNull()) painter.drawImage(clamped(iconPos), icon);
  if (!textImage.isNull()) painter.drawImage(clamped(textPos), textImage);
  return image;
}

QImage MButton::contentImage() const {
  QImage image = m_contentImageCache.find(this);
  if (!image.isNull()) return image;
  image = createContentImage();
  // A null image means there was no room for content; it is not stored, as find uses null for a
  // miss.
  if (!image.isNull()) m_contentImageCache.insert(this, image);
  return image;
}

// Blocking an action's signals does not stop its events, so a button hidden along with its own
// action still learns here that the action became visible again.
bool MButton::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ActionChanged && m_action && watched == m_action) matchToAction();
  return QPushButton::eventFilter(watched, event);
}

void MButton::mousePressEvent(QMouseEvent* event) {
  if (m_clickOnPress) {
    event->accept();
    // The base class never sees this press, so the release that follows does not click a second
    // time.
    click();
    return;
  }
  QPushButton::mousePressEvent(event);
}

void MButton::keyPressEvent(QKeyEvent* event) {
  const bool isEnterKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // A default or auto-default button (one in a dialog) is clicked by the push button itself.
  const bool clickedByBase = isEnterKey && (autoDefault() || isDefault());
  QPushButton::keyPressEvent(event);
  if (clickedByBase) return;
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  if ((event->key() == Qt::Key_Return && modifiers == Qt::NoModifier) ||
      (event->key() == Qt::Key_Enter && modifiers == Qt::KeypadModifier)) {
    // The base class leaves this key ignored; unaccepted, it would travel on to the parent, where
    // a dialog could click its default button.
    event->accept();
    click();
  }
}

void MButton::enterEvent(QEnterEvent* event) {
  QPushButton::enterEvent(event);
  if (m_style->borderWidthInDip() == 0.0) setCursor(Qt::PointingHandCursor);
  // Hovering is part of the cached state, so the repaint picks another content image.
  update();
}

void MButton::leaveEvent(QEvent* event) {
  QPushButton::leaveEvent(event);
  if (m_style->borderWidthInDip() == 0.0) setCursor(Qt::ArrowCursor);
  update();
}

void MButton::paintEvent(QPaintEvent*) {
  const DpiInfo dpi(this);
  double border = dpi.dipToLogicalX(m_style->borderWidthInDip());
  const bool focused = hasFocus();
  // Focus widens an existing border to at least 2 dips; a borderless style shows no focus frame.
  if (border > 0 && focused) border = std::max(border, dpi.dipToLogicalX(2.0));
  // The pen straddles the frame line, so an inset of half its width keeps the stroke inside the
  // widget.
  const QRectF frame(border / 2, border / 2, width() - border, height() - border);
  // Clamped to half the shorter side: a radius of 50 on a 28x28 frame becomes 14, a circle.
  const double radius =
      std::max(0.0, std::min(dpi.dipToLogicalX(m_style->borderRadiusInDip()), std::min(frame.width(), frame.height()) / 2));

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  if (border > 0) {
    painter.setPen(QPen(focused ? palette().color(QPalette::Highlight) : m_style->borderColor(this), border));
  } else {
    // A pen of width 0 would still draw a one-pixel line.
    painter.setPen(Qt::NoPen);
  }
  painter.setBrush(m_style->bgColor(this));
  painter.drawRoundedRect(frame, radius, radius, Qt::AbsoluteSize);
  const QImage content = contentImage();
  if (!content.isNull()) painter.drawImage(contentRect().topLeft(), content);
}

void MButton::resizeEvent(QResizeEvent* event) {
  QPushButton::resizeEvent(event);
  // The images are as large as the old content rectangle, and the cache key does not include the
  // size.
  m_contentImageCache.clear();
  update();
}

void MButton::showEvent(QShowEvent* event) {
  QPushButton::showEvent(event);
  if (m_action) {
    // Unblocked first; matchToAction then catches up with whatever changed while the button was
    // hidden.
    m_action->blockSignals(false);
    matchToAction();
  }
}

void MButton::hideEvent(QHideEvent* event) {
  QPushButton::hideEvent(event);
  // An action the button owns stays silent while nobody can see or click it.
  if (m_action && m_action->parent() == this) m_action->blockSignals(true);
}

bool MButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

#include "widgets/mbutton/moc_MButton.cpp"
