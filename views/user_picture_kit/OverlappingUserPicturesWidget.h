#pragma once
// A row of small round pictures of several users that squeezes together and overlaps as the
// widget narrows, ending with "+N" for the users left out when not all fit. GUI thread only.
#include <QWidget>

#include "core/prime/FlatSet.h"

class ViewContext;

class OverlappingUserPicturesWidget : public QWidget {
  Q_OBJECT

 public:
  OverlappingUserPicturesWidget(ViewContext* viewContext, QWidget* parent);

  const FlatSet<qint64>& userIds() const { return m_userIds; }
  void setUserIds(const FlatSet<qint64>& userIds);
  int userPictureSizeInDip() const { return m_userPictureSizeInDip; }
  void setUserPictureSizeInDip(int size);

  QSize sizeHint() const override;

  // What a paint draws at the current size: the images in order and the left edge of each.
  struct Layout {
    QList<QImage> images;
    QList<double> positions;
  };
  Layout currentLayout() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void onUserPictureChanged(qint64 userId);

  ViewContext* m_viewContext;
  FlatSet<qint64> m_userIds;
  int m_userPictureSizeInDip = 20;
};
