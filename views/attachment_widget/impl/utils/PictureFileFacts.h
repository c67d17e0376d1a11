#pragma once
// What the attachment views tell of a downloaded picture: why it cannot be shown, and how it may
// play as a thumbnail. Learning it reads the file (an SVG whole, as SafePicture takes it in), which
// for a picture from another user may take far longer than a frame: it is learnt on the global
// thread pool, once per profile while the file stays as it was (its size and time of change), and
// learnt() tells the views to ask again. The views show what they show without it meanwhile.
// GUI thread only, but for learn().
#include <QCache>
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>

#include <optional>

#include "look/ImageUtil.h"
#include "views/attachment_widget/impl/utils/Utils.h"

class ViewContext;

namespace attachment_widget_impl {

struct PictureFileFacts {
  ImageUtil::PictureProblem problem = ImageUtil::PictureProblem::Unreadable;
  // Invalid when the file does not tell.
  QSize declaredSize;
  MoviePlan moviePlan = MoviePlan::Still;
};

class PictureFileFactsCache : public QObject {
  Q_OBJECT

 public:
  // Files whose facts are kept; past it the least recently asked for are learnt again.
  static constexpr int MaxKeptFiles = 4096;

  // The profile's cache.
  static PictureFileFactsCache* instance(ViewContext* viewContext);
  explicit PictureFileFactsCache(QObject* parent);
  ~PictureFileFactsCache() override;

  // Known facts of the file as it is now; none while they are being learnt, which this starts.
  std::optional<PictureFileFacts> facts(const QString& filePathName);

  // The work itself, on the calling thread.
  static PictureFileFacts learn(const QString& filePathName);

 signals:
  void learnt(const QString& filePathName);

 private:
  struct Known {
    qint64 size = -1;
    QDateTime modified;
    PictureFileFacts facts;
  };
  void startLearning(const QString& filePathName, qint64 size, const QDateTime& modified);

  QCache<QString, Known> m_known{MaxKeptFiles};
  QSet<QString> m_learning;
};

}  // namespace attachment_widget_impl
