#include "widgets/overlay_widget/OverlayWidgetCloseButton.h"

#include <QDebug>
#include <QEvent>

#include "look/Glyphs.h"
#include "widgets/overlay_widget/OverlayWidgetFloatingButtonStyle.h"

OverlayWidgetCloseButton::OverlayWidgetCloseButton(QWidget* overlay) : MButton(Glyphs::windowClose(), overlay) {
  setStyle(OverlayWidgetFloatingButtonStyle::global());
  if (overlay) {
    connect(this, &QAbstractButton::clicked, overlay, &QObject::deleteLater);
    overlay->installEventFilter(this);
  }
  show();
  adjustGeometry();
}

OverlayWidgetCloseButton::~OverlayWidgetCloseButton() = default;

void OverlayWidgetCloseButton::adjustGeometry() {
  QWidget* overlay = parentWidget();
  if (!overlay) {
    qCritical() << "parentWidget == nullptr";
    return;
  }
  const QSize size = minimumSizeHint();
  const int offset = (size.width() + size.height()) / 4;
  // The width the button is about to get, not its current one: before its first placement that
  // is still Qt's default width, which would leave it off its place until the next resize.
  setGeometry(overlay->width() - size.width() - offset, offset, size.width(), size.height());
}

bool OverlayWidgetCloseButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parent() && event->type() == QEvent::Resize) adjustGeometry();
  return MButton::eventFilter(watched, event);
}

#include "widgets/overlay_widget/moc_OverlayWidgetCloseButton.cpp"
