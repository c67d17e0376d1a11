/*
 * Clicks on the three buttons go straight to the carousel's slots, and the carousel's signals come
 * back to adjustControls, which asks it afresh which neighbours the current page has. The bar
 * therefore stores no page index; its only state of its own is whether a forward arrow is wanted
 * at all. The title follows the carousel's window title through a signal as well.
 */
#include "widgets/carousel_widget/CarouselWidgetTitleBar.h"

#include <QHBoxLayout>
#include <QPainter>

#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mlabel/MLabel.h"

namespace {

MButton* makeTitleBarButton(const SvgIcon& icon, QWidget* parent) {
  auto* button = new MButton(icon, parent);
  button->setStyle(MButtonStyleTitleBar::global());
  return button;
}

}  // namespace

CarouselWidgetTitleBar::CarouselWidgetTitleBar(CarouselWidget* carousel)
    : QWidget(carousel),
      m_carousel(carousel),
      m_backButton(makeTitleBarButton(Glyphs::arrowLeft(), this)),
      m_titleLabel(new MLabel(this)),
      m_forwardButton(makeTitleBarButton(Glyphs::arrowRight(), this)),
      m_closeButton(makeTitleBarButton(Glyphs::windowClose(), this)) {
  FontUtil::stepFontSize(2, m_titleLabel);
  m_titleLabel->setTextElidingEnabled(true);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(m_backButton, 0, Qt::AlignVCenter);
  layout->addSpacing(DpiInfo(this).dipToLogicalX(6));
  // The title alone stretches, so it takes the spare width, also that of a hidden arrow, and keeps
  // the buttons after it at the right end.
  layout->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
  layout->addWidget(m_forwardButton, 0, Qt::AlignVCenter);
  layout->addWidget(m_closeButton, 0, Qt::AlignVCenter);
  // The carousel keeps the bar's height as it finds it, so the bar starts at the height it needs.
  resize(width(), sizeHint().height());

  connect(carousel, &QWidget::windowTitleChanged, m_titleLabel, &MLabel::setText);
  connect(m_backButton, &QAbstractButton::clicked, carousel, &CarouselWidget::slideBackward);
  connect(m_forwardButton, &QAbstractButton::clicked, carousel, &CarouselWidget::slideForward);
  connect(m_closeButton, &QAbstractButton::clicked, carousel, &QWidget::close);
  // Insertion and removal matter as well as a change of page: a second page added behind the first
  // gives it a next page while the current index stays 0, and currentChanged stays silent.
  for (auto signal : {&CarouselWidget::currentChanged, &CarouselWidget::widgetInserted,
                      &CarouselWidget::widgetRemoved}) {
    connect(carousel, signal, this, &CarouselWidgetTitleBar::adjustControls);
  }
}

CarouselWidgetTitleBar::~CarouselWidgetTitleBar() = default;

// Records a wish, not a state: with true the arrow still stays hidden on the last page.
void CarouselWidgetTitleBar::setSlideForwardButtonVisible(bool visible) {
  if (visible == m_isSlideForwardButtonWanted) return;
  m_isSlideForwardButtonWanted = visible;
  adjustControls();
}

void CarouselWidgetTitleBar::adjustControls() {
  m_backButton->setVisible(m_carousel->previousWidget() != nullptr);
  m_forwardButton->setVisible(m_isSlideForwardButtonWanted && m_carousel->nextWidget() != nullptr);
}

void CarouselWidgetTitleBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette::ColorRole fillRole = MPalette::instance(this)->isDark() ? QPalette::Window : QPalette::Base;
  painter.fillRect(rect(), palette().color(fillRole));
  // One device pixel in logical units: at a ratio of 2 the pen is 0.5 wide, and in a bar 40 high
  // the line lies at 39.5.
  const double w = 1.0 / devicePixelRatioF();
  const double h = height();
  painter.setPen(QPen(palette().color(QPalette::Dark), w));
  painter.drawLine(QPointF(0, h - w), QPointF(width() - w, h - w));
}
