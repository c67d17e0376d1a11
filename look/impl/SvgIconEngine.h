#pragma once
// The QIconEngine behind SvgIcon::toIcon: renders at the exact size and density asked for and
// tints greyscale glyphs from a palette per icon mode. Copies and clones share one record.
#include <QIconEngine>
#include <QPointer>

#include <memory>

class MPalette;
class QSvgRenderer;

namespace look_impl {

class SvgIconEngine : public QIconEngine {
 public:
  SvgIconEngine(const QByteArray& svg, MPalette* palette);
  SvgIconEngine(const SvgIconEngine& other);
  SvgIconEngine& operator=(const SvgIconEngine& other);
  ~SvgIconEngine() override;

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
  void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override;
  QString key() const override;
  QIconEngine* clone() const override;
  bool read(QDataStream& in) override;
  bool write(QDataStream& out) const override;
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
  QString iconName() override;
  bool isNull() override;
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;

  // The whole rendering: the drawing fills logicalSize at `scale` device pixels per logical pixel.
  QPixmap renderPixmap(const QSizeF& logicalSize, const QSize& pixelSize, QIcon::Mode mode, qreal scale);

 private:
  struct IconData {
    enum GrayscaleState { Unknown = 0, Colored = 1, Grayscale = 2 };
    ~IconData();
    QSvgRenderer* renderer = nullptr;
    QPointer<MPalette> palette;
    QString key;
    int grayscaleState = Unknown;
  };

  std::shared_ptr<IconData> m_data;
};

}  // namespace look_impl
