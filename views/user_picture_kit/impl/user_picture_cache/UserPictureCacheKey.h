#pragma once
// What one plain picture was asked for; every field counts, the doubles compared exactly.
#include <QColor>
#include <QHashFunctions>
#include <QSize>

namespace user_picture_cache_impl {

class UserPictureCacheKey {
 public:
  UserPictureCacheKey() = default;
  UserPictureCacheKey(qint64 userId, const QSize& size, double cornerRadius, double devicePixelRatio,
                      const QColor& outlineColor)
      : m_userId(userId),
        m_size(size),
        m_cornerRadius(cornerRadius),
        m_devicePixelRatio(devicePixelRatio),
        m_outlineColor(outlineColor) {}

  qint64 userId() const { return m_userId; }
  const QSize& size() const { return m_size; }
  double cornerRadius() const { return m_cornerRadius; }
  double devicePixelRatio() const { return m_devicePixelRatio; }
  const QColor& outlineColor() const { return m_outlineColor; }

  friend bool operator==(const UserPictureCacheKey& a, const UserPictureCacheKey& b) {
    return a.m_userId == b.m_userId && a.m_size == b.m_size && a.m_cornerRadius == b.m_cornerRadius &&
           a.m_devicePixelRatio == b.m_devicePixelRatio && a.m_outlineColor == b.m_outlineColor;
  }
  friend bool operator!=(const UserPictureCacheKey& a, const UserPictureCacheKey& b) { return !(a == b); }

 private:
  qint64 m_userId = 0;
  QSize m_size;
  double m_cornerRadius = 0;
  double m_devicePixelRatio = 1;
  QColor m_outlineColor;
};

inline size_t qHash(const UserPictureCacheKey& key, size_t seed = 0) {
  // An invalid colour names itself "#000000"; its validity tells it apart from black.
  return qHashMulti(seed, key.userId(), key.size().width(), key.size().height(), key.cornerRadius(),
                    key.devicePixelRatio(), key.outlineColor().isValid(),
                    key.outlineColor().name(QColor::HexArgb));
}

}  // namespace user_picture_cache_impl
