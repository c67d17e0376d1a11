#include "widgets/overlay_widget/FocusReturn.h"

#include <QApplication>
#include <QPointer>
#include <QStackedWidget>
#include <QWidget>

#include "widgets/overlay_widget/OverlayWidget.h"

namespace {

bool isInside(const QWidget* widget, const QWidget* container) {
  return container && (widget == container || container->isAncestorOf(widget));
}

QWidget* deepestFocusProxy(QWidget* widget) {
  while (QWidget* proxy = widget->focusProxy()) widget = proxy;
  return widget;
}

// What takes the focus handed to the widget, when the user sees it; null for a widget gone,
// disabled or hidden. A widget whose focus proxy is hidden (a tab widget's bar, hidden while it
// holds one tab) hands it on to the first widget inside it, in focus order, that takes focus and
// is not part of the ending surface. The walk goes round the whole chain rather than using
// WidgetUtil::nextFocusWidget, which stops at the first widget outside: the chain runs in order of
// creation, so a page added later (a tab opened at a login) lies past widgets of the rest of the
// window.
QWidget* focusTakerIn(QWidget* widget, const QWidget* surface) {
  if (!widget || !widget->isVisible() || !widget->isEnabled()) return nullptr;
  const QWidget* proxy = deepestFocusProxy(widget);
  if (proxy->isVisible() && proxy->isEnabled()) return widget;
  for (QWidget* candidate = widget->nextInFocusChain(); candidate && candidate != widget;
       candidate = candidate->nextInFocusChain()) {
    if (!widget->isAncestorOf(candidate) || isInside(candidate, surface) || candidate->focusProxy()) continue;
    if ((candidate->focusPolicy() & Qt::TabFocus) && candidate->isVisible() && candidate->isEnabled()) {
      return candidate;
    }
  }
  return nullptr;
}

// The page shown in place of the hidden one that holds the widget: in a stack of pages (a tab
// widget's among them) the current page, else the nearest visible ancestor.
QWidget* shownPageAround(QWidget* widget) {
  for (QWidget* ancestor = widget ? widget->parentWidget() : nullptr; ancestor; ancestor = ancestor->parentWidget()) {
    if (!ancestor->isVisible()) continue;
    if (auto* stack = qobject_cast<QStackedWidget*>(ancestor); stack && stack->currentWidget()) {
      return stack->currentWidget();
    }
    return ancestor;
  }
  return nullptr;
}

// The topmost overlay that dims the widget, other than the ending surface. An overlay covers
// what its host holds beneath it in stacking order; one whose content is gone is on its way out.
OverlayWidget* overlayOver(QWidget* widget, const QWidget* surface) {
  OverlayWidget* top = nullptr;
  for (QWidget* branch = widget; branch && !branch->isWindow(); branch = branch->parentWidget()) {
    const QObjectList& siblings = branch->parentWidget()->children();
    for (qsizetype i = siblings.indexOf(branch) + 1; i < siblings.size(); ++i) {
      auto* overlay = qobject_cast<OverlayWidget*>(siblings.at(i));
      if (overlay && overlay != surface && overlay->isVisible() && overlay->hostedWidget()) top = overlay;
    }
  }
  return top;
}

// The topmost overlay inside the widget that the user sees and that is not part of the ending
// surface: among siblings a later one lies above, and what lies inside an overlay lies above it.
OverlayWidget* overlayWithin(QWidget* widget, const QWidget* surface) {
  OverlayWidget* top = nullptr;
  for (OverlayWidget* overlay : widget->findChildren<OverlayWidget*>()) {
    if (isInside(overlay, surface) || !overlay->isVisible() || !overlay->hostedWidget()) continue;
    top = overlay;
  }
  return top;
}

void giveBack(QWidget* target, QWidget* host, QWidget* surface) {
  const QWidget* focus = QApplication::focusWidget();
  if (focus && focus->isVisible() && !isInside(focus, surface)) return;
  QWidget* taker = focusTakerIn(target, surface);
  if (!taker) taker = focusTakerIn(host, surface);
  if (!taker) taker = focusTakerIn(shownPageAround(host ? host : target), surface);
  if (!taker) return;
  if (OverlayWidget* overlay = overlayOver(taker, surface)) {
    taker = overlay;
  } else if (OverlayWidget* inner = overlayWithin(taker, surface)) {
    taker = inner;
  }
  taker->setFocus(Qt::OtherFocusReason);
}

}  // namespace

namespace FocusReturn {

void giveBackLater(QWidget* target, QWidget* host, QWidget* surface) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return;
  QMetaObject::invokeMethod(
      application,
      [target = QPointer<QWidget>(target), host = QPointer<QWidget>(host), surface = QPointer<QWidget>(surface)] {
        giveBack(target, host, surface);
      },
      Qt::QueuedConnection);
}

void giveTo(QWidget* widget, Qt::FocusReason reason) {
  if (!widget) return;
  OverlayWidget* above = overlayOver(widget, nullptr);
  if (!above) {
    widget->setFocus(reason);
    return;
  }
  const QWidget* focus = QApplication::focusWidget();
  if (!focus || !isInside(focus, above)) above->setFocus(reason);
}

}  // namespace FocusReturn
