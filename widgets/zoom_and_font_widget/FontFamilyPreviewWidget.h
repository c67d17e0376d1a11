#pragma once
// One family of the font chooser: its name drawn in its own font. The picture is drawn on the
// global thread pool when the widget is first painted (a widget never shown draws nothing) and
// arrives queued; until then the widget shows nothing.
#include <QImage>
#include <QString>
#include <QWidget>

class FontFamilyPreviewWidget : public QWidget {
  Q_OBJECT

 public:
  explicit FontFamilyPreviewWidget(const QString& fontFamily, QWidget* parent = nullptr);
  ~FontFamilyPreviewWidget() override;

  const QString& fontFamily() const { return m_fontFamily; }
  // Null until the first paint, a 1 x 1 transparent placeholder while the picture is drawn.
  const QImage& previewImage() const { return m_fontFamilyPreviewImage; }

  // 160 x 32 dip.
  QSize sizeHint() const override;

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private slots:
  void onDrawFontPreviewImageTaskDone(QImage fontFamilyPreviewImage);

 private:
  QString m_fontFamily;
  QImage m_fontFamilyPreviewImage;
};
