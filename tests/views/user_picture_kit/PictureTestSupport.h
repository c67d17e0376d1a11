#pragma once
// Encoded test pictures and small pixel helpers for the picture tests.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QSemaphore>
#include <QThreadPool>

namespace user_picture_kit_test {

// A PNG of the size: the left half red, the right half blue, a green square in the middle
// (a quarter of the shorter side), so cropping and stretching show.
inline QByteArray pngPicture(const QSize& size, const QColor& left = Qt::red, const QColor& right = Qt::blue) {
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.fillRect(0, 0, size.width() / 2, size.height(), left);
  painter.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), right);
  const int side = std::min(size.width(), size.height()) / 4;
  painter.fillRect(QRect(0, 0, side, side).translated((size.width() - side) / 2, (size.height() - side) / 2), Qt::green);
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// The signature and header chunk of a PNG that declares the size, and an empty data chunk.
inline QByteArray pngHeaderDeclaring(quint32 width, quint32 height) {
  auto be32 = [](quint32 value) {
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = char((value >> (24 - 8 * i)) & 0xFF);
    return bytes;
  };
  auto crc32 = [](const QByteArray& data) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
      crc ^= quint8(byte);
      for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
  };
  // 8-bit RGB, no interlace.
  const QByteArray chunk = QByteArray("IHDR") + be32(width) + be32(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
  // An empty data chunk ends the header part that a reader reads for the size.
  const QByteArray data("IDAT");
  return QByteArray("\x89PNG\r\n\x1a\n", 8) + be32(13) + chunk + be32(crc32(chunk)) + be32(0) + data +
         be32(crc32(data));
}

// Keeps the only pool thread busy until released, so drawings wait in the queue.
class PoolBlocker {
 public:
  PoolBlocker() : m_maxThreads(QThreadPool::globalInstance()->maxThreadCount()) {
    QThreadPool::globalInstance()->waitForDone();
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    QThreadPool::globalInstance()->start([this] {
      m_started.release();
      m_release.acquire();
    });
    m_started.acquire();
  }
  ~PoolBlocker() {
    release();
    QThreadPool::globalInstance()->setMaxThreadCount(m_maxThreads);
  }
  void release() {
    if (m_released) return;
    m_released = true;
    m_release.release();
  }

 private:
  int m_maxThreads;
  bool m_released = false;
  QSemaphore m_started;
  QSemaphore m_release;
};

inline QColor pixelAt(const QImage& image, int x, int y) { return QColor::fromRgba(image.pixel(x, y)); }

inline bool isNearColor(const QColor& a, const QColor& b, int tolerance = 24) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance && std::abs(a.alpha() - b.alpha()) <= tolerance;
}

}  // namespace user_picture_kit_test
