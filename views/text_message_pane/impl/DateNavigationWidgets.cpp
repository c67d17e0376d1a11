/*
 * Three small widgets for moving through a long history: a date that floats over the stack while
 * it scrolls, a calendar window for choosing a day and a round button that slides in and out. The
 * floating date listens to the stack view, finds the day at the current offset and runs a cycle of
 * fading in, waiting and fading out. The picker reports its choice by a signal and closes itself.
 * The button is driven from outside through animateShow() and animateHide(), between two points
 * that setAnimationRange() has to set first. Both clickable widgets count a click only when press
 * and release round to the same pixel.
 */
#include "views/text_message_pane/impl/DateNavigationWidgets.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

#include "core/time/GreenTimer.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/HslFilter.h"
#include "look/MPalette.h"
#include "look/SvgIcon.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "view_util/ViewContext.h"
#include "views/text_message_pane/impl/TextMessagePaneImpl.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"
#include "views/text_message_pane/impl/Texts.h"
#include "widgets/mbutton/MButton.h"

namespace text_message_pane_impl {

namespace date_navigation_widgets {

QPoint roundedPos(const QPointF& point) {
  return QPoint(int(std::lround(point.x())), int(std::lround(point.y())));
}

}  // namespace date_navigation_widgets

// --- Floating date ---

FloatingDateWidget::FloatingDateWidget(TextMessageStackView* stackView, QWidget* parent)
    : QWidget(parent),
      m_stackView(stackView),
      m_fadeOutTimer(new GreenTimer(this)),
      m_animation(new QVariantAnimation(this)) {
  // The time the date stays at full strength. Left alone, one scroll step shows it for 200 ms of
  // fading in, 1200 ms of waiting and 200 ms of fading out, 1600 ms in all.
  m_fadeOutTimer->setInterval(1200);
  m_fadeOutTimer->setSingleShot(true);
  m_animation->setDuration(200);
  m_animation->setEasingCurve(QEasingCurve::Linear);
  // The animated value is the opacity used in paintEvent(). One animation serves both ways,
  // forward to appear and backward to vanish; 0.7 lets the messages shine through.
  m_animation->setStartValue(0.0);
  m_animation->setEndValue(0.7);
  connect(m_fadeOutTimer, &GreenTimer::timeout, this, &FloatingDateWidget::fadeAway);
  connect(m_animation, &QVariantAnimation::valueChanged, this, [this] { update(); });
  connect(m_animation, &QVariantAnimation::finished, this, &FloatingDateWidget::onAnimationFinished);
  connect(stackView, &PileWidget::verticalOffsetChanged, this, &FloatingDateWidget::onVerticalOffsetChanged);
  // Changes of the items may put another day at the offset, so the text is renewed, but they do
  // not make the date pop up.
  connect(stackView, &TextMessageStackView::itemsInserted, this, [this] { updateDate(); });
  connect(stackView, &TextMessageStackView::itemRemoved, this, [this] { updateDate(); });
  connect(stackView, &TextMessageStackView::itemsResetted, this, [this] { updateDate(); });
  // The starting point for onVerticalOffsetChanged(), which compares each offset with the one
  // before.
  m_lastOffset = stackView->verticalOffset();
  m_lastOffsetWasMax = m_lastOffset == stackView->maxVerticalOffset();
  setCursor(Qt::PointingHandCursor);
  hide();
}

QString FloatingDateWidget::dateText() const { return QLocale().toString(m_date, QLocale::LongFormat); }

// The text is drawn centred, so the padding is shared by both sides: 20 dip of width leave 10 on
// the left and 10 on the right.
QSize FloatingDateWidget::sizeHint() const {
  const QFontMetrics metrics(font());
  const QSize padding = DpiInfo(this).dipToLogical(QSize(20, 12));
  return QSize(metrics.boundingRect(dateText()).width() + padding.width(), metrics.height() + padding.height());
}

void FloatingDateWidget::setDate(const QDate& date) {
  if (date == m_date) return;
  m_date = date;
  update();
}

// Takes the day from whatever item lies at the view's offset, a message or a date bar. Without an
// item there the old date stays; with an item that yields no day the date becomes invalid, and
// popup() then hides the widget.
void FloatingDateWidget::updateDate() {
  const int index = m_stackView->itemIndexAtOffset(m_stackView->offset());
  if (index < 0) return;
  QDate date;
  PileWidgetItem* item = m_stackView->itemAt(index);
  if (auto* message = dynamic_cast<TextMessageWidgetStackViewItem*>(item)) {
    const TextMessage found = m_stackView->textMessage(message->textMessageId());
    // The conversion gives local time, so the day is the user's local one and not the UTC day.
    if (!found.isNull()) date = QDateTime::fromMSecsSinceEpoch(found.createdUtcMillis()).date();
  } else if (auto* bar = dynamic_cast<DateBarStackViewItem*>(item)) {
    date = bar->date();
  }
  if (date == m_date) return;
  m_date = date;
  update();
  // The new text may be wider or narrower, which changes sizeHint().
  updateGeometry();
}

// Safe to call on each scroll step: the waiting time is stopped first and starts anew once the
// date is fully visible, so it stays up while scrolling goes on.
void FloatingDateWidget::popup() {
  m_fadeOutTimer->stop();
  if (!m_date.isValid()) updateDate();
  if (!m_date.isValid()) {
    hide();
    return;
  }
  show();
  // A fade-out under way turns round where it is: at opacity 0.35 it climbs back to 0.7 without
  // dropping to 0 first.
  m_animation->setDirection(QAbstractAnimation::Forward);
  if (m_animation->state() == QAbstractAnimation::Running) return;
  // Already at full strength there is nothing to animate, so no finished signal would come to
  // start the timer; it is started here.
  if (m_animation->currentValue() == m_animation->endValue())
    m_fadeOutTimer->start();
  else
    m_animation->start();
}

// Turns a running fade-in round, or starts the way back from full strength. At opacity 0 there is
// nothing to fade.
void FloatingDateWidget::fadeAway() {
  m_fadeOutTimer->stop();
  m_animation->setDirection(QAbstractAnimation::Backward);
  if (m_animation->state() == QAbstractAnimation::Running) return;
  if (m_animation->currentValue() == m_animation->startValue()) return;
  m_animation->start();
}

void FloatingDateWidget::onAnimationFinished() {
  // The value reached tells which way the animation ran: at 0.7 the wait begins, at 0 the widget
  // is hidden.
  if (m_animation->currentValue() == m_animation->endValue()) {
    m_fadeOutTimer->start();
  } else {
    m_fadeOutTimer->stop();
    hide();
  }
}

void FloatingDateWidget::onVerticalOffsetChanged(int offset) {
  const bool atMax = offset == m_stackView->maxVerticalOffset();
  const bool wasMax = m_lastOffsetWasMax;
  const int lastOffset = m_lastOffset;
  // Stored before the early returns, so that an ignored change still becomes the base for the next
  // comparison. If offset and maximum both go from 500 to 540, nothing pops up; scrolling on from
  // 540 to 480 then does.
  m_lastOffset = offset;
  m_lastOffsetWasMax = atMax;
  // Growth while pinned to the bottom is no scrolling by the user.
  if (wasMax && atMax) return;
  if (offset == lastOffset) return;
  updateDate();
  if (m_date.isValid()) popup();
}

bool FloatingDateWidget::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::Enter:
      // The date does not vanish under the pointer: the wait stops here and begins again on Leave.
      m_fadeOutTimer->stop();
      break;
    case QEvent::Leave:
      // While the animation runs, its end decides between waiting and hiding, so a timer started
      // here would be too early.
      if (m_animation->state() != QAbstractAnimation::Running && !m_fadeOutTimer->isActive()) m_fadeOutTimer->start();
      break;
    case QEvent::Hide:
      // Puts the cycle back to its start, however the widget came to be hidden. If the value
      // stayed at 0.7 after a click, the next popup() would skip the fade-in.
      m_fadeOutTimer->stop();
      m_animation->stop();
      m_animation->setCurrentTime(0);
      break;
    case QEvent::FontChange:
      updateGeometry();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

void FloatingDateWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_pressPos = date_navigation_widgets::roundedPos(event->position());
}

// Moving by one pixel between press and release makes it no click. Hiding comes before the signal,
// so the receiver finds the date already gone and its fade reset.
void FloatingDateWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (date_navigation_widgets::roundedPos(event->position()) != m_pressPos) return;
  hide();
  emit clicked();
}

void FloatingDateWidget::paintEvent(QPaintEvent*) {
  // Shown before its fade-in has begun it is fully transparent: laying out its text would be all
  // that painting did.
  const double opacity = m_animation->currentValue().toDouble();
  if (opacity <= 0) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setOpacity(opacity);
  const MPalette* palette = MPalette::instance(this);
  QColor background(128, 128, 128);
  QColor text(Qt::white);
  if (palette->isDark()) {
    background = palette->qpalette().color(QPalette::Window);
    text = palette->qpalette().color(QPalette::WindowText);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(background);
  // Half the height as radius turns both ends into half circles.
  const double radius = height() / 2.0;
  painter.drawRoundedRect(QRectF(0, 0, width() - 1, height() - 1), radius, radius);
  painter.setPen(text);
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, dateText());
}

// --- Date picker ---

DatePickerWidget::DatePickerWidget(const QDate& date, QWidget* parent) : QWidget(parent), m_date(date) {
  setWindowTitle(texts::jumpToDate());
  // The picker is deleted after it closes, so whoever opened it must not rely on a plain pointer
  // to it afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setAutoFillBackground(true);
  // The controls have to exist before the other steps use them. Signals are connected last, so the
  // calendar's changes during setup reach no slot and the month label needs its own first update.
  createControls();
  updateCurrentMonth();
  layoutControls();
  connectControls();
}

void DatePickerWidget::createControls() {
  m_previousMonthButton = new MButton(Glyphs::arrowLeft(), this);
  m_nextMonthButton = new MButton(Glyphs::arrowRight(), this);
  m_monthLabel = new QLabel(this);
  m_monthLabel->setAlignment(Qt::AlignCenter);
  m_calendar = new QCalendarWidget(this);
  // Later days cannot be chosen, and a later m_date is brought back to today.
  m_calendar->setMaximumDate(QDate::currentDate());
  m_calendar->setSelectedDate(m_date);
  m_calendar->setDateEditEnabled(false);
  // The two arrow buttons and the month label take the place of the calendar's own bar.
  m_calendar->setNavigationBarVisible(false);
  m_calendar->setSelectionMode(QCalendarWidget::SingleSelection);
  m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  m_beginningButton = new MButton(texts::beginning(), this);
  m_endButton = new MButton(texts::end(), this);
  m_closeButton = new MButton(texts::close(), this);
  m_closeButton->setDefault(true);
  // TabFocus lets the keyboard reach the controls, while a click on one of the buttons does not
  // take the focus.
  for (QWidget* control : std::initializer_list<QWidget*>{m_previousMonthButton, m_nextMonthButton, m_monthLabel,
                                                          m_calendar, m_beginningButton, m_endButton, m_closeButton})
    control->setFocusPolicy(Qt::TabFocus);
}

// The stretch factors give spare width to the month label, which keeps the arrows at the edges,
// and spare height to the calendar.
void DatePickerWidget::layoutControls() {
  auto* header = new QHBoxLayout();
  header->setContentsMargins(10, 10, 10, 5);
  header->addWidget(m_previousMonthButton);
  header->addWidget(m_monthLabel, 1);
  header->addWidget(m_nextMonthButton);
  auto* footer = new QHBoxLayout();
  footer->setContentsMargins(10, 5, 10, 10);
  footer->addWidget(m_beginningButton);
  footer->addWidget(m_endButton);
  footer->addStretch();
  footer->addWidget(m_closeButton);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->addLayout(header);
  column->addWidget(m_calendar, 1);
  column->addLayout(footer);
}

void DatePickerWidget::connectControls() {
  // The arrows turn the calendar's page without changing the selected day. The label follows
  // through currentPageChanged, whatever turned the page.
  connect(m_previousMonthButton, &QAbstractButton::clicked, m_calendar, &QCalendarWidget::showPreviousMonth);
  connect(m_nextMonthButton, &QAbstractButton::clicked, m_calendar, &QCalendarWidget::showNextMonth);
  connect(m_calendar, &QCalendarWidget::clicked, this, &DatePickerWidget::onDateSelected);
  connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &DatePickerWidget::updateCurrentMonth);
  connect(m_beginningButton, &QAbstractButton::clicked, this, &DatePickerWidget::onGoToTheBeginningBtnClicked);
  connect(m_endButton, &QAbstractButton::clicked, this, &DatePickerWidget::onGoToTheEndBtnClicked);
  connect(m_closeButton, &QAbstractButton::clicked, this, &QWidget::close);
}

void DatePickerWidget::updateCurrentMonth() {
  // Day 1 exists in each month, so the date is valid. It is built and formatted in the calendar
  // system of the widget, which keeps the label in step with the page.
  const QDate first(m_calendar->yearShown(), m_calendar->monthShown(), 1, m_calendar->calendar());
  m_monthLabel->setText(QLocale().toString(first, QStringLiteral("MMMM yyyy"), m_calendar->calendar()));
}

void DatePickerWidget::onDateSelected(const QDate& date) {
  emit dateSelected(date);
  close();
}

void DatePickerWidget::onGoToTheBeginningBtnClicked() {
  // The local day of time zero: 1 January 1970, or 31 December 1969 where local time was behind
  // UTC. Messages with a positive timestamp do not lie before it.
  emit dateSelected(QDateTime::fromMSecsSinceEpoch(0).date());
  close();
}

void DatePickerWidget::onGoToTheEndBtnClicked() {
  // Tomorrow, so that the messages of today lie before it too: on 14 May it sends 15 May.
  emit dateSelected(QDate::currentDate().addDays(1));
  close();
}

// --- Scroll-down button ---

ScrollDownPopupButton::ScrollDownPopupButton(QWidget* parent)
    : QWidget(parent), m_animation(new QPropertyAnimation(this, "pos", this)) {
  m_animation->setDuration(250);
  // A click leaves the keyboard focus where it was.
  setFocusPolicy(Qt::NoFocus);
  // Hovering is detected in mouseMoveEvent(), which without tracking would be called only while a
  // mouse button is held.
  setAttribute(Qt::WA_MouseTracking);
  connect(m_animation, &QAbstractAnimation::finished, this, &ScrollDownPopupButton::onAnimationFinished);
  hide();
}

ScrollDownPopupButton::~ScrollDownPopupButton() {
  // The animation is a child and is stopped only after this destructor, when it may still announce
  // that it finished.
  disconnect(m_animation, nullptr, this, nullptr);
}

QSize ScrollDownPopupButton::sizeHint() const {
  // One more logical pixel of height makes room for the edge that paintEvent() draws below the
  // circle.
  const int width = DpiInfo(this).dipToLogicalX(42);
  return QSize(width, width + 1);
}

QSize ScrollDownPopupButton::minimumSizeHint() const { return sizeHint(); }

// An unchanged range returns early. Otherwise a slide under way goes on between the new points,
// while a button at rest in view has no animation to carry it and is moved at once.
void ScrollDownPopupButton::setAnimationRange(const QPoint& hiddenPosition, const QPoint& shownPosition) {
  if (m_animation->startValue() == QVariant(hiddenPosition) && m_animation->endValue() == QVariant(shownPosition))
    return;
  m_animation->setStartValue(hiddenPosition);
  m_animation->setEndValue(shownPosition);
  if (m_state == Shown) move(shownPosition);
}

// Calling it again while the button is coming or has come changes nothing. During a slide out, the
// same animation turns round instead of starting from the hidden point.
void ScrollDownPopupButton::animateShow() {
  if (m_state == Showing || m_state == Shown) return;
  show();
  raise();
  m_state = Showing;
  m_animation->setEasingCurve(QEasingCurve::OutCubic);
  m_animation->setDirection(QAbstractAnimation::Forward);
  if (m_animation->state() != QAbstractAnimation::Running) m_animation->start();
}

void ScrollDownPopupButton::animateHide() {
  if (m_state == Hidden || m_state == Hiding) return;
  m_state = Hiding;
  // Run backward, InCubic mirrors the OutCubic of the way in: a quick start and a slow end. After
  // 125 of the 250 ms either slide has covered 7/8 of its way.
  m_animation->setEasingCurve(QEasingCurve::InCubic);
  m_animation->setDirection(QAbstractAnimation::Backward);
  if (m_animation->state() != QAbstractAnimation::Running) m_animation->start();
  // The hover and pressed colours belong to the Shown state, which has just ended.
  update();
}

// The state tells which slide has ended. The widget is hidden only here, after the slide out, so
// the movement stays visible to its end.
void ScrollDownPopupButton::onAnimationFinished() {
  if (m_state == Showing) {
    m_state = Shown;
    update();
  } else if (m_state == Hiding) {
    m_state = Hidden;
    hide();
  }
}

// The share of the way from hidden to shown, by height alone: from 600 to 550, a position of 575
// gives 0.5. Equal heights count as 1, which also avoids a division by zero.
double ScrollDownPopupButton::animationProgress() const {
  const int startY = m_animation->startValue().toPoint().y();
  const int endY = m_animation->endValue().toPoint().y();
  if (startY == endY) return 1;
  return double(m_animation->currentValue().toPoint().y() - startY) / double(endY - startY);
}

bool ScrollDownPopupButton::event(QEvent* event) {
  if (event->type() == QEvent::Leave && m_hovered) {
    m_hovered = false;
    update();
  }
  return QWidget::event(event);
}

void ScrollDownPopupButton::mouseMoveEvent(QMouseEvent* event) {
  // Mouse moves that Qt makes from touches are ignored, since a finger does not hover.
  if (event->source() == Qt::MouseEventSynthesizedByQt || m_hovered) return;
  m_hovered = true;
  update();
}

void ScrollDownPopupButton::mousePressEvent(QMouseEvent* event) {
  // A button still sliding takes no press, and without a press mouseReleaseEvent() does nothing.
  if (event->button() != Qt::LeftButton || m_state != Shown) return;
  m_pressPos = date_navigation_widgets::roundedPos(event->position());
  m_pressed = true;
  update();
}

void ScrollDownPopupButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !m_pressed) return;
  // The pressed look ends even when the pointer has moved and no click follows.
  m_pressed = false;
  update();
  if (date_navigation_widgets::roundedPos(event->position()) == m_pressPos) emit clicked();
}

void ScrollDownPopupButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const MPalette* palette = MPalette::instance(this);
  const DpiInfo dpi(this);
  const double ratio = devicePixelRatioF();
  // One device pixel in logical units. At a ratio of 2 it is 0.5: a width of 42 gives a circle of
  // 41 inside the edge shape, which shows by one device pixel at the sides and two at the bottom.
  const double r = 1.0 / ratio;
  const double w = width();
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette->edge());
  painter.drawRoundedRect(QRectF(0, 0, w, w + r), w * 0.5, w * 0.5);
  const bool shown = m_state == Shown;
  const QColor base = palette->isDark() ? palette->bg(3) : palette->bg(0);
  painter.setBrush(palette->highlightClickable(base, true, shown && m_hovered, shown && m_pressed));
  const QRectF circle(r, r, w - 2 * r, w - 2 * r);
  painter.drawEllipse(circle);
  const int inset = dpi.dipToLogicalX(9);
  const QSizeF glyphSize(circle.width() - 2 * inset, circle.height() - 2 * inset);
  // A very small button has no room for the arrow and shows just its circle.
  if (glyphSize.isEmpty()) return;
  // The arrow is rendered in device pixels and then given the ratio, so it is drawn at its logical
  // size and stays sharp: 23 logical pixels at a ratio of 2 make an image 46 wide.
  const QSize pixels(int(std::lround(glyphSize.width() * ratio)), int(std::lround(glyphSize.height() * ratio)));
  QImage image = Glyphs::arrowDown().toImage(pixels, Qt::IgnoreAspectRatio);
  const QColor color = shown && m_hovered ? palette->text(1) : palette->text(2);
  HslFilter(0, 0, 0, color).apply(&image);
  image.setDevicePixelRatio(ratio);
  painter.drawImage(QPointF(r + inset, r + inset), image);
}

}  // namespace text_message_pane_impl

#include "views/text_message_pane/impl/moc_DateNavigationWidgets.cpp"
