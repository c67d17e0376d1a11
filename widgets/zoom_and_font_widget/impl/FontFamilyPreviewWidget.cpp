/*
 * Shows a font family's name as a picture made on demand. The first paint starts a drawing task
 * and shows a placeholder; the finished picture arrives in a slot, which stores it and asks for
 * another paint. Clicks come from a watcher and are passed on as a signal.
 */
#include "widgets/zoom_and_font_widget/FontFamilyPreviewWidget.h"

#include <QPainter>
#include <QThreadPool>

#include <cmath>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "widgets/event_watchers/MouseClickWatcher.h"
#include "widgets/zoom_and_font_widget/DrawFontFamilyPreviewImageTask.h"

FontFamilyPreviewWidget::FontFamilyPreviewWidget(const QString& fontFamily, QWidget* parent)
    : QWidget(parent), m_fontFamily(fontFamily) {
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
  auto* watcher = new MouseClickWatcher(this);
  watcher->setAnimationEnabled(true);
  connect(watcher, &MouseClickWatcher::leftButtonClicked, this, &FontFamilyPreviewWidget::clicked);
}

FontFamilyPreviewWidget::~FontFamilyPreviewWidget() = default;

QSize FontFamilyPreviewWidget::sizeHint() const { return DpiInfo(this).dipToLogical(QSize(160, 32)); }

void FontFamilyPreviewWidget::paintEvent(QPaintEvent*) {
  if (m_fontFamilyPreviewImage.isNull()) {
    // A placeholder, so that paints before the picture arrives start no second task.
    m_fontFamilyPreviewImage = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
    m_fontFamilyPreviewImage.fill(0);
    const double ratio = devicePixelRatioF();
    const QSize hint = sizeHint();
    // The task draws in device pixels: a hint of 160 x 32 at ratio 1.5 gives 240 x 48.
    const QSize size(int(std::lround(hint.width() * ratio)), int(std::lround(hint.height() * ratio)));
    auto* task = new DrawFontFamilyPreviewImageTask(m_fontFamily, size, MPalette::instance(this)->text(0));
    // Connected before the start, because the pool may run and delete the task at once. If this
    // widget is destroyed first, Qt drops the connection and the result is discarded.
    connect(task, &DrawFontFamilyPreviewImageTask::done, this, &FontFamilyPreviewWidget::onDrawFontPreviewImageTaskDone);
    QThreadPool::globalInstance()->start(task);
  }
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), m_fontFamilyPreviewImage);
}

void FontFamilyPreviewWidget::onDrawFontPreviewImageTaskDone(QImage fontFamilyPreviewImage) {
  m_fontFamilyPreviewImage = fontFamilyPreviewImage;
  // Without the ratio, a picture of 320 x 64 on a screen with ratio 2 would be drawn at twice the
  // widget's size.
  m_fontFamilyPreviewImage.setDevicePixelRatio(devicePixelRatioF());
  update();
}

#include "widgets/zoom_and_font_widget/moc_FontFamilyPreviewWidget.cpp"
