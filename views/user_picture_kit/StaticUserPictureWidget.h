#pragma once
// One user's plain round picture from the profile's picture cache, at the widget's size minus its
// margins; repaints when the cache has a new picture of the user. GUI thread only.
#include <QMargins>
#include <QWidget>

class ViewContext;

class StaticUserPictureWidget : public QWidget {
  Q_OBJECT

 public:
  StaticUserPictureWidget(qint64 userId, ViewContext* viewContext, QWidget* parent);

  qint64 userId() const { return m_userId; }
  const QMargins& imageMargins() const { return m_imageMargins; }
  // Logical pixels.
  void setImageMargins(const QMargins& margins);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  qint64 m_userId;
  ViewContext* m_viewContext;
  QMargins m_imageMargins;
};
