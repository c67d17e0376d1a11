#pragma once
// The bar above a carousel's pages: a back arrow, the carousel's window title, a forward arrow
// and a close button. An arrow shows only where there is a page to go to.
#include <QWidget>

class CarouselWidget;
class MButton;
class MLabel;

class CarouselWidgetTitleBar : public QWidget {
 public:
  explicit CarouselWidgetTitleBar(CarouselWidget* carousel);
  ~CarouselWidgetTitleBar() override;

  bool isSlideForwardButtonVisible() const { return m_isSlideForwardButtonWanted; }
  void setSlideForwardButtonVisible(bool visible);
  void adjustControls();

  MButton* backButton() const { return m_backButton; }
  MButton* forwardButton() const { return m_forwardButton; }
  MButton* closeButton() const { return m_closeButton; }
  MLabel* titleLabel() const { return m_titleLabel; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CarouselWidget* m_carousel;
  MButton* m_backButton;
  MLabel* m_titleLabel;
  MButton* m_forwardButton;
  MButton* m_closeButton;
  bool m_isSlideForwardButtonWanted = true;
};
