/*
 * Hosts one content widget and ties its own life to it. popup() either hands over to an open tool
 * widget with an equal key or builds a surface, docked overlay or tool window, from the flags set
 * before. Closing is passed to the content; once that is destroyed, the tool widget is deleted
 * later and its destructor hands the focus back.
 */
#include "widgets/tool_widget/ToolWidget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "widgets/overlay_widget/FocusReturn.h"
#include "widgets/overlay_widget/OverlayWidget.h"
#include "widgets/tool_widget/ToolWidgetFrame.h"
#include "widgets/tool_widget/ToolWidgetTitleBar.h"
#include "widgets/tool_widget/ToolWindow.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace {

// The overlay or the tool window the tool widget is shown in; null before it is shown.
QWidget* surfaceOf(QWidget* toolWidget) {
  // Docked, the chain is tool widget, frame, overlay, so the surface is two parents up; in a tool
  // window it is the direct parent.
  QWidget* parent = toolWidget->parentWidget();
  if (qobject_cast<ToolWindow*>(parent)) return parent;
  if (qobject_cast<ToolWidgetFrame*>(parent)) return parent->parentWidget();
  return nullptr;
}

}  // namespace

ToolWidget::ToolWidget(QWidget* centralWidget, QWidget* host, const ToolWidgetKey& key)
    : QWidget(host), m_host(host), m_key(key) {
  if (centralWidget) setCentralWidget(centralWidget);
  // Taken at construction because popup() moves the focus.
  m_focusReturnTarget = QApplication::focusWidget();
  if (!m_focusReturnTarget) m_focusReturnTarget = host;
}

ToolWidget::ToolWidget(QWidget* widget) : ToolWidget(nullptr, WidgetUtil::findWindow(widget), ToolWidgetKey()) {}

// Kept beside the docking overlay's own hand-back: each runs first on one way out and remembers its own focus.
ToolWidget::~ToolWidget() { FocusReturn::giveBackLater(m_focusReturnTarget, m_host, surfaceOf(this)); }

ToolWidget* ToolWidget::popup(QWidget* centralWidget, QWidget* host, const ToolWidgetKey& key) {
  auto* toolWidget = new ToolWidget(centralWidget, host, key);
  toolWidget->popup();
  return toolWidget;
}

void ToolWidget::popup() {
  // Without a key the search is skipped, so any number of such tool widgets can be open.
  if (!m_key.isNull()) {
    if (ToolWidget* open = findInAppFirstToolWidgetOtherThanThis(m_key)) {
      WidgetUtil::showRaiseActivate(open->window());
      open->setFocus(Qt::PopupFocusReason);
      // Deferred, since the static popup() still returns this pointer to its caller; the new
      // content goes along as a child.
      deleteLater();
      return;
    }
  }
  if (m_host && !m_isInToolWindowIfOnDesktop) {
    auto* overlay = new OverlayWidget(m_host);
    auto* frame = new ToolWidgetFrame(this, overlay);
    frame->titleBar()->setVisible(m_isTitleBarVisible);
    overlay->setHostedWidget(frame, QPoint(0, 0));
    overlay->setHostedWidgetAlwaysMaximized(m_isMaximizedInOverlay);
    overlay->setCloseButtonVisible(m_isClosableIfInOverlay);
    overlay->setCloseOnKeyInput(m_isClosableIfInOverlay);
  } else {
    ToolWindow::showInToolWindow(this);
  }
  // Comes last, once the tool widget sits in its surface.
  FocusReturn::giveTo(this, Qt::PopupFocusReason);
}

void ToolWidget::setCentralWidget(QWidget* widget) {
  if (m_centralWidget) {
    // Must precede the delete: otherwise the old content's destroyed signal would schedule this
    // tool widget for deletion during a mere swap.
    disconnect(m_centralWidget, &QObject::destroyed, this, &QObject::deleteLater);
    delete m_centralWidget.data();
  }
  m_centralWidget = widget;
  if (!widget) {
    setWindowTitle(QString());
    return;
  }
  widget->setParent(this);
  // The first link of the closing chain: an accepted close deletes the content, and its destroyed
  // signal then ends the tool widget.
  widget->setAttribute(Qt::WA_DeleteOnClose);
  connect(widget, &QObject::destroyed, this, &QObject::deleteLater);
  // Content wrapped in a scroll area may delete itself and leave the empty area behind. This link
  // removes the area as well, which in turn ends the tool widget. Only the widget inside the area
  // at this moment is watched.
  if (auto* scrollArea = qobject_cast<QScrollArea*>(widget); scrollArea && scrollArea->widget()) {
    connect(scrollArea->widget(), &QObject::destroyed, scrollArea, &QObject::deleteLater);
  }
  connect(widget, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  // The signal reports later changes only, so the present title is copied once.
  setWindowTitle(widget->windowTitle());
  // Focus given to the tool widget lands on the content.
  setFocusProxy(widget);

  // Qt refuses a second layout on a widget, so the one from earlier content goes first; deleting a
  // layout leaves the widgets it managed alive.
  delete layout();
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->addWidget(widget);
}

void ToolWidget::setToolWidgetKey(const ToolWidgetKey& key) { m_key = key; }

void ToolWidget::setTitleBarVisible(bool visible) { m_isTitleBarVisible = visible; }

void ToolWidget::setKeepWindowPosIfOnDesktop(bool keep) { m_isKeepWindowPosIfOnDesktop = keep; }

void ToolWidget::setUndockableIfOnDesktop(bool undockable) { m_isUndockableIfOnDesktop = undockable; }

// popup() reads this to choose the surface; a later call does not move a tool widget already
// shown.
void ToolWidget::setInToolWindowIfOnDesktop(bool inToolWindow) { m_isInToolWindowIfOnDesktop = inToolWindow; }

void ToolWidget::setMaximizedInOverlay(bool maximized) { m_isMaximizedInOverlay = maximized; }

void ToolWidget::setClosableIfInOverlay(bool closable) { m_isClosableIfInOverlay = closable; }

ToolWidget* ToolWidget::findInAppFirstToolWidgetOtherThanThis(const ToolWidgetKey& key) const {
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* toolWidget = qobject_cast<ToolWidget*>(widget);
    // A null key equals every other null key, so a caller that means "no key" has to test for that
    // first, as popup() does.
    if (toolWidget && toolWidget != this && toolWidget->m_key == key) return toolWidget;
  }
  return nullptr;
}

QSize ToolWidget::sizeHint() const { return m_centralWidget ? m_centralWidget->sizeHint() : QWidget::sizeHint(); }

QSize ToolWidget::minimumSizeHint() const {
  return m_centralWidget ? m_centralWidget->minimumSizeHint() : QWidget::minimumSizeHint();
}

void ToolWidget::closeEvent(QCloseEvent* event) {
  if (!m_centralWidget) {
    QWidget::closeEvent(event);
    return;
  }
  // Ignored first, so the tool widget stays as it is if the content refuses to close.
  event->ignore();
  m_centralWidget->close();
}

#include "widgets/tool_widget/moc_ToolWidget.cpp"
