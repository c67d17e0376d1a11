/*
 * Turns an emoticon and a pixel height into an image, taken either from the emoji font or from the
 * SVG resources, as EmoticonConfig says. Results pass through two caches: m_images holds finished
 * images by name and size, and m_renderers holds parsed SVG files by path, shared by all sizes. A
 * change of source empties only the first. Failures yield a null image, which callers must check
 * for.
 */
#include "views/emoticons/impl/EmoticonRendererImpl.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include "look/Typography.h"
#include "views/emoticons/Emoticon.h"
#include "views/emoticons/EmoticonConfig.h"

EmoticonRenderer* EmoticonRenderer::instance() { return emoticons_impl::EmoticonRendererImpl::instance(); }

namespace emoticons_impl {

EmoticonRendererImpl* EmoticonRendererImpl::instance() {
  static EmoticonRendererImpl renderer;
  return &renderer;
}

EmoticonRendererImpl::EmoticonRendererImpl() {
  connect(EmoticonConfig::instance(), &EmoticonConfig::emoticonsSourceChanged, this,
          &EmoticonRendererImpl::onEmoticonsSourceChanged);
}

EmoticonRendererImpl::~EmoticonRendererImpl() {
  // The renderers are created without a parent, so this map is their only owner.
  qDeleteAll(m_renderers);
  m_renderers.clear();
  m_images.clear();
}

QString EmoticonRendererImpl::cacheKey(const Emoticon* emoticon, int size) {
  // The key leaves out the emoticon source, which is why m_images has to be emptied when the
  // source changes. It also relies on names being unique among emoticons.
  return emoticon->name() + QLatin1Char('#') + QString::number(size);
}

QImage EmoticonRendererImpl::render(const Emoticon* emoticon, int size) {
  if (!emoticon) return QImage();
  const QString key = cacheKey(emoticon, size);
  const auto cached = m_images.constFind(key);
  if (cached != m_images.constEnd()) return cached.value();
  const QImage image = renderEmoticon(emoticon, size);
  // Null images stay out of the cache, so a failed emoticon is tried again at the next request.
  if (!image.isNull()) m_images.insert(key, image);
  return image;
}

QImage EmoticonRendererImpl::renderEmoticon(const Emoticon* emoticon, int size) {
  if (EmoticonConfig::instance()->emoticonsSource() == EmoticonConfig::EmojiFont) {
    return Typography::emojiFromEmojiFont(emoticon->unicodeText(), size);
  }
  QSvgRenderer* renderer = getOrCreateRenderer(emoticon);
  if (!renderer || size <= 0) return QImage();
  const QSize svgSize = renderer->defaultSize();
  if (svgSize.height() <= 0) return QImage();
  // The size is the height, and the width follows the SVG's proportions: a 36 by 18 picture at
  // size 24 becomes 36 * 24 / 18 = 48 wide. The product is taken in 64 bits so that it cannot
  // overflow an int. The division truncates, so a very narrow picture can reach width 0 and is
  // given up below.
  const int width = int(qint64(svgSize.width()) * size / svgSize.height());
  if (width <= 0) return QImage();
  QImage image(width, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer->render(&painter, QRectF(image.rect()));
  return image;
}

QSvgRenderer* EmoticonRendererImpl::getOrCreateRenderer(const Emoticon* emoticon) {
  const QString path = QStringLiteral(":/svg_emoticons_impl/%1").arg(emoticon->svgPath());
  const auto existing = m_renderers.constFind(path);
  if (existing != m_renderers.constEnd()) return existing.value();
  // A failure is not remembered: the next request tries again.
  QSvgRenderer* renderer = createRendererFromFile(path);
  if (renderer) m_renderers.insert(path, renderer);
  return renderer;
}

QSvgRenderer* EmoticonRendererImpl::createRendererFromFile(const QString& path) {
  if (QFile::exists(path)) {
    auto* renderer = new QSvgRenderer(path);
    if (renderer->isValid()) return renderer;
    delete renderer;
  }
  qCritical() << "Failed to create valid SVG renderer from file:" << path;
  return nullptr;
}

// Parsed renderers depend only on their path and stay valid, so switching back to the SVG pictures
// does not read the files again.
void EmoticonRendererImpl::onEmoticonsSourceChanged() { m_images.clear(); }

}  // namespace emoticons_impl

#include "views/emoticons/impl/moc_EmoticonRendererImpl.cpp"
#include "views/emoticons/moc_EmoticonRenderer.cpp"
