#pragma once
#include <QHash>
#include <QString>

#include "views/emoticons/EmoticonRenderer.h"

class QSvgRenderer;

namespace emoticons_impl {

class EmoticonRendererImpl : public EmoticonRenderer {
  Q_OBJECT

 public:
  EmoticonRendererImpl();
  ~EmoticonRendererImpl() override;

  static EmoticonRendererImpl* instance();

  QImage render(const Emoticon* emoticon, int size) override;

  // The name, "#" and the size: the source is not part of it, a change of source empties the cache.
  static QString cacheKey(const Emoticon* emoticon, int size);
  const QHash<QString, QImage>& cachedImages() const { return m_images; }

 public slots:
  void onEmoticonsSourceChanged();

 private:
  QImage renderEmoticon(const Emoticon* emoticon, int size);
  QSvgRenderer* getOrCreateRenderer(const Emoticon* emoticon);
  static QSvgRenderer* createRendererFromFile(const QString& path);

  // Each SVG is parsed once per process; by its path, since an emoticon passed in may be a
  // short-lived copy whose address a later one reuses.
  QHash<QString, QSvgRenderer*> m_renderers;
  QHash<QString, QImage> m_images;
};

}  // namespace emoticons_impl
