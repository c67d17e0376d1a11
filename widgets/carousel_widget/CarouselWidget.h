#pragma once
// Shows one page at a time, like a stack, and slides between pages: forward brings the next page
// in from the right, back the previous one from the left. Before each slide the user asks for,
// listeners may refuse to leave the current page through leaveCurrentEvent (unsaved changes).
// The pages and the title bar are children of the carousel. A new current page takes the
// keyboard, unless the carousel lies in a hidden page of its window.
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class CarouselWidget : public QWidget {
  Q_OBJECT

 public:
  explicit CarouselWidget(QWidget* parent = nullptr);
  ~CarouselWidget() override;

  // Appends a page; the first page becomes current, later ones stay hidden until they are.
  void addWidget(QWidget* widget);
  // The page is hidden and leaves the row; it stays a child of the carousel.
  void removeWidget(QWidget* widget);
  // Slides to the page without asking listeners.
  void setCurrentWidget(QWidget* widget);
  // The caller makes the title bar a child of the carousel; null removes the current one.
  void setTitleBar(QWidget* titleBar);
  QWidget* titleBar() const { return m_titleBar; }

  const QList<QWidget*>& widgets() const { return m_widgets; }
  int count() const { return int(m_widgets.size()); }
  int currentIndex() const { return m_currentIndex; }
  QWidget* currentWidget() const { return widgetAt(m_currentIndex); }
  QWidget* widgetAt(int index) const;
  int indexOf(QWidget* widget) const;
  // Null on the first page.
  QWidget* previousWidget() const;
  // Null on the last page; the first page when none is current.
  QWidget* nextWidget() const;
  // The area of the pages, below the title bar.
  QRect widgetGeometry() const;

  QSize minimumSizeHint() const override;

 public slots:
  void slideForward();
  void slideBackward();

 signals:
  // A listener sets *allow to false to keep the current page.
  void leaveCurrentEvent(bool* allow);
  void currentChanged(int index);
  void widgetInserted(int index);
  void widgetRemoved(int index);

 protected:
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void onWidgetDestroyed(QObject* widget);

 private:
  bool mayLeaveCurrent();
  void slideTo(QWidget* widget);
  void ensureConsistency();
  void takeOut(int index);
  void focusCurrentWidget();
  void onCurrentChanged();

  QPointer<QWidget> m_titleBar;
  QList<QWidget*> m_widgets;
  int m_currentIndex = -1;
};

// Posted (never sent) to the carousel when a slide starts and ends, for whatever watches its
// events. A page is null when it no longer exists as the event is made.
class CarouselWidgetAnimationStartedEvent : public QEvent {
 public:
  static constexpr int EventType = 1001;

  CarouselWidgetAnimationStartedEvent(QWidget* pageLeft, QWidget* pageEntered);

  QWidget* pageLeft() const { return m_pageLeft; }
  QWidget* pageEntered() const { return m_pageEntered; }

 private:
  QWidget* m_pageLeft;
  QWidget* m_pageEntered;
};

class CarouselWidgetAnimationFinishedEvent : public QEvent {
 public:
  static constexpr int EventType = 1002;

  CarouselWidgetAnimationFinishedEvent(QWidget* pageLeft, QWidget* pageEntered);

  QWidget* pageLeft() const { return m_pageLeft; }
  QWidget* pageEntered() const { return m_pageEntered; }

 private:
  QWidget* m_pageLeft;
  QWidget* m_pageEntered;
};
