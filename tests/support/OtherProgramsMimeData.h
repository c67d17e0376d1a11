#pragma once
// A picture that another program puts on the clipboard or drags in, as the platform hands it to Qt
// (the X11 clipboard's and drop's data): its bytes under its format, and Qt's own image of them
// besides ("application/x-qt-image"), which Qt makes by decoding the bytes with the format guessed
// from their content, at any size, an SVG by Qt's SVG reader. A plain QMimeData with the bytes
// offers no such image, so code that takes the image instead of the bytes shows here as it does
// on a desktop.
#include <QImage>
#include <QMetaType>
#include <QMimeData>
#include <QStringList>
#include <QVariant>

namespace test_support {

class OtherProgramsMimeData : public QMimeData {
 public:
  OtherProgramsMimeData(const QString& format, const QByteArray& bytes) : m_format(format), m_bytes(bytes) {}

  QStringList formats() const override { return {m_format, QStringLiteral("application/x-qt-image")}; }
  bool hasFormat(const QString& format) const override { return formats().contains(format); }

 protected:
  QVariant retrieveData(const QString& format, QMetaType type) const override {
    if (format == m_format) return m_bytes;
    if (format == QLatin1String("application/x-qt-image") && type.id() == QMetaType::QImage)
      return QImage::fromData(m_bytes);
    return QVariant();
  }

 private:
  QString m_format;
  QByteArray m_bytes;
};

// What this program itself puts on the clipboard when it copies an image: Qt's image alone.
inline QMimeData* imageCopiedHere(const QImage& image) {
  auto* data = new QMimeData;
  data->setImageData(image);
  return data;
}

}  // namespace test_support
