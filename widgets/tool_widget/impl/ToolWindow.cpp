#include "widgets/tool_widget/ToolWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

#include "look/MPalette.h"
#include "widgets/common/WindowShowHideRepeater.h"
#include "widgets/event_watchers/MPaletteWatcher.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/ui_prefs/WidgetUiPrefsKeeper.h"
#include "widgets/widget_util/WidgetUtil.h"

ToolWindow::ToolWindow(ToolWidget* toolWidget, QWidget* parent) : QWidget(parent), m_toolWidget(toolWidget) {
  if (QWidget* active = QApplication::activeWindow()) m_activeWindowFrameGeometry = active->frameGeometry();
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
  toolWidget->setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(toolWidget->windowTitle());
  connect(toolWidget, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
  // The palette the content was made under, which the window's own tree would not find.
  new MPaletteWatcher(MPalette::instance(toolWidget), this);
  connect(toolWidget, &QObject::destroyed, this, &QObject::deleteLater);
  relayout();
  adjustSize();
  moveToInitialPosition();
}

ToolWindow::~ToolWindow() = default;

QString ToolWindow::uiPrefsSubKey(const ToolWidgetKey& key) {
  if (key.subKey().isEmpty()) return key.toolWidgetName();
  return key.toolWidgetName() + QLatin1Char('[') + key.subKey() + QLatin1Char(']');
}

ToolWindow* ToolWindow::showInToolWindow(ToolWidget* toolWidget) {
  auto* window = new ToolWindow(toolWidget);
  const ToolWidgetKey& key = toolWidget->toolWidgetKey();
  if (!key.isNull() && toolWidget->isKeepWindowPosIfOnDesktop()) {
    new WidgetUiPrefsKeeper(key.profileName(), uiPrefsSubKey(key), window);
  }
  if (QWidget* host = toolWidget->host()) {
    WindowShowHideRepeater::instance(host->window())->addSlaveWindow(window);
  }
  WidgetUtil::showRaiseActivate(window);
  return window;
}

bool ToolWindow::hasHeightForWidth() const { return false; }

void ToolWindow::relayout() {
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  box->setSizeConstraint(QLayout::SetNoConstraint);
  box->addWidget(m_toolWidget);
}

void ToolWindow::moveToInitialPosition() {
  const QRect frame = frameGeometry();
  const QRect& active = m_activeWindowFrameGeometry;
  QPoint reference;
  QPoint topLeft;
  if (active.width() == 0 && active.height() == 0) {
    reference = QCursor::pos();
    topLeft = reference - QPoint(frame.width() / 2, frame.height() / 2);
  } else {
    reference = active.center();
    topLeft = QPoint(active.left() + (active.width() - frame.width()) / 2,
                     active.top() + (active.height() - frame.height()) / 2);
  }
  QScreen* screen = QGuiApplication::screenAt(reference);
  if (!screen) screen = parentWidget() ? parentWidget()->screen() : this->screen();
  if (screen) {
    const QRect area = screen->availableGeometry();
    // Right and bottom first, so that the left and top edges win for a window larger than the screen.
    topLeft.setX(std::min(topLeft.x(), area.left() + area.width() - frame.width()));
    topLeft.setY(std::min(topLeft.y(), area.top() + area.height() - frame.height()));
    topLeft.setX(std::max(topLeft.x(), area.left()));
    topLeft.setY(std::max(topLeft.y(), area.top()));
  }
  move(topLeft);
}

void ToolWindow::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Cancel)) {
    event->accept();
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ToolWindow::closeEvent(QCloseEvent* event) {
  // The window goes when the tool widget does: its content may refuse to close.
  event->ignore();
  if (m_toolWidget) m_toolWidget->close();
}

bool ToolWindow::focusNextPrevChild(bool next) {
  if (QWidget* widget = WidgetUtil::nextFocusWidget(m_toolWidget, nullptr, next, true)) {
    widget->setFocus(Qt::TabFocusReason);
  }
  return true;
}

#include "widgets/tool_widget/moc_ToolWindow.cpp"
