/*
 * Paints the family name into an image away from the GUI thread and hands it over by signal. run()
 * wraps the drawing in the execution monitor. QImage is used because, unlike QPixmap, it may be
 * painted on any thread.
 */
#include "widgets/zoom_and_font_widget/DrawFontFamilyPreviewImageTask.h"

#include <QFont>
#include <QPainter>

#include <cmath>

#include "core/execution_monitor/ExecutionMonitor.h"

DrawFontFamilyPreviewImageTask::DrawFontFamilyPreviewImageTask(const QString& fontFamily, const QSize& size,
                                                               const QColor& color)
    : m_fontFamily(fontFamily), m_size(size), m_color(color) {}

DrawFontFamilyPreviewImageTask::~DrawFontFamilyPreviewImageTask() = default;

void DrawFontFamilyPreviewImageTask::run() {
  ExecutionMonitor::execute([this] { runMonitored(); });
}

void DrawFontFamilyPreviewImageTask::runMonitored() {
  const int height = m_size.height();
  QImage image(m_size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QFont font;
  font.setFamily(m_fontFamily);
  // The height must be at least 2, as QFont rejects a pixel size of 0. For 64 the font is 32 px,
  // the margin 18 and the baseline at y = 46.
  font.setPixelSize(height / 2);
  const int margin = int(std::lround(0.28 * height));
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(m_color);
  painter.drawText(QPoint(margin, height - margin), m_fontFamily);
  painter.end();
  emit done(image);
}

#include "widgets/zoom_and_font_widget/moc_DrawFontFamilyPreviewImageTask.cpp"
