#include "widgets/overlay_widget/OverlayWidget.h"

#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "look/DpiInfo.h"
#include "widgets/overlay_widget/FocusReturn.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/overlay_widget/OverlayWidgetCloseButton.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace {

bool isEscapeOrBack(int key) { return key == Qt::Key_Escape || key == Qt::Key_Back; }

// Depth first, in child order.
QWidget* findFirstToolWidget(QObject* root) {
  for (QObject* child : root->children()) {
    if (!child->isWidgetType()) continue;
    // Tool widgets of the views derive from ToolWidget; Tab belongs to their content.
    if (child->inherits("ToolWidget")) return static_cast<QWidget*>(child);
    if (QWidget* found = findFirstToolWidget(child)) return found;
  }
  return nullptr;
}

}  // namespace

OverlayWidget::OverlayWidget(QWidget* host) : QWidget(host), m_focusReturnTarget(QApplication::focusWidget()) {
  m_hostedWidgetMargin = DpiInfo(this).dipToLogicalX(20);
  setObjectName(QStringLiteral("OverlayWidget"));
  m_geometryTimer = new QTimer(this);
  m_geometryTimer->setSingleShot(true);
  m_geometryTimer->setInterval(10);
  connect(m_geometryTimer, &QTimer::timeout, this, &OverlayWidget::updateHostedWidgetGeometry);
  if (host) host->installEventFilter(this);
  auto* watcher = new MouseClickWatcher(this);
  connect(watcher, &MouseClickWatcher::leftButtonClicked, this, &OverlayWidget::onClicked);
  adjustGeometry();
  show();
}

// A menu, a card or a question closed by Escape or a click beside it leaves the keyboard where it
// was before, not nowhere. No surface is named: a guarded pointer to the overlay made in its own
// destructor is null by the time the hand-back runs, and nothing of the overlay is left to hold
// the focus then.
OverlayWidget::~OverlayWidget() { FocusReturn::giveBackLater(m_focusReturnTarget, parentWidget(), nullptr); }

void OverlayWidget::showNeatly(QWidget* widget, QWidget* host) {
  auto* overlay = new OverlayWidget(host);
  overlay->setHostedWidget(widget, QPoint());
  new OverlayWidgetCloseButton(overlay);
}

void OverlayWidget::setHostedWidget(QWidget* widget, const QPoint& position) {
  if (m_hostedWidget && m_hostedWidget != widget) {
    // Replacing the content must not end the overlay.
    disconnect(m_hostedWidget, &QObject::destroyed, this, &QObject::deleteLater);
    delete m_hostedWidget.data();
  }
  m_hostedWidget = widget;
  m_hostedWidgetPosition = position;
  if (!widget) return;
  widget->setParent(this);
  widget->setAttribute(Qt::WA_DeleteOnClose);
  setFocusProxy(widget);
  connect(widget, &QObject::destroyed, this, &QObject::deleteLater, Qt::UniqueConnection);
  widget->setGeometry(hostedWidgetGeometry());
  widget->show();
}

void OverlayWidget::setHostedWidgetAlwaysMaximized(bool alwaysMaximized) {
  if (alwaysMaximized == m_isHostedWidgetAlwaysMaximized) return;
  m_isHostedWidgetAlwaysMaximized = alwaysMaximized;
  updateHostedWidgetGeometry();
}

void OverlayWidget::setHostedWidgetMargin(int logicalPixels) {
  m_hostedWidgetMargin = logicalPixels;
  updateHostedWidgetGeometry();
}

void OverlayWidget::setCloseOnClickOnDimmedArea(bool close) { m_closeOnClickOnDimmedArea = close; }

void OverlayWidget::setCloseOnKeyInput(bool close) { m_closeOnKeyInput = close; }

void OverlayWidget::setCloseButtonVisible(bool visible) {
  if (auto* button = findChild<OverlayWidgetCloseButton*>()) button->setVisible(visible);
}

bool OverlayWidget::computeCurrentlyMaximized() {
  const bool maximized = m_isHostedWidgetAlwaysMaximized ||
                         m_hostedWidget->minimumSizeHint().width() + 2 * m_hostedWidgetMargin > width();
  if (maximized != m_isHostedWidgetCurrentlyMaximized) {
    m_isHostedWidgetCurrentlyMaximized = maximized;
    emit hostedWidgetCurrentlyMaximizedChanged(maximized);
  }
  return maximized;
}

QRect OverlayWidget::hostedWidgetGeometry() {
  if (!m_hostedWidget) return QRect();
  const int overlayWidth = width();
  const int overlayHeight = height();
  const int margin = m_hostedWidgetMargin;
  if (computeCurrentlyMaximized()) return QRect(0, 0, overlayWidth, overlayHeight);

  const QSize hint = m_hostedWidget->sizeHint();
  // A widget without a size hint (-1) gets no size rather than a negative one.
  const int w = std::max(0, std::min(std::max(overlayWidth - 2 * margin, 0), hint.width()));
  const int wantedHeight = m_hostedWidget->hasHeightForWidth() ? m_hostedWidget->heightForWidth(w) : hint.height();
  const int h = std::max(0, std::min(wantedHeight, std::max(overlayHeight - 2 * margin, 0)));
  int x = 0;
  int y = 0;
  if (m_hostedWidgetPosition.isNull()) {
    x = (overlayWidth - w) / 2;
    y = (overlayHeight - h) / 2;
  } else {
    x = std::max(m_hostedWidgetPosition.x(), margin);
    y = std::max(m_hostedWidgetPosition.y(), margin);
    if (x + w > overlayWidth - margin) x = overlayWidth - margin - w;
    if (y + h > overlayHeight - margin) y = overlayHeight - margin - h;
  }
  return QRect(x, y, w, h);
}

void OverlayWidget::updateHostedWidgetGeometry() {
  if (m_hostedWidget) m_hostedWidget->setGeometry(hostedWidgetGeometry());
}

void OverlayWidget::updateHostedWidgetCurrentlyMaximized() {
  if (!m_hostedWidget) {
    qCritical() << "m_hostedWidget == nullptr";
    return;
  }
  computeCurrentlyMaximized();
}

void OverlayWidget::adjustGeometry() {
  QWidget* host = parentWidget();
  if (!host) {
    qCritical() << "parentWidget == nullptr";
    return;
  }
  setGeometry(0, 0, host->width(), host->height());
}

bool OverlayWidget::eventFilter(QObject* watched, QEvent* event) {
  if (m_escapeReleaseCopy) {
    // Seen through the application while the receiver is given the release.
    if (event == m_escapeReleaseCopy && watched != m_escapeReceiver) m_hasEscapeReleaseGoneOn = true;
  } else if (watched == m_escapeReceiver && event->type() == QEvent::KeyRelease && isAncestorOf(m_escapeReceiver)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (m_isEscapePressed && isEscapeOrBack(key->key())) {
      deliverEscapeRelease(m_escapeReceiver, key);
      event->accept();
      return true;
    }
  }
  if (watched == parent() && event->type() == QEvent::Resize) adjustGeometry();
  return QWidget::eventFilter(watched, event);
}

void OverlayWidget::watchEscapeReceiver() {
  QWidget* focus = QApplication::focusWidget();
  if (focus == m_escapeReceiver) return;
  if (m_escapeReceiver) m_escapeReceiver->removeEventFilter(this);
  m_escapeReceiver = nullptr;
  if (!focus || !isAncestorOf(focus)) return;
  m_escapeReceiver = focus;
  focus->installEventFilter(this);
}

void OverlayWidget::deliverEscapeRelease(QWidget* receiver, const QKeyEvent* release) {
  // A line edit keeps every key release, also of the keys it lets through, and so do the spin
  // boxes built on one: a release that stays with the widget its press went through unused
  // counts as reaching the overlay. One that a widget around it takes (a carousel goes back by
  // Back) is that widget's, as before.
  const std::unique_ptr<QEvent> copy(release->clone());
  const QPointer<OverlayWidget> self(this);
  m_escapeReleaseCopy = copy.get();
  m_hasEscapeReleaseGoneOn = false;
  QCoreApplication* application = QCoreApplication::instance();
  application->installEventFilter(this);
  QCoreApplication::sendEvent(receiver, copy.get());
  if (!self) return;
  application->removeEventFilter(this);
  m_escapeReleaseCopy = nullptr;
  if (!m_hasEscapeReleaseGoneOn) takeEscapeRelease(release);
}

void OverlayWidget::takeEscapeRelease(const QKeyEvent* release) {
  const bool wasPressed = m_isEscapePressed;
  m_isEscapePressed = false;
  // A release whose press went elsewhere (say, the key that opened the overlay) and the
  // releases of a held key close nothing.
  if (wasPressed && !release->isAutoRepeat() && m_closeOnKeyInput) deleteLater();
}

bool OverlayWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::LayoutRequest:
      updateHostedWidgetGeometry();
      return true;
    case QEvent::KeyPress:
      if (isEscapeOrBack(static_cast<QKeyEvent*>(event)->key())) {
        m_isEscapePressed = true;
        watchEscapeReceiver();
      }
      // The host must not act on keys meant for what the overlay shows.
      return true;
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (isEscapeOrBack(key->key())) takeEscapeRelease(key);
      return true;
    }
    case QEvent::Show:
      QWidget::event(event);
      focusHostedWidget(Qt::OtherFocusReason);
      return true;
    default:
      return QWidget::event(event);
  }
}

void OverlayWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 0, 128));
}

void OverlayWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  updateHostedWidgetGeometry();
  // Once more after the layouts that the resize set off have settled.
  if (m_geometryTimer) m_geometryTimer->start();
}

QWidget* OverlayWidget::focusContainer() const {
  QWidget* container = m_hostedWidget ? m_hostedWidget.data() : const_cast<OverlayWidget*>(this);
  if (m_hostedWidget) {
    if (QWidget* toolWidget = findFirstToolWidget(m_hostedWidget)) container = toolWidget;
  }
  if (auto* scrollArea = qobject_cast<QScrollArea*>(container); scrollArea && scrollArea->widget()) {
    container = scrollArea->widget();
  }
  return container;
}

bool OverlayWidget::focusNextPrevChild(bool next) {
  if (QWidget* widget = WidgetUtil::nextFocusWidget(focusContainer(), nullptr, next, true)) {
    widget->setFocus(Qt::TabFocusReason);
  }
  // Focus never leaves the overlay by Tab.
  return true;
}

void OverlayWidget::focusHostedWidget(Qt::FocusReason reason) {
  FocusReturn::giveTo(m_hostedWidget ? m_hostedWidget.data() : this, reason);
}

void OverlayWidget::onClicked(const QPoint& point) {
  if (!rect().contains(point)) return;
  if (m_hostedWidget && m_hostedWidget->geometry().contains(point)) return;
  if (m_closeOnClickOnDimmedArea) {
    deleteLater();
    return;
  }
  // The dimmed area belongs to what the overlay shows: a click there hands it the keyboard, so
  // that Escape closes it, unless the keyboard is in it already.
  QWidget* focus = QApplication::focusWidget();
  if (focus && (focus == this || isAncestorOf(focus))) return;
  focusHostedWidget(Qt::MouseFocusReason);
}

#include "widgets/overlay_widget/moc_OverlayWidget.cpp"
