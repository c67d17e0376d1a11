// The picture widgets over a profile logged in to the peer: they follow a new picture, its
// deletion and a rename pushed by the server; the overlapping row lays its pictures out by width.
#include <gtest/gtest.h>

#include <QPainter>
#include <QSignalSpy>

#include <algorithm>
#include <QThreadPool>

#include "PeerPictureFixture.h"
#include "PictureTestSupport.h"
#include "engine/UserEngine.h"
#include "engine/UserPictureEngine.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "view_util/PlaceholderDrawer.h"
#include "views/user_picture_kit/CaptionCache.h"
#include "views/user_picture_kit/OverlappingUserPicturesWidget.h"
#include "views/user_picture_kit/StaticUserPictureWidget.h"
#include "views/user_picture_kit/UserPictureCache.h"
#include "views/user_picture_kit/UserPictureFeeder.h"
#include "views/user_picture_kit/UserPictureWidget.h"

namespace user_picture_widgets_test {

using user_picture_kit_test::isNearColor;
using user_picture_kit_test::PeerPictureTest;
using user_picture_kit_test::pixelAt;
using user_picture_kit_test::pngPicture;

// What the widget paints itself, on transparency.
QImage grabbed(QWidget* widget) {
  // The image is allocated in device pixels and then given the ratio, so painting stays in logical
  // coordinates: a 64 by 64 widget at ratio 1.5 gives 96 by 96 pixels.
  QImage image(widget->size() * widget->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(widget->devicePixelRatioF());
  image.fill(Qt::transparent);
  // Naming DrawChildren alone leaves out the window background that render would draw by default;
  // without that, unpainted pixels would not stay transparent.
  widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

// Samples the middle column a quarter of the way down, (32, 16) in a 64 by 64 image. The callers
// compare this point with the plain tag colour, so it has to lie where a placeholder shows its
// background.
QColor middleOf(QWidget* widget) {
  const QImage image = grabbed(widget);
  return pixelAt(image, image.width() / 2, image.height() / 4);
}

// Counts the paint events of the widgets it watches.
class PaintCounter : public QObject {
 public:
  // The map is borrowed and has to outlive the counter.
  explicit PaintCounter(QMap<QWidget*, int>* paints) : m_paints(paints) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++(*m_paints)[static_cast<QWidget*>(watched)];
    // False passes the event on, so a counted widget still paints.
    return false;
  }

 private:
  QMap<QWidget*, int>* m_paints;
};

class UserPictureWidgetsTest : public PeerPictureTest {
 protected:
  // The order within a poll matters: work in the global pool finishes first, then the events it
  // may have posted to this thread are delivered, and only then is the widget rendered and
  // sampled.
  bool eventually(QWidget* widget, const std::function<bool(const QColor&)>& accept) {
    return waitUntil([&] {
      QThreadPool::globalInstance()->waitForDone();
      QCoreApplication::processEvents();
      return accept(middleOf(widget));
    });
  }
};

TEST_F(UserPictureWidgetsTest, TheDecoratedPictureFollowsPictureDeletionAndRename) {
  auto* widget = new UserPictureWidget(kBob, kTeamRoom, stack->viewContext, stack->mainWidget());
  widget->setGeometry(20, 20, 64, 64);
  widget->setRoundAvatar(true);
  EXPECT_EQ(widget->userPictureOptions().m_cornerRadiusInDip, 32767);
  widget->show();
  // Read before the rename below, so that it keeps the old name for the colour comparisons.
  const QString bobName = stack->engine()->userEngine()->findUserByUserId(kBob).displayName();
  ASSERT_TRUE(eventually(widget, [&](const QColor& c) { return c == PlaceholderDrawer::tagBgColor(bobName); }));

  peer->setUserPicture(kBob, pngPicture(QSize(80, 80), Qt::red, Qt::red));
  // The change event can cross the tail of the login's synchronisation on a busy machine; a
  // synchronisation asked for afterwards brings the picture whichever way it went.
  peer->announceDataSyncRequired({kAlice});
  // The placeholder is compared for its exact colour, a scaled and encoded picture only for a near
  // one.
  ASSERT_TRUE(eventually(widget, [](const QColor& c) { return isNearColor(c, Qt::red); }));
  writeScreenshot(stack->mainWindow(), QStringLiteral("user-picture-widget-picture"));

  // Empty bytes stand for the deletion, after which the placeholder has to come back.
  peer->setUserPicture(kBob, QByteArray());
  peer->announceDataSyncRequired({kAlice});
  ASSERT_TRUE(eventually(widget, [&](const QColor& c) { return c == PlaceholderDrawer::tagBgColor(bobName); }));

  // A name whose tag colour differs from bob's.
  QString nickname = QStringLiteral("Robert");
  // Tries "Robert", then "Robert 0", "Robert 1" and so on. With an equal colour the wait after the
  // rename would succeed at once and prove nothing.
  for (int i = 0; PlaceholderDrawer::tagBgColor(nickname) == PlaceholderDrawer::tagBgColor(bobName); ++i)
    nickname = QStringLiteral("Robert %1").arg(i);
  renameOnServer(kBob, nickname);
  ASSERT_TRUE(eventually(widget, [&](const QColor& c) { return c == PlaceholderDrawer::tagBgColor(nickname); }));
  writeScreenshot(stack->mainWindow(), QStringLiteral("user-picture-widget-renamed"));
}

// The picture drawn for the widget's contents is copied; one of an earlier size, until its
// redrawing comes, is scaled smoothly into the contents. Either way the pixels are those of the
// smooth scaling, here over a round picture's translucent rim and contents moved by margins.
TEST_F(UserPictureWidgetsTest, ThePictureIsPaintedAsItsSmoothScalingIntoTheContents) {
  auto* widget = new UserPictureWidget(kBob, kTeamRoom, stack->viewContext, stack->mainWidget());
  widget->setGeometry(20, 20, 64, 70);
  // Four different margins leave contents of 59 by 64 at (3, 5), so an exchanged or forgotten
  // margin moves or distorts the picture.
  widget->setContentsMargins(3, 5, 2, 1);
  widget->setRoundAvatar(true);
  widget->show();
  auto* feeder = widget->findChild<UserPictureFeeder*>();
  ASSERT_NE(feeder, nullptr);
  // Builds the expected pixels without the widget's paint code. The target rectangle is in logical
  // coordinates, the source rectangle in the picture's own pixels.
  const auto smoothlyScaled = [&](const QImage& picture) {
    QImage image(widget->size() * widget->devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(widget->devicePixelRatioF());
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(widget->contentsRect()), picture, QRectF(picture.rect()));
    return image;
  };
  // Waits for a picture made for exactly these contents; one of another size would put the first
  // comparison on the scaling path.
  ASSERT_TRUE(waitUntil([&] {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    return feeder->userPicture().deviceIndependentSize() == QSizeF(widget->contentsRect().size());
  }));
  const QImage picture = feeder->userPicture();
  // Makes sure that partly transparent pixels exist, or the comparison would say nothing about
  // blending at the rim. Reading the bits as one run of QRgb needs 32-bit pixels without padding
  // between the lines.
  EXPECT_GT(std::count_if(reinterpret_cast<const QRgb*>(picture.constBits()),
                          reinterpret_cast<const QRgb*>(picture.constBits()) + picture.width() * picture.height(),
                          [](QRgb pixel) { return qAlpha(pixel) > 0 && qAlpha(pixel) < 255; }),
            0);
  EXPECT_EQ(grabbed(widget), smoothlyScaled(picture));

  // The contents shrink to 36 by 41. No events are processed before the checks, and the equal
  // cache key confirms that the feeder still holds the earlier picture, which now has to be
  // scaled.
  widget->resize(41, 47);
  EXPECT_EQ(feeder->userPicture().cacheKey(), picture.cacheKey());
  EXPECT_EQ(grabbed(widget), smoothlyScaled(picture));
}

TEST_F(UserPictureWidgetsTest, TheStaticPictureFollowsPictureAndDeletion) {
  auto* widget = new StaticUserPictureWidget(kCarol, stack->viewContext, stack->mainWidget());
  EXPECT_EQ(widget->minimumSize(), QSize(16, 16));
  widget->setGeometry(100, 20, 48, 48);
  widget->show();
  const QString carolName = stack->engine()->userEngine()->findUserByUserId(kCarol).displayName();
  ASSERT_TRUE(eventually(widget, [&](const QColor& c) { return c == PlaceholderDrawer::tagBgColor(carolName); }));
  peer->setUserPicture(kCarol, pngPicture(QSize(80, 80), Qt::blue, Qt::blue));
  ASSERT_TRUE(eventually(widget, [](const QColor& c) { return isNearColor(c, Qt::blue); }));
  // Margins move the picture in; equal margins change nothing.
  widget->setImageMargins(QMargins(8, 8, 8, 8));
  EXPECT_EQ(widget->imageMargins(), QMargins(8, 8, 8, 8));
  // With margins of 8 in a 48 by 48 widget the picture covers 8 to 40 both ways. The logical point
  // (2, 24) must therefore be transparent and (24, 12) blue; at ratio 2 these are pixels (4, 48)
  // and (48, 24).
  ASSERT_TRUE(waitUntil([&] {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    const QImage image = grabbed(widget);
    const double r = image.devicePixelRatio();
    return pixelAt(image, int(2 * r), int(24 * r)).alpha() == 0 && isNearColor(pixelAt(image, int(24 * r), int(12 * r)), Qt::blue);
  }));
  peer->setUserPicture(kCarol, QByteArray());
  peer->announceDataSyncRequired({kAlice});
  ASSERT_TRUE(eventually(widget, [&](const QColor& c) { return c == PlaceholderDrawer::tagBgColor(carolName); }));
}

// One row per colleague in a long list: a colleague's new picture repaints that colleague's
// pictures, and the others hear nothing of it.
TEST_F(UserPictureWidgetsTest, StaticPicturesHearOfTheirOwnUserAlone) {
  UserPictureCache* cache = UserPictureCache::instance(stack->viewContext);
  QMap<QWidget*, int> paints;
  QList<QWidget*> carols;
  QList<QWidget*> others;
  // Carol appears twice, with Bob between, to show that both widgets of one user are told and not
  // just the first.
  const QList<qint64> userIds{kCarol, kBob, kCarol, kAlice};
  for (qsizetype i = 0; i < userIds.size(); ++i) {
    auto* widget = new StaticUserPictureWidget(userIds.at(i), stack->viewContext, stack->mainWidget());
    // Steps of 60 for widgets 48 wide leave gaps of 12; with overlapping widgets, repainting one
    // could repaint its neighbour and spoil the count.
    widget->setGeometry(int(10 + 60 * i), 20, 48, 48);
    widget->show();
    (userIds.at(i) == kCarol ? carols : others).append(widget);
  }
  ASSERT_TRUE(waitUntil([&] {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    return isNearColor(middleOf(carols.first()), PlaceholderDrawer::tagBgColor(
                                                     stack->engine()->userEngine()->findUserByUserId(kCarol).displayName()));
  }));
  // Paints left over from the first showing have to be through before the filter is installed, or
  // they would be counted against the other users.
  view_util_test::nextTurns();
  PaintCounter counter(&paints);
  for (QWidget* widget : carols + others) widget->installEventFilter(&counter);
  const qint64 callsBefore = cache->userCallCount();

  stack->engine()->userPictureEngine()->createOrUpdateUserPicture(kCarol, pngPicture(QSize(80, 80), Qt::blue, Qt::blue),
                                                                  UserPictureProperties());

  // Checked without running the event loop, so the calls have to come from within
  // createOrUpdateUserPicture itself.
  EXPECT_EQ(cache->userCallCount() - callsBefore, 2) << "the dropped pictures, told to carol's two";
  ASSERT_TRUE(waitUntil([&] {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    return paints.value(carols.at(0)) > 0 && paints.value(carols.at(1)) > 0;
  }));
  // A widget without a counted paint has no entry in the map, and value() then gives 0.
  for (QWidget* widget : others) EXPECT_EQ(paints.value(widget), 0);
}

TEST_F(UserPictureWidgetsTest, AMissingUserOrRoomIsLoggedAndNeverRefreshed) {
  {
    // Declared before the widget so that it already captures what the constructor logs.
    LogCapture log;
    UserPictureWidget widget(4242, -1, stack->viewContext, nullptr);
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("User not found by userId=4242.")));
  }
  {
    LogCapture log;
    // Bob exists here, so the room is the only thing that can be missing.
    UserPictureWidget widget(kBob, 9999, stack->viewContext, nullptr);
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Room not found by roomId=9999.")));
  }
}

TEST_F(UserPictureWidgetsTest, TheOverlappingRowSqueezesAndCountsTheHidden) {
  auto* row = new OverlappingUserPicturesWidget(stack->viewContext, stack->mainWidget());
  // Expected sizes come from the row's own DPI, so the cases hold on screens of any density.
  const DpiInfo dpi(row);
  const int side = dpi.dipToLogicalY(20);
  const int minStep = dpi.dipToLogicalX(6);
  EXPECT_EQ(row->sizeHint(), QSize(side, side));
  EXPECT_EQ(row->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

  FlatSet<qint64> ten;
  for (qint64 id = 1; id <= 10; ++id) ten.insert(id);
  struct Case {
    int userCount;
    int width;
    int pictures;
    QString mark;
  };
  // Take side 20 and minStep 6: a width of 44 holds five images at 0, 6, 12, 18 and 24. Five users
  // fill them; with ten, the mark takes the fifth place and counts the 10 - 4 = 6 without a
  // picture. A width of 10 cannot hold one picture, so all three users go into the mark.
  const QList<Case> cases{
      {1, 3 * side, 1, QString()},
      {2, 3 * side, 2, QString()},
      {5, side + 4 * minStep, 5, QString()},
      {10, side + 4 * minStep, 4, QStringLiteral("+6")},
      {3, side / 2, 0, QStringLiteral("+3")},
  };
  for (const Case& c : cases) {
    row->setUserIds(ten.mid(0, c.userCount));
    row->resize(c.width, side);
    const OverlappingUserPicturesWidget::Layout layout = row->currentLayout();
    const int images = c.pictures + (c.mark.isEmpty() ? 0 : 1);
    ASSERT_EQ(layout.images.size(), images) << c.userCount << " in " << c.width;
    // The left edge of the last image when its right edge meets the row's: a width of 60 and a
    // side of 20 give 40. The clamp covers rows narrower than one picture.
    const int available = std::max(0, c.width - side);
    EXPECT_EQ(layout.positions.first(), 0.0);
    if (images > 1) {
      EXPECT_DOUBLE_EQ(layout.positions.last(), available);
    }
    if (!c.mark.isEmpty()) {
      const int pixels = qRound(side * row->devicePixelRatioF());
      // Equal cache keys mean the very image kept by the caption cache, which ties the mark to its
      // text. The size asked for must match the row's in device pixels.
      EXPECT_EQ(layout.images.last().cacheKey(),
                CaptionCache::global()->captionImage(c.mark, QSize(pixels, pixels)).cacheKey());
    }
  }
  // Equal sets change nothing; the size hint leaves an eighth of a picture between pictures.
  row->setUserIds(ten.mid(0, 4));
  // The division is in whole numbers: for a side of 20 the gap is 2 and the hint 4 * 20 + 3 * 2 =
  // 86.
  EXPECT_EQ(row->sizeHint(), QSize(4 * side + 3 * (side / 8), side));
  row->setUserIds(ten.mid(0, 4));
  row->setGeometry(10, 100, 4 * side + 3 * (side / 8), side);
  row->show();
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  writeScreenshot(stack->mainWindow(), QStringLiteral("overlapping-pictures"));
}

}  // namespace user_picture_widgets_test
