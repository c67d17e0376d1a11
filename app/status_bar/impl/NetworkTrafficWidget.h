#pragma once
// The traffic graph of a profile's connection: redrawn off the GUI thread on every statistics
// update, and at once on the GUI thread when its size changes.
#include <QImage>
#include <QWidget>

class ViewContext;

namespace status_bar_impl {

class NetworkTrafficWidget : public QWidget {
  Q_OBJECT

 public:
  NetworkTrafficWidget(ViewContext* viewContext, QWidget* parent);

  // The large graph of the profile in a tool window of its own, one per profile.
  static void popup(ViewContext* viewContext);

  const QImage& graphImage() const { return m_image; }
  QSize sizeHint() const override;

 public slots:
  void onNetworkTrafficStatsChanged();
  void onDrawNetworkTrafficGraphTaskDone(const QImage& image);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QSize physicalSize() const;
  void applyImage(const QImage& image);

  ViewContext* m_viewContext;
  QImage m_image;
};

}  // namespace status_bar_impl
