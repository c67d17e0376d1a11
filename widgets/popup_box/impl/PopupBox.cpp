#include "widgets/popup_box/PopupBox.h"

#include <QApplication>
#include <QCursor>
#include <QDebug>
#include <QEvent>

#include "widgets/event_watchers/MPaletteWatcher.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/overlay_widget/OverlayWidget.h"

PopupBox::PopupBox(QWidget* parent) : QWidget(parent) { new MPaletteWatcher(this); }

PopupBox::~PopupBox() = default;

void PopupBox::setCenterAligned(bool centerAligned) { m_isCenterAligned = centerAligned; }

void PopupBox::setResizeToContents(bool resizeToContents) {
  m_isResizeToContents = resizeToContents;
  resizeToContentsIfNeeded();
}

void PopupBox::resizeToContentsIfNeeded() {
  if (m_isResizeToContents && m_scrollArea) m_scrollArea->updateGeometry();
}

bool PopupBox::event(QEvent* event) {
  if (event->type() == QEvent::LayoutRequest) resizeToContentsIfNeeded();
  return QWidget::event(event);
}

void PopupBox::popup() {
  QWidget* host = isWindow() ? QApplication::activeWindow() : window();
  if (!host) {
    qCritical() << "No activeWindow found";
    deleteLater();
    return;
  }
  popupIn(host);
}

void PopupBox::popupIn(QWidget* host) {
  // A caller's host may be gone (a guarded pointer of a closed window): an overlay without a
  // host would be a stray window of its own, so the box falls back to its own window instead.
  if (!host) {
    qCritical() << "host == nullptr";
    popup();
    return;
  }
  auto* overlay = new OverlayWidget(host);
  m_scrollArea = new MScrollArea(this, nullptr);
  // The rounded sections show the dimmed host at their corners.
  QWidget* viewport = m_scrollArea->viewport();
  QPalette palette = viewport->palette();
  palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::transparent));
  viewport->setPalette(palette);
  const QPoint position = m_isCenterAligned ? QPoint(0, 0) : host->mapFromGlobal(QCursor::pos());
  overlay->setHostedWidget(m_scrollArea, position);
  overlay->setCloseOnClickOnDimmedArea(true);
  setAutoFillBackground(false);
  connect(this, &QObject::destroyed, overlay, &QObject::deleteLater);
  overlay->show();
}

#include "widgets/popup_box/moc_PopupBox.cpp"
