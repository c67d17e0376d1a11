/*
 * Stateless helpers that work directly on the widgets passed in. Geometry work rests on two
 * pieces: adjustedGeometry() fits a rectangle into bounds, and frameMargins() converts between the
 * outer frame, which must fit the screen, and the client area, which QWidget::setGeometry()
 * expects. Focus search walks Qt's circular focus chain and stops where it leaves the container.
 * The dark or light frame is handed to the platform backend.
 */
#include "widgets/widget_util/WidgetUtil.h"

#include <QDebug>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QListWidget>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "platform/window_frame/PlatformWindowFrame.h"

namespace {

// Works on corners because QRect::right() is left + width - 1. A frame at (100, 100) of 800 x 600
// with margins 8, 31, 8, 8 gives a client area at (108, 131) of 784 x 561.
QRect shrunkByFrameMargins(const QRect& frame, const QMargins& margins) {
  return QRect(QPoint(frame.left() + margins.left(), frame.top() + margins.top()),
               QPoint(frame.right() - margins.right(), frame.bottom() - margins.bottom()));
}

QPoint centreOf(const QRect& rect) {
  return QPoint((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
}

// isEnabled() and isVisible() also take the ancestors into account, so a widget on a hidden page
// or in a disabled group is passed over.
bool canTakeFocus(const QWidget* widget) {
  return widget->focusPolicy() != Qt::NoFocus && widget->isEnabled() && widget->isVisible();
}

QWidget* stepInFocusChain(QWidget* widget, bool next) {
  return next ? widget->nextInFocusChain() : widget->previousInFocusChain();
}

}  // namespace

bool WidgetUtil::isForegroundWindow(QWidget* widget) { return widget && widget->isActiveWindow(); }

void WidgetUtil::purgeModalWidgetStack(QWidget* root) {
  if (!root) return;
  // The modal widgets are gathered before the first close, because closing can change the tree
  // being searched.
  const QList<QWidget*> descendants = root->findChildren<QWidget*>();
  QList<QPointer<QWidget>> modal;
  for (QWidget* widget : descendants) {
    if (widget->windowModality() != Qt::NonModal) modal.append(widget);
  }
  // Closing one may delete others (WA_DeleteOnClose).
  for (const QPointer<QWidget>& widget : modal) {
    if (widget) widget->close();
  }
}

void WidgetUtil::flashWindow(QWidget*) {}

// The bounds are applied after the minimum and therefore win when the two conflict. Once the size
// fits, moving the right or bottom edge in can't push the left or top edge out. In bounds of 1920
// x 1080 at the origin, a 400 wide rectangle at x = 1800 ends at right edge 2199 and is moved to x
// = 1520.
QRect WidgetUtil::adjustedGeometry(const QRect& rect, const QSize& minimumSize, const QRect& bounds) {
  QRect result = rect;
  if (result.width() < minimumSize.width()) result.setWidth(minimumSize.width());
  if (result.height() < minimumSize.height()) result.setHeight(minimumSize.height());
  if (result.width() > bounds.width()) result.setWidth(bounds.width());
  if (result.height() > bounds.height()) result.setHeight(bounds.height());
  if (result.left() < bounds.left()) result.moveLeft(bounds.left());
  if (result.top() < bounds.top()) result.moveTop(bounds.top());
  if (result.right() > bounds.right()) result.moveRight(bounds.right());
  if (result.bottom() > bounds.bottom()) result.moveBottom(bounds.bottom());
  return result;
}

QRect WidgetUtil::adjustedWindowGeometryToDesktopGeometry(int screenIndex, const QRect& rect) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  QScreen* screen = screenIndex >= 0 && screenIndex < screens.size() ? screens[screenIndex]
                                                                      : QGuiApplication::primaryScreen();
  if (!screen) return rect;
  const QRect available = screen->availableGeometry();
  QRect result = rect;
  if (result.width() < 1 || result.height() < 1) {
    // An eighth is left free on each side: an available area of 1920 x 1040 at the origin gives
    // 1440 x 780 at (240, 130).
    result = QRect(available.left() + available.width() / 8, available.top() + available.height() / 8,
                   available.width() * 3 / 4, available.height() * 3 / 4);
  }
  return adjustedGeometry(result, QSize(320, 200), available);
}

void WidgetUtil::fitToDesktop(QWidget* window) {
  if (!window || !window->isWindow()) {
    qCritical() << "The targetWindow is not an independent window";
    return;
  }
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect primary = screen->geometry();
  const QRect g = window->geometry();
  int x = std::max(g.left(), primary.left());
  int y = std::max(g.top(), primary.top());
  const int width = std::min(g.width(), primary.width());
  const int height = std::min(g.height(), primary.height());
  if (x + width > primary.width()) x -= x + width - primary.width();
  if (y + height > primary.height()) y -= y + height - primary.height();
  window->setGeometry(x, y, width, height);
}

void WidgetUtil::alignToCenter(QWidget* window) {
  if (QScreen* screen = QGuiApplication::primaryScreen()) alignToCenter(window, screen->geometry());
}

void WidgetUtil::alignToCenter(QWidget* window, const QRect& area) {
  if (!window) return;
  const QRect geometry = window->geometry();
  // Centres the client area first. The screen is asked for after this move, so that the fitting
  // below concerns the place the window went to.
  window->setGeometry(geometry.translated(centreOf(area) - centreOf(geometry)));
  QScreen* screen = window->screen();
  if (!screen) return;
  const QRect frame = window->frameGeometry();
  // Passing the frame's own size as the minimum means it never grows here; it is moved, and shrunk
  // when larger than the available area.
  const QRect fitted = adjustedGeometry(frame, frame.size(), screen->availableGeometry());
  window->setGeometry(window->isWindow() ? shrunkByFrameMargins(fitted, frameMargins(window)) : fitted);
}

void WidgetUtil::alignToCenter(QWidget* window, const QWidget* other) {
  if (other) alignToCenter(window, other->geometry());
}

void WidgetUtil::setFrameGeometry(QWidget* widget, const QRect& frameRect) {
  if (!widget) return;
  // The margins are those the window has now. Without a native frame yet they can be 0, and a
  // frame added later then lies outside frameRect.
  widget->setGeometry(widget->isWindow() ? shrunkByFrameMargins(frameRect, frameMargins(widget)) : frameRect);
}

void WidgetUtil::translateGeometry(QWidget* widget, int dx, int dy) {
  if (widget) widget->setGeometry(widget->geometry().translated(dx, dy));
}

QMargins WidgetUtil::frameMargins(QWidget* widget) {
  if (!widget || !widget->isWindow()) return QMargins();
  const QRect geometry = widget->geometry();
  const QRect frame = widget->frameGeometry();
  // Differences between matching edges, so the result doesn't depend on where the window is.
  return QMargins(geometry.left() - frame.left(), geometry.top() - frame.top(), frame.right() - geometry.right(),
                  frame.bottom() - geometry.bottom());
}

Qt::WindowFlags WidgetUtil::defaultDialogWindowFlags() {
  // CustomizeWindowHint switches off the default title bar hints, so each wanted part has to be
  // named.
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowCloseButtonHint;
}

// Adds up the row heights and takes the widest row. A row with 100 px of text, a 16 px icon, a 16
// px scroll bar and an average character of 7 px needs 100 + 16 + 16 + 28 = 160. Room for both
// scroll bars is counted even when they are not showing.
QSize WidgetUtil::fitToContentSizeHint(const QListWidget* list) {
  if (!list) return QSize();
  int height = 0;
  int width = 0;
  const int scrollBarWidth = list->verticalScrollBar()->sizeHint().width();
  for (int row = 0; row < list->count(); ++row) {
    height += list->sizeHintForRow(row);
    const QListWidgetItem* item = list->item(row);
    const QVariant fontValue = item->data(Qt::FontRole);
    // An item's own font takes precedence, since it can make the text wider than the list's font
    // would.
    const QFont font = fontValue.isValid() ? fontValue.value<QFont>() : list->font();
    const QFontMetrics metrics(font);
    const QIcon icon = item->icon();
    const QList<QSize> iconSizes = icon.availableSizes();
    // An icon without fixed sizes (an SVG drawing) is drawn at the list's icon size.
    const int iconWidth = icon.isNull() ? 0 : iconSizes.isEmpty() ? list->iconSize().width() : iconSizes.first().width();
    width = std::max(width, scrollBarWidth + metrics.horizontalAdvance(item->text()) + iconWidth +
                                4 * metrics.averageCharWidth());
  }
  // Without rows there is nothing to measure, so the list keeps its present width.
  if (width == 0) width = list->width();
  height += list->horizontalScrollBar()->sizeHint().height();
  if (height == 0) height = list->height();
  return QSize(width, height);
}

void WidgetUtil::setFontForAllItems(QListWidget* list, const QFont& font) {
  if (!list) return;
  for (int row = 0; row < list->count(); ++row) list->item(row)->setFont(font);
}

void WidgetUtil::showRaiseActivate(QWidget* window) {
  if (!window) return;
  window->show();
  window->raise();
  window->activateWindow();
  // show() leaves a minimised window minimised, so that bit is cleared here. The other bits stay,
  // and a maximised window comes back maximised.
  window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
}

void WidgetUtil::toggleShowHide(QWidget* window) {
  if (!window) return;
  // Qt counts a minimised window as visible, hence the second test; without it, toggling would
  // hide such a window instead of restoring it.
  if (!window->isVisible() || window->isMinimized()) {
    showRaiseActivate(window);
  } else {
    window->hide();
  }
}

QPixmap WidgetUtil::render(QWidget* widget) {
  if (!widget) return QPixmap();
  const double ratio = widget->devicePixelRatioF();
  // The pixmap is sized in device pixels: 101 x 50 at ratio 1.5 gives 152 x 75. Setting the ratio
  // on it lets the widget still paint in logical coordinates.
  QPixmap pixmap(int(std::lround(widget->width() * ratio)), int(std::lround(widget->height() * ratio)));
  pixmap.setDevicePixelRatio(ratio);
  // A new pixmap has undefined content, which would show through wherever the widget paints
  // nothing.
  pixmap.fill(Qt::transparent);
  widget->render(&pixmap, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return pixmap;
}

QWidget* WidgetUtil::nextFocusWidget(QWidget* container, QWidget* from, bool next, bool wrap) {
  if (!container) return nullptr;
  if (!from) from = container->focusWidget() ? container->focusWidget() : container;
  const auto inside = [container](QWidget* widget) { return widget && container->isAncestorOf(widget); };
  // The chain runs through the whole window, so the walk ends on leaving the container or on
  // returning to the start. The container itself doesn't count as inside.
  for (QWidget* widget = stepInFocusChain(from, next); inside(widget) && widget != from;
       widget = stepInFocusChain(widget, next)) {
    if (canTakeFocus(widget)) return widget;
  }
  if (!wrap) return nullptr;
  // To wrap, walks the opposite way to the far end and keeps the last match. With A, B, C in the
  // container and C as the start, going next finds nothing ahead, then passes B and returns A. The
  // start itself is never returned, so a lone focusable widget gives null.
  QWidget* farthest = nullptr;
  for (QWidget* widget = stepInFocusChain(from, !next); inside(widget) && widget != from;
       widget = stepInFocusChain(widget, !next)) {
    if (canTakeFocus(widget)) farthest = widget;
  }
  return farthest;
}

void WidgetUtil::setShown(QWidget* widget, bool shown) {
  // Only showing is skipped: a widget hidden without being told to (a new child of a visible
  // widget) is shown by the layout it joins, so hiding it is always said.
  if (shown && !widget->isHidden()) return;
  widget->setHidden(!shown);
}

QWidget* WidgetUtil::findWindow(QObject* object) {
  // An object that is no widget, such as a timer or an action, is resolved through its parents.
  for (QObject* o = object; o; o = o->parent()) {
    if (o->isWidgetType()) return static_cast<QWidget*>(o)->window();
  }
  return nullptr;
}

void WidgetUtil::setWindowFrameDarkMode(QWindow* window, bool dark) {
  if (!window) {
    qCritical() << "window argument in NULL";
    return;
  }
  PlatformWindowFrame::backend()->setDarkMode(window, dark);
}
