/*
 * Fills a wrapping layout with a preview for each capturable target, apart from the application's
 * windows marked as excluded. The list is taken once, at construction, so windows opened later do
 * not appear. A click moves the selection and announces the new target. A preview whose capture
 * fails is removed, and if it was the selected one, a default target is announced in place of the
 * lost choice.
 */
#include "views/screen_capture/impl/picker_dialog/PreviewsWidget.h"

#include <QApplication>

#include "views/screen_capture/impl/picker_dialog/PreviewWidget.h"
#include "widgets/horizontal_flow_layout/HorizontalFlowLayout.h"

namespace screen_capture_impl {

PreviewsWidget* PreviewsWidget::create(QWidget* parent) {
  return new PreviewsWidget(parent);
}

PreviewsWidget::PreviewsWidget(QWidget* parent) : QWidget(parent), m_layout(new HorizontalFlowLayout(this)) {
  setObjectName("PreviewsWidget");
  m_layout->setContentMarginsInDip(14, 14, 14, 14);
  m_layout->setHorizontalSpacingInDip(5);
  m_layout->setVerticalSpacingInDip(5);

  // Read once, so a window has to carry its mark before this widget is built.
  const FlatSet<quint64> ignored = ignoredWindows();
  for (const ScreenCaptureTarget& target : ScreenCaptureTarget::capturableTargets()) {
    if (target.type() == ScreenCaptureTarget::WindowId && ignored.contains(target.windowId())) {
      continue;
    }
    PreviewWidgetBase* preview = PreviewWidgetBase::create(target, this);
    connect(preview, &PreviewWidgetBase::clicked, this, &PreviewsWidget::onPreviewClicked);
    connect(preview, &PreviewWidgetBase::errorOccured, this, &PreviewsWidget::onPreviewError);
    m_layout->addWidget(preview);
  }
}

PreviewsWidget::~PreviewsWidget() = default;

QList<PreviewWidgetBase*> PreviewsWidget::previews() const {
  QList<PreviewWidgetBase*> result;
  for (int i = 0; i < m_layout->count(); ++i) {
    if (auto* preview = qobject_cast<PreviewWidgetBase*>(m_layout->itemAt(i)->widget())) {
      result.append(preview);
    }
  }
  return result;
}

FlatSet<quint64> PreviewsWidget::ignoredWindows() {
  FlatSet<quint64> result;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    const QVariant excluded = widget->property("excludedFromCapturableWindowsList");
    if (excluded.isValid() && excluded.toBool()) {
      // Asking for winId() creates the native window if the widget has none yet.
      result.insert(quint64(widget->winId()));
    }
  }
  return result;
}

void PreviewsWidget::onPreviewClicked(PreviewWidgetBase* preview) {
  // A click on the selected preview announces nothing again.
  if (preview->isSelected()) {
    return;
  }
  for (PreviewWidgetBase* each : previews()) {
    // Flags are settled for the whole list before the signal, so its listeners see the final
    // selection.
    each->setSelected(each == preview);
  }
  emit captureTargetSelected(preview->captureTarget());
}

void PreviewsWidget::onPreviewError(PreviewWidgetBase* preview) {
  if (preview->isSelected()) {
    preview->setSelected(false);
    emit captureTargetSelected(ScreenCaptureTarget());
  }
  // Hidden at once because deletion waits for the event loop; it has to wait, as the failing
  // capturer, a child of the preview, is still running its error handling.
  preview->hide();
  preview->deleteLater();
}

}  // namespace screen_capture_impl

#include "views/screen_capture/impl/picker_dialog/moc_PreviewsWidget.cpp"
