#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <limits>

#include "core/time/UtcClock.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "widgets/notification_area/NotificationManager.h"
#include "widgets/notification_area/impl/NotificationHandler.h"
#include "widgets/notification_area/impl/NotificationManagerImpl.h"
#include "widgets/notification_area/impl/NotificationStack.h"

namespace notification_area_test {

using notification_area_impl::NotificationManagerImpl;
using notification_area_impl::NotificationStack;

constexpr qint64 kForever = std::numeric_limits<qint64>::max();

// A pop-up as the notification player builds them: a frameless top-level box with a line of text.
class Popup : public QWidget {
 public:
  explicit Popup(const QString& text, const QSize& size = QSize(240, 56))
      : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_text(text) {
    setFixedSize(size);
    setAttribute(Qt::WA_TranslucentBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(box, QColor(0x2c, 0x2c, 0x2e));
    painter.setPen(QColor(0x54, 0xa9, 0xf3));
    painter.drawPath(box);
    painter.setPen(Qt::white);
    painter.drawText(rect().adjusted(12, 0, -12, 0), Qt::AlignVCenter | Qt::AlignLeft, m_text);
  }

 private:
  QString m_text;
};

void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class NotificationAreaTest : public testing::Test {
 protected:
  ~NotificationAreaTest() override {
    manager.deleteAllNotifications();
    flushDeletes();
  }

  NotificationStack* stack(Qt::Corner corner) { return manager.impl()->stack(corner); }

  // One 20 ms tick of every stack whose timer runs, as the timers would deliver it.
  void tick(int count = 1) {
    for (int i = 0; i < count; ++i) {
      for (Qt::Corner corner : {Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomLeftCorner, Qt::BottomRightCorner}) {
        QTimer* timer = stack(corner)->serviceTimer();
        if (timer->isActive()) QMetaObject::invokeMethod(timer, "timeout");
      }
      flushDeletes();
    }
  }

  QPointer<Popup> put(const QString& text, int corner, qint64 displayMillis = 5000,
                      const QSize& size = QSize(240, 56)) {
    auto* popup = new Popup(text, size);
    manager.putNotification(popup, displayMillis, corner);
    return popup;
  }

  static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

  // The primary screen's available area with the pop-ups where they are, at their opacity.
  static QImage desktopPicture(const QList<QPointer<Popup>>& popups) {
    const QRect desktop = area();
    QImage image(desktop.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xd1, 0xd1, 0xd6));
    QPainter painter(&image);
    for (const QPointer<Popup>& popup : popups) {
      if (!popup) continue;
      painter.setOpacity(popup->windowOpacity());
      painter.drawPixmap(popup->frameGeometry().topLeft() - desktop.topLeft(), popup->grab());
    }
    return image;
  }

  // The offscreen platform reports every opacity change as unsupported (Qt keeps the value).
  LogCapture quiet;
  ManualUtcClock clock;
  NotificationManager manager;
};

TEST_F(NotificationAreaTest, PopupsStackDownwardsFromTheTopRightCorner) {
  const QRect a = area();
  QList<QPointer<Popup>> popups;
  for (int i = 0; i < 3; ++i) popups << put(QString("Message %1").arg(i + 1), Qt::TopRightCorner, 5000, QSize(240, 50 + 10 * i));
  EXPECT_EQ(stack(Qt::TopRightCorner)->notificationWidgetCount(), 3);
  EXPECT_EQ(manager.impl()->notificationWidgetCount(), 3);
  int y = a.top();
  for (const QPointer<Popup>& popup : popups) {
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(popup->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_DOUBLE_EQ(popup->windowOpacity(), 1.0);
    EXPECT_EQ(popup->frameGeometry(), QRect(a.right() - popup->width(), y, popup->width(), popup->height()));
    y += popup->height();
  }
  QTimer* timer = stack(Qt::TopRightCorner)->serviceTimer();
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 20);
  EXPECT_FALSE(stack(Qt::TopLeftCorner)->serviceTimer()->isActive());
  // Touching pop-ups do not move.
  tick(3);
  EXPECT_EQ(popups.at(2)->frameGeometry().top(), a.top() + 50 + 60);
  writeScreenshot(desktopPicture(popups), QStringLiteral("top-right-stack"));
}

TEST_F(NotificationAreaTest, EachCornerStacksAwayFromItsCorner) {
  const QRect a = area();
  const QSize size(200, 40);
  struct Case {
    Qt::Corner corner;
    int x;
    int firstY;
    int secondY;
  };
  for (const Case& c : {Case{Qt::TopLeftCorner, a.left(), a.top(), a.top() + 40},
                        Case{Qt::TopRightCorner, a.right() - 200, a.top(), a.top() + 40},
                        Case{Qt::BottomLeftCorner, a.left(), a.bottom() - 40, a.bottom() - 80},
                        Case{Qt::BottomRightCorner, a.right() - 200, a.bottom() - 40, a.bottom() - 80}}) {
    QPointer<Popup> first = put("first", c.corner, 5000, size);
    QPointer<Popup> second = put("second", c.corner, 5000, size);
    EXPECT_EQ(first->frameGeometry().topLeft(), QPoint(c.x, c.firstY)) << c.corner;
    EXPECT_EQ(second->frameGeometry().topLeft(), QPoint(c.x, c.secondY)) << c.corner;
    EXPECT_EQ(stack(c.corner)->isTopAlignment(), c.corner == Qt::TopLeftCorner || c.corner == Qt::TopRightCorner);
    EXPECT_EQ(stack(c.corner)->isLeftAlignment(), c.x == a.left());
    manager.deleteAllNotifications();
  }
}

TEST_F(NotificationAreaTest, APopupFadesAndIsDeletedAfterItsDisplayTime) {
  QPointer<Popup> popup = put("Nudge", Qt::BottomRightCorner, 3000);
  QPointer<Popup> twin = put("Twin", Qt::BottomRightCorner, 3000);
  clock.advance(2999);
  tick();
  EXPECT_DOUBLE_EQ(popup->windowOpacity(), 1.0);
  EXPECT_FALSE(stack(Qt::BottomRightCorner)->handlers().first()->isFading());
  clock.advance(1);
  tick();
  EXPECT_TRUE(stack(Qt::BottomRightCorner)->handlers().first()->isFading());
  EXPECT_NEAR(popup->windowOpacity(), 0.94, 0.005);
  // 17 steps of 0.06 from full opacity.
  tick(15);
  ASSERT_FALSE(popup.isNull());
  EXPECT_GT(popup->windowOpacity(), 0.0);
  tick();
  EXPECT_TRUE(popup.isNull());
  EXPECT_TRUE(twin.isNull());
  // The handlers go at the next tick, the timer at the one after.
  EXPECT_EQ(manager.impl()->notificationWidgetCount(), 2);
  tick();
  EXPECT_EQ(manager.impl()->notificationWidgetCount(), 0);
  EXPECT_TRUE(stack(Qt::BottomRightCorner)->serviceTimer()->isActive());
  tick();
  EXPECT_FALSE(stack(Qt::BottomRightCorner)->serviceTimer()->isActive());
}

TEST_F(NotificationAreaTest, APopupShownUntilClosedStaysUntilFadedOrDeleted) {
  QPointer<Popup> sticky = put("Sticky", Qt::TopLeftCorner, kForever);
  QPointer<Popup> other = put("Other", Qt::TopLeftCorner, kForever);
  clock.advance(10LL * 365 * 24 * 3600 * 1000);
  tick(50);
  ASSERT_FALSE(sticky.isNull());
  EXPECT_DOUBLE_EQ(sticky->windowOpacity(), 1.0);

  // A widget the area does not hold changes nothing.
  Popup stranger("Stranger");
  manager.fadeNotification(&stranger);
  manager.fadeNotification(nullptr);
  tick(20);
  EXPECT_DOUBLE_EQ(sticky->windowOpacity(), 1.0);
  EXPECT_DOUBLE_EQ(other->windowOpacity(), 1.0);

  manager.fadeNotification(sticky);
  tick(17);
  EXPECT_TRUE(sticky.isNull());
  ASSERT_FALSE(other.isNull());
  EXPECT_DOUBLE_EQ(other->windowOpacity(), 1.0);
}

TEST_F(NotificationAreaTest, NoMoreThanEightPopupsAtATime) {
  QList<QPointer<Popup>> popups;
  for (int i = 0; i < 8; ++i) {
    EXPECT_FALSE(manager.isOverfull()) << i;
    popups << put(QString("Message %1").arg(i + 1), i % 4, 5000, QSize(200, 40));
  }
  EXPECT_TRUE(manager.isOverfull());
  QPointer<Popup> ninth = put("Ninth", Qt::TopLeftCorner);
  EXPECT_FALSE(ninth->isVisible());
  EXPECT_EQ(manager.impl()->notificationWidgetCount(), 8);
  flushDeletes();
  EXPECT_TRUE(ninth.isNull());

  // A pop-up closed from outside leaves room only once its handler has gone at the next tick.
  delete popups.at(5).data();
  EXPECT_TRUE(manager.isOverfull());
  tick();
  EXPECT_FALSE(manager.isOverfull());
  QPointer<Popup> tenth = put("Tenth", Qt::TopLeftCorner);
  EXPECT_TRUE(tenth->isVisible());
  EXPECT_TRUE(manager.isOverfull());
}

TEST_F(NotificationAreaTest, TheStackSlidesIntoTheGapOfAPopupThatWent) {
  const QRect a = area();
  QPointer<Popup> lowest = put("Lowest", Qt::BottomRightCorner, 5000, QSize(240, 56));
  QPointer<Popup> middle = put("Middle", Qt::BottomRightCorner, 5000, QSize(240, 45));
  QPointer<Popup> upper = put("Upper", Qt::BottomRightCorner, 5000, QSize(240, 56));
  // The pop-ups are placed one pixel above the area's last row and settle onto it at the first tick.
  tick();
  ASSERT_EQ(lowest->frameGeometry().bottom(), a.bottom());
  ASSERT_EQ(upper->frameGeometry().bottom(), a.bottom() - 56 - 45);
  writeScreenshot(desktopPicture({lowest, middle, upper}), QStringLiteral("bottom-right-stack"));

  delete middle.data();
  // 45 pixels at 10 per tick: 10, 10, 10, 10, 5.
  QList<int> bottoms;
  for (int i = 0; i < 6; ++i) {
    tick();
    bottoms << upper->frameGeometry().bottom();
  }
  const int start = a.bottom() - 56 - 45;
  EXPECT_EQ(bottoms, (QList<int>{start + 10, start + 20, start + 30, start + 40, start + 45, start + 45}));
  EXPECT_EQ(upper->frameGeometry().bottom() + 1, lowest->frameGeometry().top());
  EXPECT_EQ(upper->frameGeometry().left(), a.right() - 240);
  writeScreenshot(desktopPicture({lowest, upper}), QStringLiteral("bottom-right-stack-closed-up"));

  // At the top, the stack moves up when the oldest goes, and a new pop-up goes below the newest.
  QPointer<Popup> first = put("First", Qt::TopLeftCorner, 1000, QSize(200, 30));
  QPointer<Popup> second = put("Second", Qt::TopLeftCorner, kForever, QSize(200, 30));
  clock.advance(1000);
  tick(17);
  EXPECT_TRUE(first.isNull());
  // A pop-up that has just faded out is no longer leant on, in the same tick.
  EXPECT_EQ(second->frameGeometry().top(), a.top() + 20);
  tick();
  EXPECT_EQ(second->frameGeometry().top(), a.top() + 10);
  QPointer<Popup> third = put("Third", Qt::TopLeftCorner, kForever, QSize(200, 30));
  EXPECT_EQ(third->frameGeometry().top(), a.top() + 40);
  tick();
  EXPECT_EQ(second->frameGeometry().top(), a.top());
  EXPECT_EQ(third->frameGeometry().top(), a.top() + 30);
  tick();
  EXPECT_EQ(third->frameGeometry().top(), a.top() + 30);
}

TEST_F(NotificationAreaTest, DeletingAllEndsEveryPopupAtOnceAndTheStacksStartAgainAtTheirCorners) {
  const QRect a = area();
  QList<QPointer<Popup>> popups;
  for (int i = 0; i < 6; ++i) popups << put("Popup", i % 2 ? Qt::TopLeftCorner : Qt::BottomLeftCorner);
  manager.fadeNotification(popups.at(0));
  tick(3);
  manager.deleteAllNotifications();
  for (const QPointer<Popup>& popup : popups) EXPECT_TRUE(popup.isNull());
  EXPECT_EQ(manager.impl()->notificationWidgetCount(), 0);
  QPointer<Popup> again = put("Again", Qt::TopLeftCorner);
  EXPECT_EQ(again->frameGeometry().topLeft(), a.topLeft());
  tick();
  EXPECT_FALSE(again.isNull());
}

TEST_F(NotificationAreaTest, AnUndefinedCornerMeansTheDefaultCorner) {
  const QRect screen(0, 0, 1440, 900);
  struct Case {
    QRect available;
    Qt::Corner corner;
  };
  for (const Case& c : {Case{QRect(0, 25, 1440, 875), Qt::TopRightCorner}, Case{QRect(0, 0, 1440, 860), Qt::BottomRightCorner},
                        Case{QRect(64, 0, 1376, 900), Qt::BottomLeftCorner},
                        Case{QRect(64, 30, 1376, 870), Qt::TopRightCorner}, Case{screen, Qt::BottomRightCorner}}) {
    EXPECT_EQ(NotificationManagerImpl::defaultCorner(screen, c.available), c.corner) << testing::PrintToString(c.available);
  }
  const Qt::Corner here = NotificationManagerImpl::defaultCorner();
  for (int corner : {-1, 4, 5}) {
    EXPECT_FALSE(manager.impl()->isCornerDefined(corner));
    put("Default", corner);
  }
  EXPECT_EQ(stack(here)->notificationWidgetCount(), 3);
  EXPECT_TRUE(manager.impl()->isCornerDefined(0));
  EXPECT_TRUE(manager.impl()->isCornerDefined(3));

  LogCapture log;
  manager.putNotification(nullptr, 1000, 0);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "widget == nullptr"));
  EXPECT_EQ(manager.impl()->notificationWidgetCount(), 3);
}

TEST_F(NotificationAreaTest, PopupsEndWhenTheApplicationQuits) {
  QPointer<Popup> popup = put("Quitting", Qt::BottomRightCorner);
  ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
  EXPECT_TRUE(popup.isNull());
  EXPECT_FALSE(stack(Qt::BottomRightCorner)->serviceTimer()->isActive());
  EXPECT_EQ(NotificationManager::global(), NotificationManager::global());
}

}  // namespace notification_area_test
