/*
 * Declares three QWidget subclasses that offer the user's choice as signals and leave acting on it
 * to whoever connects to them. Two override painting and mouse handling and offer clicked(); the
 * third is composed of child controls and offers dateSelected(). Accessors hand out the inner
 * timers, animations and controls, so an owner can drive or observe them directly.
 */
#pragma once
// The small widgets that float over a history pane: the date of the messages at the top, shown
// while the user scrolls; the calendar that jumps to a day; the button that brings the view back
// to the newest messages.
#include <QDate>
#include <QPoint>
#include <QWidget>

// Declared by name only, since this header just passes pointers. Code that calls through one of
// the accessors below must include that class's own header.
class GreenTimer;
class MButton;
class QCalendarWidget;
class QLabel;
class QPropertyAnimation;
class QVariantAnimation;

namespace text_message_pane_impl {

class TextMessageStackView;

class FloatingDateWidget : public QWidget {
  Q_OBJECT

 public:
  FloatingDateWidget(TextMessageStackView* stackView, QWidget* parent);

  const QDate& date() const { return m_date; }
  QSize sizeHint() const override;
  void updateDate();
  GreenTimer* fadeOutTimer() const { return m_fadeOutTimer; }
  QVariantAnimation* animation() const { return m_animation; }

 signals:
  void clicked();

 public slots:
  void setDate(const QDate& date);
  void popup();
  void fadeAway();
  void onAnimationFinished();
  void onVerticalOffsetChanged(int offset);

 protected:
  // QWidget::event() is what dispatches to the mouse and paint handlers below, so an override has
  // to pass on what it does not handle itself or those handlers stop being called.
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString dateText() const;

  TextMessageStackView* m_stackView;
  QDate m_date;
  // This pointer and the next have no initializer here, so the constructor must set both before an
  // accessor or slot reads them.
  GreenTimer* m_fadeOutTimer;
  QVariantAnimation* m_animation;
  QPoint m_pressPos;
  int m_lastOffset = 0;
  bool m_lastOffsetWasMax = true;
};

class DatePickerWidget : public QWidget {
  Q_OBJECT

 public:
  DatePickerWidget(const QDate& date, QWidget* parent);

  QCalendarWidget* calendar() const { return m_calendar; }
  QLabel* monthLabel() const { return m_monthLabel; }
  MButton* previousMonthButton() const { return m_previousMonthButton; }
  MButton* nextMonthButton() const { return m_nextMonthButton; }
  MButton* beginningButton() const { return m_beginningButton; }
  MButton* endButton() const { return m_endButton; }
  MButton* closeButton() const { return m_closeButton; }

 signals:
  void dateSelected(const QDate& date);

 public slots:
  void onGoToTheBeginningBtnClicked();
  void onGoToTheEndBtnClicked();
  void onDateSelected(const QDate& date);
  void updateCurrentMonth();

 private:
  void createControls();
  void layoutControls();
  void connectControls();

  QDate m_date;
  // The control pointers start null, so the accessors return null until the controls have been
  // created.
  MButton* m_previousMonthButton = nullptr;
  MButton* m_nextMonthButton = nullptr;
  QLabel* m_monthLabel = nullptr;
  QCalendarWidget* m_calendar = nullptr;
  MButton* m_beginningButton = nullptr;
  MButton* m_endButton = nullptr;
  MButton* m_closeButton = nullptr;
};

class ScrollDownPopupButton : public QWidget {
  Q_OBJECT

 public:
  // Unscoped with fixed values that run in order from fully hidden to fully shown, the two
  // transitions lying between.
  enum AnimationState { Hidden = 0, Hiding = 1, Showing = 2, Shown = 3 };

  explicit ScrollDownPopupButton(QWidget* parent);
  ~ScrollDownPopupButton() override;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  void setAnimationRange(const QPoint& hiddenPosition, const QPoint& shownPosition);
  void animateShow();
  void animateHide();
  double animationProgress() const;
  AnimationState animationState() const { return m_state; }
  QPropertyAnimation* animation() const { return m_animation; }

 signals:
  void clicked();

 private slots:
  void onAnimationFinished();

 protected:
  bool event(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // Without mouse tracking, Qt sends a widget move events only while a button is held down.
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPropertyAnimation* m_animation;
  AnimationState m_state = Hidden;
  bool m_hovered = false;
  bool m_pressed = false;
  QPoint m_pressPos;
};

}  // namespace text_message_pane_impl
