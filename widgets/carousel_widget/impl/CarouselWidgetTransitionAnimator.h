#pragma once
// One slide between two pages: a widget over the carousel's page area that draws pictures of
// both pages at eased offsets for 30 ticks of 10 ms, then deletes itself.
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class CarouselWidget;
class QTimer;

namespace carousel_widget_impl {

class CarouselWidgetTransitionAnimator : public QWidget {
 public:
  static constexpr int TickCount = 30;
  static constexpr int TickIntervalMillis = 10;

  static void animateTransition(QWidget* from, QWidget* to, CarouselWidget* carousel);

  CarouselWidgetTransitionAnimator(QWidget* from, QWidget* to, CarouselWidget* carousel);
  ~CarouselWidgetTransitionAnimator() override;

  void startAndDeleteLater();

  // How far the pages have moved at a tick, over a page area of the given width.
  static int offsetAt(int tick, int width);

  int tickCount() const { return m_tickCount; }
  bool isForward() const { return m_isForward; }
  QTimer* tickTimer() const { return m_timer; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void onAnimationTimerTick();

  QPointer<QWidget> m_from;
  QPointer<QWidget> m_to;
  QPixmap m_fromPicture;
  QPixmap m_toPicture;
  CarouselWidget* m_carousel;
  QTimer* m_timer = nullptr;
  int m_tickCount = 0;
  // The offset the last frame was painted at; none before the first.
  int m_paintedOffset = -1;
  bool m_isForward;
};

}  // namespace carousel_widget_impl
