/*
 * Builds a clickable preview of one capture target, with a capturer of its own feeding the picture
 * under the title. Each screenshot goes straight to the view, while clicks and capture errors are
 * passed on with the preview itself as argument. Selection and removal are left to the receiver;
 * the base class just holds the selected flag and paints the outline from it.
 */
#include "views/screen_capture/impl/picker_dialog/PreviewWidget.h"

#include <QDebug>
#include <QPainter>
#include <QVBoxLayout>

#include "look/MPalette.h"
#include "views/screen_capture/impl/ScreenshotGenerators.h"
#include "views/screen_capture/impl/picker_dialog/FrameView.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/mlabel/MLabel.h"

namespace screen_capture_impl {

PreviewWidgetBase* PreviewWidgetBase::create(const ScreenCaptureTarget& target, QWidget* parent) {
  return new PreviewWidget(target, parent);
}

void PreviewWidgetBase::setSelected(bool selected) {
  if (m_isSelected == selected) {
    return;
  }
  m_isSelected = selected;
  update();
}

void PreviewWidgetBase::paintEvent(QPaintEvent*) {
  if (!m_isSelected) {
    return;
  }
  QPainter painter(this);
  painter.setPen(QPen(MPalette::instance(this)->accent(), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
  painter.setBrush(Qt::NoBrush);
  // The pen is 2 wide and centred on the line. In a widget of 244x200 the corners (1, 1) and (242,
  // 198) make the stroke cover 0 to 2 on the left and 242 to 244 on the right, exactly inside the
  // widget.
  painter.drawRect(QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2)));
}

PreviewWidget::PreviewWidget(const ScreenCaptureTarget& target, QWidget* parent)
    : PreviewWidgetBase(parent),
      m_titleLabel(new MLabel(target.description(), this)),
      m_frameView(new FrameView(this)),
      m_capturer(new MultimediaScreenCapturer(target, this)) {
  setObjectName("PreviewWidget");

  m_titleLabel->setTextElidingEnabled(true);
  // A long title is cut to the picture's width instead of widening the preview.
  m_titleLabel->setMaximumWidth(m_frameView->sizeHint().width());

  auto* layout = new QVBoxLayout(this);
  // Matches the width of the outline, which child widgets would otherwise cover.
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(m_titleLabel);
  layout->addWidget(m_frameView);

  // The view is the context object, so the lambda is no longer called once the view is gone.
  connect(m_capturer, &MultimediaScreenCapturer::screenshotReady, m_frameView,
          [this](const Screenshot& screenshot) { m_frameView->setFrameImage(screenshot.image); });
  connect(m_capturer, &MultimediaScreenCapturer::errorOccured, this, &PreviewWidget::onErrorOccured);
  // Started from the event loop, once whoever made the preview has connected to it.
  QMetaObject::invokeMethod(m_capturer, &MultimediaScreenCapturer::start, Qt::QueuedConnection);

  auto* clickWatcher = new MouseClickWatcher(this);
  clickWatcher->setAnimationEnabled(false);
  connect(clickWatcher, &MouseClickWatcher::leftButtonClicked, this, [this] { emit clicked(this); });
}

PreviewWidget::~PreviewWidget() = default;

ScreenCaptureTarget PreviewWidget::captureTarget() const {
  return m_capturer->target();
}

void PreviewWidget::onErrorOccured(int error, const QString& errorMessage) {
  qCritical().nospace() << "Error occured in " << objectName() << ": " << error << ", " << errorMessage;
  emit errorOccured(this);
}

}  // namespace screen_capture_impl

#include "views/screen_capture/impl/picker_dialog/moc_PreviewWidget.cpp"
