#pragma once
// One validated SVG document that renders to images of any size and to QIcons whose one-colour
// glyphs are tinted from a palette per icon mode. Copies share the bytes.
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QSize>

class DpiInfo;
class MPalette;

class SvgIcon {
 public:
  SvgIcon() = default;

  // A null icon, logged, when the renderer rejects the bytes.
  static SvgIcon fromData(const QByteArray& svg);
  static SvgIcon fromFile(const QString& path);
  // Keeps this icon when the file gives a null one.
  bool load(const QString& path);

  bool isNull() const { return m_data.isEmpty(); }
  const QByteArray& data() const { return m_data; }

  // Transparent premultiplied ARGB image of `pixelSize` with the drawing in its own colours.
  QImage toImage(const QSize& pixelSize, Qt::AspectRatioMode mode = Qt::KeepAspectRatio) const;
  // The size in dips at the density of dpiInfo, with its device pixel ratio set on the image.
  QImage toImage(const QSizeF& sizeInDips, const DpiInfo& dpiInfo, Qt::AspectRatioMode mode = Qt::KeepAspectRatio) const;
  // An icon rendered at the exact size asked for; a greyscale drawing is tinted from the palette
  // (or, once that is gone or when null, from the application's). A null icon gives an empty QIcon.
  QIcon toIcon(MPalette* palette) const;

  friend bool operator==(const SvgIcon& a, const SvgIcon& b) { return a.m_data == b.m_data; }
  friend bool operator!=(const SvgIcon& a, const SvgIcon& b) { return !(a == b); }

 private:
  explicit SvgIcon(const QByteArray& data) : m_data(data) {}

  QByteArray m_data;
};
