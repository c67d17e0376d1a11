#pragma once
// An SVG taken from outside: its rewritten text and Qt's renderer of it, which has drawn it once on
// a device that draws nothing to tell what drawing it at its size costs (impl/SvgDrawing.h). It is
// taken only when reading, rewriting and drawing it stay within SafePicture::MaxSvgWork.
#include <QByteArray>
#include <QImage>
#include <QSize>

#include <memory>

class QPainter;
class QRectF;
class QSvgRenderer;

namespace safe_picture_impl {

struct RewrittenSvg;

class DrawableSvg {
 public:
  // Null for no rewritten text, or one whose drawing at its size costs too much.
  static std::unique_ptr<DrawableSvg> of(const RewrittenSvg& rewritten);
  ~DrawableSvg();
  DrawableSvg(const DrawableSvg&) = delete;
  DrawableSvg& operator=(const DrawableSvg&) = delete;

  const QByteArray& text() const { return m_text; }
  // Decoded at its default size, as Qt's SVG reader decodes it: null when the renderer finds
  // nothing to draw or the image passes the reader's allocation limit.
  QImage image() const;
  // See SafePicture::largestSvgScale().
  double largestScale() const { return m_largestScale; }
  // Whether Qt's renderer took the text, and the size it draws at (invalid when it did not).
  bool isValid() const;
  QSize defaultSize() const;
  // Drawn as it stands now, fitted into bounds in the painter's coordinates.
  void render(QPainter* painter, const QRectF& bounds) const;

 private:
  DrawableSvg(const QByteArray& text, std::unique_ptr<QSvgRenderer> renderer, double largestScale);

  QByteArray m_text;
  std::unique_ptr<QSvgRenderer> m_renderer;
  double m_largestScale;
};

}  // namespace safe_picture_impl
