#pragma once
// Draws a font family's name in that family on a transparent picture, for the global thread pool.
// done() is emitted on the pool thread, so receivers on the GUI thread get it queued. Made without
// a parent; the pool deletes it after run(). A failure while drawing is logged, not fatal.
#include <QColor>
#include <QImage>
#include <QObject>
#include <QRunnable>
#include <QSize>
#include <QString>

class DrawFontFamilyPreviewImageTask : public QObject, public QRunnable {
  Q_OBJECT

 public:
  // `size` in device pixels.
  DrawFontFamilyPreviewImageTask(const QString& fontFamily, const QSize& size, const QColor& color);
  ~DrawFontFamilyPreviewImageTask() override;

  void run() override;
  // The drawing itself: the name at half the picture's height in pixels, its baseline starting
  // 0.28 of the height from the left and the bottom.
  void runMonitored();

 signals:
  void done(QImage fontFamilyPreviewImage);

 private:
  QString m_fontFamily;
  QSize m_size;
  QColor m_color;
};
