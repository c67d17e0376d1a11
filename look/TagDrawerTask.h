#pragma once
// Renders a tag on the global thread pool; done() is emitted on the pool thread, so receivers on
// the GUI thread get it queued. Made without a parent; the pool deletes it after run().
#include <QImage>
#include <QObject>
#include <QRunnable>
#include <QVariant>

#include "look/TagDrawer.h"

class TagDrawerTask : public QObject, public QRunnable {
  Q_OBJECT

 public:
  TagDrawerTask(const TagDrawer& drawer, const QVariant& tagInfo);

  void run() override;

 signals:
  void done(QImage image, QVariant tagInfo);

 private:
  TagDrawer m_drawer;
  QVariant m_tagInfo;
};
