#pragma once
// One round of filter previews of the crop area, computed on the editor's worker thread. A
// stopped task returns at the next filter and hands over nothing.
#include <QImage>
#include <QMap>
#include <QObject>
#include <QRect>
#include <QSize>

#include <atomic>

#include "views/user_picture_editor/impl/model/FilterId.h"

namespace user_picture_editor_impl {

class FiltersTask : public QObject {
  Q_OBJECT

 public:
  FiltersTask(const QImage& source, const QSize& previewSize, const QRect& cropArea, int rotateDegree, int zoom);

  // From any thread; does not wait.
  void stopTask() { m_stopped.store(true); }
  bool isStopped() const { return m_stopped.load(); }

 public slots:
  void doTask();

 signals:
  void taskFinished(QMap<user_picture_editor_impl::FilterId::Value, QImage> previews);

 private:
  const QImage m_source;
  const QSize m_previewSize;
  const QRect m_cropArea;
  const int m_rotateDegree;
  const int m_zoom;
  QImage m_workImage;
  QMap<FilterId::Value, QImage> m_result;
  std::atomic<bool> m_stopped{false};
};

}  // namespace user_picture_editor_impl
