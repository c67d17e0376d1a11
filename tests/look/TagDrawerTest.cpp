/*
 * Checks the geometry and the layers of a drawn tag: a faint shadow outside, a stroke ring, a
 * rounded background that may hold a picture or an SVG, and a centred label. Most tests set up a
 * TagDrawer, call toImage() and read single pixels whose positions follow from the default height
 * of 64. One test runs the same drawing as a task on the global thread pool and follows its result
 * back to the GUI thread. The last one compares whole pictures of several configurations.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QFile>
#include <QPainter>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <atomic>

#include "look/ImageUtil.h"
#include "look/TagDrawer.h"
#include "look/TagDrawerTask.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"

namespace {

QByteArray svgBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(TagDrawerTest, DefaultsAndDerivedSizes) {
  TagDrawer drawer;
  EXPECT_EQ(drawer.height(), 64);
  EXPECT_EQ(drawer.maxWidth(), -1);
  EXPECT_EQ(drawer.paddingSize(), 10);
  EXPECT_EQ(drawer.width(), 64);
  EXPECT_EQ(drawer.totalRect(), QRect(0, 0, 64, 64));
  EXPECT_EQ(drawer.shadowRect(), QRect(0, 0, 64, 64));
  // The layers are nested: the shadow takes 3 pixels, giving 64 - 2 * 3 = 58 for the stroke, and
  // the stroke takes 2 more, giving 64 - 2 * 5 = 54 for the background.
  EXPECT_EQ(drawer.strokeRect(), QRect(3, 3, 58, 58));
  EXPECT_EQ(drawer.bgRect(), QRect(5, 5, 54, 54));
  EXPECT_EQ(drawer.bgColor, QColor(0x419FD9u));
  EXPECT_EQ(drawer.font().weight(), QFont::Weight(600));
  LogCapture log;
  // A negative height is refused with one warning, and the previous value stays in force.
  drawer.setHeight(-5);
  EXPECT_EQ(drawer.height(), 64);
  EXPECT_EQ(log.messages(QtWarningMsg), QStringList{"Wrong height: -5"});
}

TEST(TagDrawerTest, CounterIsAPillWithTransparentCorners) {
  TagDrawer drawer;
  drawer.setText(QStringLiteral("7"));
  const QImage label = drawer.textImage();
  ASSERT_FALSE(label.isNull());
  // The label gets what the layers and the padding leave over: 64 - 2 * (3 + 2 + 10) = 34.
  EXPECT_EQ(label.height(), 34);
  const QImage image = drawer.toImage();
  EXPECT_EQ(image.height(), 64);
  // The same 15 pixels are added on both sides of the label, hence 30. The width never drops below
  // the height, so a short text gives a circle and not a narrow pill.
  EXPECT_EQ(image.width(), std::max(64, label.width() + 30));
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, 63)), 0);
  // The stroke ring: white at the top middle, 3 px in (past the shadow); the background inside.
  EXPECT_EQ(image.pixel(32, 4), 0xFFFFFFFFu);
  // The mask drops alpha, so only the colour is compared.
  EXPECT_EQ(image.pixel(8, 32) & 0xFFFFFF, 0x419FD9u);
  // The label is drawn in the centre in white.
  const QRect labelRect((image.width() - label.width()) / 2, (64 - label.height()) / 2, label.width(), label.height());
  int white = 0;
  for (int y = labelRect.top(); y <= labelRect.bottom(); ++y)
    for (int x = labelRect.left(); x <= labelRect.right(); ++x) white += image.pixel(x, y) == 0xFFFFFFFFu;
  // Only fully white, opaque pixels are counted, not antialiased edges. The low bound shows that a
  // glyph is present without depending on the exact font.
  EXPECT_GT(white, 20);
}

TEST(TagDrawerTest, BadgeWithoutTextIsRound) {
  TagDrawer drawer;
  const QImage image = drawer.toImage();
  EXPECT_EQ(image.size(), QSize(64, 64));
  // Pixel (5, 5) is about 37 pixels from the centre, beyond the radius of 32, so it must stay
  // empty in a round badge.
  EXPECT_EQ(qAlpha(image.pixel(5, 5)), 0);
  EXPECT_EQ(image.pixel(32, 32) & 0xFFFFFF, 0x419FD9u);
  // The shadow rings add up to a faint rim outside the stroke.
  const int rim = qAlpha(image.pixel(32, 1));
  EXPECT_GT(rim, 0);
  EXPECT_LT(rim, 40);
}

TEST(TagDrawerTest, TransparentBackgroundCutsAHoleInTheStroke) {
  TagDrawer drawer;
  drawer.bgColor = Qt::transparent;
  // An invalid colour leaves the shadow out, so whatever remains visible belongs to the stroke.
  drawer.shadowColor = QColor();
  const QImage ring = drawer.toImage();
  EXPECT_EQ(qAlpha(ring.pixel(32, 32)), 0);
  EXPECT_EQ(ring.pixelColor(32, 3).rgb(), QColor(Qt::white).rgb());
  // The ring covers rows 3 and 4 at the top middle. Its curved edge is antialiased, so the alpha
  // there may be a little below 255; row 6 is already in the hole and row 1 outside the ring.
  EXPECT_GT(ring.pixelColor(32, 3).alpha(), 240);
  EXPECT_EQ(qAlpha(ring.pixel(32, 6)), 0);
  EXPECT_EQ(qAlpha(ring.pixel(32, 1)), 0);
}

TEST(TagDrawerTest, LayersCanBeLeftOut) {
  TagDrawer drawer;
  drawer.setShadowSize(0);
  drawer.setStrokeSize(0);
  const QImage plain = drawer.toImage();
  // Without shadow and stroke the background grows to the full rectangle, so row 1 has its colour.
  // An invalid background colour then removes the last layer and leaves no visible pixel.
  EXPECT_EQ(plain.pixel(32, 1) & 0xFFFFFF, 0x419FD9u);
  drawer.bgColor = QColor();
  EXPECT_EQ(ImageUtil::tightImageRect(drawer.toImage()), QRect());
}

TEST(TagDrawerTest, LongLabelIsScaledToTheMaximumWidth) {
  TagDrawer drawer;
  drawer.setMaxWidth(60);
  drawer.setText(QStringLiteral("A long label that never fits"));
  // The maximum width applies to the whole tag: 60 less 30 for layers and padding leaves 30 for
  // the label. The tag itself is still 64 wide, as its height is the lower limit.
  EXPECT_EQ(drawer.textImage().width(), 30);
  EXPECT_EQ(drawer.width(), 64);
  EXPECT_EQ(drawer.toImage().width(), 64);
}

TEST(TagDrawerTest, PictureAndIconAreRoundedIntoTheBackground) {
  TagDrawer drawer;
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(Qt::red);
  drawer.image = picture;
  const QImage withPicture = drawer.toImage();
  EXPECT_EQ(withPicture.pixel(32, 32), 0xFFFF0000u);
  EXPECT_EQ(withPicture.pixel(32, 4), 0xFFFFFFFFu);
  // The picture is cleared first, so the next image can show only the SVG.
  drawer.image = QImage();
  drawer.svgData = svgBytes(QStringLiteral(":/look_tests/icons/colored.svg"));
  const QImage withIcon = drawer.toImage();
  EXPECT_EQ(withIcon.pixel(32, 20), 0xFFE02020u);
  EXPECT_EQ(withIcon.pixel(32, 44), 0xFF2040E0u);
  // Data that cannot be rendered falls back to the plain background colour instead of spoiling the
  // tag.
  drawer.svgData = "not svg";
  EXPECT_EQ(drawer.toImage().pixel(32, 32) & 0xFFFFFF, 0x419FD9u);
}

// Tags drawn on the pool arrive queued on the GUI thread and equal the same tag drawn here.
TEST(TagDrawerTest, PoolTaskDeliversTheSameImageOnTheGuiThread) {
  TagDrawer drawer;
  drawer.setText(QStringLiteral("42"));
  drawer.bgColor = QColor(0x34C759u);
  // The pool deletes the task after running it, so the test neither deletes it nor touches the
  // pointer once it has been started.
  auto* task = new TagDrawerTask(drawer, QVariant(QStringLiteral("room 7")));
  EXPECT_TRUE(task->autoDelete());
  // Connected first, so it has run before the queued delivery is posted.
  std::atomic<QThread*> renderedOn{nullptr};
  // Without a receiver object the lambda runs directly in the emitting thread, which is how the
  // rendering thread is recorded. It is atomic because two threads access it.
  QObject::connect(task, &TagDrawerTask::done, [&renderedOn] { renderedOn = QThread::currentThread(); });
  // This object lives in the GUI thread, so an emission from a pool thread is queued for it. The
  // delivery therefore needs the event processing done by qWaitFor below.
  QObject receiver;
  QImage delivered;
  QVariant info;
  QThread* deliveredOn = nullptr;
  QObject::connect(task, &TagDrawerTask::done, &receiver, [&](const QImage& image, const QVariant& tagInfo) {
    delivered = image;
    info = tagInfo;
    deliveredOn = QThread::currentThread();
  });
  // The task must hold its own copy of the drawer: this change comes before the start and still
  // must not show in the delivered image.
  drawer.setText(QStringLiteral("changed after the start"));
  QThreadPool::globalInstance()->start(task);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !delivered.isNull(); }, 10000));
  EXPECT_EQ(deliveredOn, QThread::currentThread());
  EXPECT_NE(renderedOn.load(), QThread::currentThread());
  EXPECT_NE(renderedOn.load(), nullptr);
  EXPECT_EQ(info.toString(), QStringLiteral("room 7"));
  TagDrawer same;
  same.setText(QStringLiteral("42"));
  same.bgColor = QColor(0x34C759u);
  EXPECT_EQ(delivered, same.toImage());
}

TEST(TagDrawerTest, TagPictures) {
  struct Sample {
    const char* name;
    void (*configure)(TagDrawer*);
  };
  const Sample samples[] = {
      {"counter", [](TagDrawer* d) { d->setText(QStringLiteral("7")); }},
      {"wide-counter", [](TagDrawer* d) { d->setText(QStringLiteral("1284")); }},
      {"no-text", [](TagDrawer*) {}},
      {"ring", [](TagDrawer* d) { d->bgColor = Qt::transparent; }},
      {"max-width",
       [](TagDrawer* d) {
         d->setMaxWidth(60);
         d->setText(QStringLiteral("A long label that never fits"));
       }},
      {"initials-small",
       [](TagDrawer* d) {
         d->setHeight(24);
         d->setStrokeSize(1);
         d->setShadowSize(1);
         d->bgColor = QColor(0xAF52DEu);
         d->setText(QStringLiteral("JD"));
       }},
  };
  for (const Sample& sample : samples) {
    // A fresh drawer for each sample keeps the settings of one from leaking into the next.
    TagDrawer drawer;
    sample.configure(&drawer);
    QImage shown = drawer.toImage();
    QImage canvas(shown.size() + QSize(16, 16), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(QColor(0xF1F1F1u));
    // The temporary painter is destroyed at the end of this statement, so the canvas is finished
    // before it is written and compared. The offset of 8 matches the 16 added to the size, giving
    // an even margin.
    QPainter(&canvas).drawImage(8, 8, shown);
    const QString name = QString::fromLatin1(sample.name);
    writeScreenshot(canvas, name);
    expectLooksLike(canvas, QStringLiteral("tag-") + name);
  }
}

}  // namespace
