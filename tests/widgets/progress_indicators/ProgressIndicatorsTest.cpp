/*
 * Drives the progress circle, the spinner and the typing indicator without waiting for real time:
 * animations are moved with setCurrentTime(), and fire() stands in for timer ticks. The widgets
 * are then painted into images, and single pixels are compared with positions worked out from the
 * widget's size. For the circle, a recording subclass also tells in which order the arc and the
 * icon are drawn. The last test puts the indicators side by side in both colour schemes and
 * compares the whole picture.
 */
#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "support/Screenshot.h"
#include "widgets/progress_indicators/ProgressCircle.h"
#include "widgets/progress_indicators/ProgressSpinner.h"
#include "widgets/progress_indicators/TypingIndicator.h"

namespace progress_indicators_test {

using widgets_test::isNear;
using widgets_test::pixelAt;

// Stands in for one interval of the timer passing.
void fire(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout"); }

// A paused animation counts as not running, so tests that care about the difference compare
// state() directly.
bool isRunning(const QVariantAnimation* animation) { return animation->state() == QAbstractAnimation::Running; }

// Records the order of the drawing steps.
class RecordingCircle : public ProgressCircle {
 public:
  using ProgressCircle::ProgressCircle;
  // The drawing methods are const, so the list has to be mutable for them to add to it.
  mutable QStringList steps;

 protected:
  void drawProgress(QPainter* painter, const QRectF& rect) const override {
    steps << "progress";
    ProgressCircle::drawProgress(painter, rect);
  }
  void drawCompletedIcon(QPainter* painter, const QRectF& rect) const override {
    steps << "icon";
    ProgressCircle::drawCompletedIcon(painter, rect);
  }
};

// Clearing first means the list holds the steps of this one painting, in order; what is drawn
// later lies on top.
QStringList paintSteps(RecordingCircle* circle) {
  circle->steps.clear();
  widgets_test::paintedImage(circle);
  return circle->steps;
}

TEST(ProgressCircleTest, ItSpinsOnlyWhenEnabledUnpausedUncompletedAndBelowFull) {
  ProgressCircle circle;
  EXPECT_EQ(circle.sizeHint(), DpiInfo(&circle).dipToLogical(QSize(48, 48)));
  EXPECT_EQ(circle.minimumSizeHint(), circle.sizeHint());
  QVariantAnimation* spin = circle.progressAnimation();
  EXPECT_EQ(spin->duration(), 4000);
  // A loop count of -1 makes the animation repeat until it is stopped.
  EXPECT_EQ(spin->loopCount(), -1);
  circle.setProgress(30);
  EXPECT_FALSE(isRunning(spin));
  circle.setAnimationEnabled(true);
  EXPECT_TRUE(isRunning(spin));

  // 1000 of 4000 ms is a quarter of the loop. Qt counts arc angles in sixteenths of a degree, so a
  // quarter turn is 90 * 16 = 1440, and the whole number expected here is one step below it.
  spin->setCurrentTime(1000);
  EXPECT_EQ(spin->currentValue().toInt(), 1439);  // a quarter turn in 1 s
  circle.setAnimationPaused(true);
  EXPECT_EQ(spin->state(), QAbstractAnimation::Paused);
  // New progress must not wake a paused animation. After the pause it goes on from 1000 ms instead
  // of starting over.
  circle.setProgress(40);
  EXPECT_EQ(spin->state(), QAbstractAnimation::Paused);
  circle.setAnimationPaused(false);
  EXPECT_TRUE(isRunning(spin));
  EXPECT_EQ(spin->currentTime(), 1000);

  // Progress is clamped to 0..100. Reaching 100 stops the spin but leaves it enabled, so dropping
  // to 0 starts it again without another setAnimationEnabled().
  circle.setProgress(150);
  EXPECT_EQ(circle.progress(), 100);
  EXPECT_FALSE(isRunning(spin));
  circle.setProgress(-5);
  EXPECT_EQ(circle.progress(), 0);
  EXPECT_TRUE(isRunning(spin));

  // Disabling rewinds to 0, unlike pausing, which keeps the time.
  circle.setAnimationEnabled(false);
  EXPECT_FALSE(isRunning(spin));
  EXPECT_EQ(spin->currentTime(), 0);
}

TEST(ProgressCircleTest, CompletingFadesTheArcIntoTheArrowAndStopsSpinning) {
  RecordingCircle circle;
  circle.resize(64, 64);
  circle.setAnimationEnabled(true);
  circle.setProgress(60);
  QVariantAnimation* spin = circle.progressAnimation();
  QVariantAnimation* transition = circle.transitionAnimation();
  EXPECT_EQ(paintSteps(&circle), QStringList{"progress"});

  // The spin goes on during the fade, because the arc is still visible until the transition ends.
  circle.setCompleted(true);
  EXPECT_TRUE(isRunning(transition));
  EXPECT_TRUE(isRunning(spin));
  transition->setCurrentTime(90);  // t = 30: the arc still on top
  EXPECT_EQ(paintSteps(&circle), (QStringList{"icon", "progress"}));
  transition->setCurrentTime(150);  // t = 50: the arrow on top
  EXPECT_EQ(paintSteps(&circle), (QStringList{"progress", "icon"}));
  // At the end of the 300 ms the arc is gone and is no longer drawn, so the spin stops as well.
  transition->setCurrentTime(300);
  EXPECT_FALSE(isRunning(transition));
  EXPECT_FALSE(isRunning(spin));
  EXPECT_EQ(paintSteps(&circle), QStringList{"icon"});

  // Un-completing fades back and spins again.
  circle.setCompleted(false);
  EXPECT_TRUE(isRunning(transition));
  EXPECT_EQ(transition->direction(), QAbstractAnimation::Backward);
  EXPECT_TRUE(isRunning(spin));
  // The transition runs backward now, so time 0 is its end and the arc alone is left.
  transition->setCurrentTime(0);
  EXPECT_EQ(paintSteps(&circle), QStringList{"progress"});

  // Without animation the arrow shows at once.
  circle.setCompleted(true, false);
  EXPECT_FALSE(isRunning(transition));
  EXPECT_FALSE(isRunning(spin));
  EXPECT_EQ(spin->currentTime(), 0);
  EXPECT_EQ(paintSteps(&circle), QStringList{"icon"});
  // Skipping the transition also works on the way back: the arc is there in the next painting and
  // the spin resumes, since it was never disabled.
  circle.setCompleted(false, false);
  EXPECT_EQ(paintSteps(&circle), QStringList{"progress"});
  EXPECT_TRUE(isRunning(spin));
}

TEST(ProgressCircleTest, AReversalMidwayOnlyTurnsTheTransition) {
  ProgressCircle circle;
  QVariantAnimation* transition = circle.transitionAnimation();
  circle.setCompleted(true);
  // The reversal keeps the time at 120 and changes the direction, so the fade returns from the mix
  // already on screen. Restarting from either end would make the picture jump.
  transition->setCurrentTime(120);
  circle.setCompleted(false);
  EXPECT_TRUE(isRunning(transition));
  EXPECT_EQ(transition->currentTime(), 120);
  EXPECT_EQ(transition->direction(), QAbstractAnimation::Backward);
}

TEST(ProgressCircleTest, TheArcGrowsClockwiseFromTwelveOClock) {
  ProgressCircle circle;
  circle.resize(64, 64);
  QPalette palette = circle.palette();
  // The circle takes its disc from Window and its arc and text from WindowText. Plain white and
  // black make the two easy to tell apart by grey value.
  palette.setColor(QPalette::Window, Qt::white);
  palette.setColor(QPalette::WindowText, Qt::black);
  circle.setPalette(palette);
  circle.setProgress(50);
  const QImage half = widgets_test::paintedImage(&circle);
  writeScreenshot(half, "half");
  const DpiInfo dpi(&circle);
  const double penWidth = dpi.dipToLogicalX(2.5);
  // The radius of the middle of the arc's line: half of the 64 px size, less half the pen and the
  // gap to the disc's edge. At a scale of 1 this is 32 - 1.25 - 1.5 = 29.25, cut to 29, so the
  // probes lie at x = 61 and x = 3.
  const int arcRadius = int(32 - 0.5 * penWidth - dpi.dipToLogicalX(1.5));
  // 50 % covers the right half: 3 o'clock is dark, 9 o'clock is the disc.
  EXPECT_LT(qGray(pixelAt(half, QPoint(32 + arcRadius, 32)).rgb()), 100);
  EXPECT_TRUE(isNear(pixelAt(half, QPoint(32 - arcRadius, 32)), Qt::white, 8));
  // The corners are outside the disc.
  EXPECT_EQ(pixelAt(half, QPoint(1, 1)).alpha(), 0);

  // Over 100 % is stored as 100: a full ring until completed, though the text stops at 99.
  circle.setProgress(150);
  EXPECT_EQ(circle.progress(), 100);
  const QImage full = widgets_test::paintedImage(&circle);
  writeScreenshot(full, "full");
  // 9 o'clock was still bare disc at 50 %, and 6 o'clock is where that arc ended; both are dark in
  // a full ring.
  EXPECT_LT(qGray(pixelAt(full, QPoint(32 - arcRadius, 32)).rgb()), 100);
  EXPECT_LT(qGray(pixelAt(full, QPoint(32, 32 + arcRadius)).rgb()), 100);
}

TEST(ProgressCircleTest, ATransparentTextColourCutsHolesIntoTheDisc) {
  ProgressCircle circle;
  circle.resize(64, 64);
  QPalette palette = circle.palette();
  palette.setColor(QPalette::Window, QColor(0x20, 0x60, 0xc0));
  // Drawing a transparent colour in the usual way would leave the disc unchanged. The alpha of 0
  // expected on the arc shows that the pixels are taken out instead.
  palette.setColor(QPalette::WindowText, Qt::transparent);
  circle.setPalette(palette);
  circle.setProgress(50);
  const QImage image = widgets_test::paintedImage(&circle);
  writeScreenshot(image, "holes");
  const DpiInfo dpi(&circle);
  const int arcRadius = int(32 - 0.5 * dpi.dipToLogicalX(2.5) - dpi.dipToLogicalX(1.5));
  EXPECT_EQ(pixelAt(image, QPoint(32 + arcRadius, 32)).alpha(), 0);
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(32 - arcRadius, 32)), QColor(0x20, 0x60, 0xc0), 8));
}

TEST(ProgressCircleTest, ColoursBlendByTheirAlpha) {
  struct Case {
    QColor from, to;
    double t;
    QColor expected;
  };
  // Worked through for white to black at 0.5: each colour gets alpha 0.5, together they cover 0.5
  // + 0.5 * 0.5 = 0.75, which is 191 of 255. White makes up 0.25 of that 0.75, a third, hence 255
  // / 3 = 85. Where one end is fully transparent, its colour adds nothing: red stays pure red and
  // just loses alpha.
  const Case cases[] = {
      {Qt::white, Qt::black, 0, Qt::white},
      {Qt::white, Qt::black, 1, Qt::black},
      // Half of each: the black half lies over the white one, a quarter of which shows through.
      {Qt::white, Qt::black, 0.5, QColor(85, 85, 85, 191)},
      {Qt::red, Qt::transparent, 1, QColor(0, 0, 0, 0)},
      {Qt::red, Qt::transparent, 0.25, QColor(255, 0, 0, 191)},
      {QColor(0, 0, 255, 0), Qt::green, 0.5, QColor(0, 255, 0, 128)},
  };
  for (const Case& c : cases) {
    const QColor blended = ProgressCircle::blendInterpolateColor(c.from, c.to, c.t);
    // One step of tolerance absorbs the rounding of values such as 191.25 and 127.5.
    EXPECT_TRUE(isNear(blended, c.expected, 1)) << c.t << " " << blended.name(QColor::HexArgb).toStdString();
  }
}

TEST(ProgressSpinnerTest, FramesCountAlwaysButPaintOnlyWhenVisible) {
  ProgressSpinner spinner;
  EXPECT_EQ(spinner.frameTimer()->interval(), 80);
  // The timer runs from construction on, before the spinner has ever been shown.
  EXPECT_TRUE(spinner.frameTimer()->isActive());
  int paints = 0;
  struct Counter : QObject {
    int* count;
    // Returning false lets the event through, so the spinner still paints while it is being
    // counted.
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++*count;
      return false;
    }
  } counter;
  counter.count = &paints;
  spinner.installEventFilter(&counter);
  fire(spinner.frameTimer());
  EXPECT_EQ(spinner.frameCounter(), 1);
  EXPECT_EQ(paints, 0);
  spinner.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&spinner));
  // Showing the window has painted the spinner already, so the count starts afresh.
  paints = 0;
  fire(spinner.frameTimer());
  EXPECT_EQ(spinner.frameCounter(), 2);
  EXPECT_EQ(paints, 1);  // at once, not scheduled
}

TEST(ProgressSpinnerTest, ARingAtAQuarterRunsFromTwelveToThree) {
  auto palette = widgets_test::makePalette(false);
  auto host = widgets_test::makeHost(palette.get(), QSize(140, 140));
  auto* spinner = new ProgressSpinner(host.get());
  spinner->resize(140, 140);
  spinner->setProgressBarStyle(ProgressSpinner::RingProgressBar);
  spinner->setProgressPercentage(25);
  const QImage image = widgets_test::paintedImage(spinner);
  writeScreenshot(image, "ring-25");
  // R = 70, spoke width 10, ring radius (140 - 10) / 5 = 26; the spokes start at 70 / 1.5.
  const double ring = 26;
  // The probes lie on the ring halfway between two clock hours: 26 / 1.414 = 18.4 gives (88, 51),
  // in the middle of the first quarter, and (51, 88) straight opposite, which 25 % must leave
  // empty.
  const double diagonal = ring / std::sqrt(2.0);
  EXPECT_GT(pixelAt(image, QPoint(int(70 + diagonal), int(70 - diagonal))).alpha(), 150);
  EXPECT_EQ(pixelAt(image, QPoint(int(70 - diagonal), int(70 + diagonal))).alpha(), 0);
  // An empty centre tells the ring from a pie.
  EXPECT_EQ(pixelAt(image, QPoint(70, 70)).alpha(), 0);
  // The brightest spoke points at 3 o'clock on frame 0 and one position further each frame.
  EXPECT_GT(pixelAt(image, QPoint(62 + 70 - 6, 70)).alpha(), 150);
}

TEST(ProgressSpinnerTest, APieFillsItsShare) {
  ProgressSpinner spinner;
  spinner.resize(140, 140);
  spinner.setProgressBarStyle(ProgressSpinner::PieProgressBar);
  spinner.setProgressPercentage(50);
  const QImage image = widgets_test::paintedImage(&spinner);
  writeScreenshot(image, "pie-50");
  // Pie radius (140 - 10) / 4 = 32.5: the right half is filled, the left one empty.
  EXPECT_GT(pixelAt(image, QPoint(70 + 16, 70 + 8)).alpha(), 150);
  // This mirrors the filled probe. Both lie about 17.9 from the centre, well inside the radius of
  // 32.5, so the side is what makes the difference.
  EXPECT_EQ(pixelAt(image, QPoint(70 - 16, 70 + 8)).alpha(), 0);
}

TEST(ProgressSpinnerTest, AWideSpinnerTakesItsRadiusFromTheShortSide) {
  ProgressSpinner spinner;
  spinner.resize(40, 20);
  const QImage image = widgets_test::paintedImage(&spinner);
  writeScreenshot(image, "spinner-40x20");
  // R = 10: the spokes run from radius 5 to about 9.3, one pixel wide with round caps.
  int painted = 0;
  // Each painted pixel must lie in the ring of the spokes around (20, 10), measured from the
  // pixel's own centre, hence the 0.5. The limits leave room for the round caps, half a pixel, and
  // about one pixel of smoothing: 5 - 1.5 = 3.5 and 9.3 + 1.5 = 10.8. A radius taken from the
  // width would put pixels far outside.
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      if (pixelAt(image, QPoint(x, y)).alpha() == 0) continue;
      ++painted;
      const double distance = std::hypot(x + 0.5 - 20, y + 0.5 - 10);
      EXPECT_GE(distance, 3.5) << x << "," << y;
      EXPECT_LE(distance, 10.8) << x << "," << y;
    }
  }
  // Without this an empty picture would pass, as the loop would have nothing to check.
  EXPECT_GT(painted, 12);
  // The brightest spoke at 3 o'clock on frame 0, the next one a twelfth of a turn on.
  EXPECT_GT(pixelAt(image, QPoint(27, 9)).alpha() + pixelAt(image, QPoint(27, 10)).alpha(), 150);
}

TEST(TypingIndicatorTest, ThreeDotsPulseInTurn) {
  auto palette = widgets_test::makePalette(false);
  auto host = widgets_test::makeHost(palette.get(), QSize(60, 20));
  auto* dots = new TypingIndicator(host.get());
  dots->resize(60, 20);
  EXPECT_EQ(dots->frameTimer()->interval(), 20);
  const QImage image = widgets_test::paintedImage(dots);
  // Each dot sits in the middle of a third of the 60 px width, at 10, 30 and 50, and x = 20 falls
  // in the gap between two of them.
  for (int x : {10, 30, 50}) EXPECT_TRUE(isNear(pixelAt(image, QPoint(x, 10)), palette->accent(), 8)) << x;
  EXPECT_EQ(pixelAt(image, QPoint(20, 10)).alpha(), 0);
  // Frame 0: the first dot has radius a / 1.5 = 6.7; the second is smaller (sin(-2pi/3) < 0).
  EXPECT_GT(pixelAt(image, QPoint(10 + 6, 10)).alpha(), 0);
  EXPECT_EQ(pixelAt(image, QPoint(30 + 6, 10)).alpha(), 0);

  dots->setColor(Qt::red);
  // t = 3.7: the second dot is near its largest, the first one has shrunk.
  for (int i = 0; i < 37; ++i) fire(dots->frameTimer());
  // At t = 3.7 the second dot follows sin(3.7 - 2pi/3) = sin(1.61), close to 1, while the first
  // has sin(3.7) = -0.53. So 7 px from the centre is inside the second dot and outside the first.
  const QImage later = widgets_test::paintedImage(dots);
  EXPECT_TRUE(isNear(pixelAt(later, QPoint(30, 10)), Qt::red, 8));
  EXPECT_GT(pixelAt(later, QPoint(30 + 7, 10)).alpha(), 0);
  EXPECT_EQ(pixelAt(later, QPoint(10 + 7, 10)).alpha(), 0);
}

TEST(ProgressIndicatorsTest, Pictures) {
  for (bool dark : {false, true}) {
    auto palette = widgets_test::makePalette(dark);
    auto host = widgets_test::makeHost(palette.get(), QSize(600, 80));
    host->setPalette(palette->qpalette());
    host->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(host.get());
    auto* spinning = new ProgressCircle;
    spinning->setAnimationEnabled(true);
    spinning->setProgress(35);
    // A time set by hand gives the arc a known angle, an eighth of a turn here, for a picture that
    // is to be compared.
    spinning->progressAnimation()->setCurrentTime(500);
    auto* fading = new ProgressCircle;
    fading->setProgress(80);
    fading->setCompleted(true);
    // Halfway through the fade, arc and arrow are both visible.
    fading->transitionAnimation()->setCurrentTime(150);
    auto* completed = new ProgressCircle;
    completed->setCompleted(true, false);
    // As over a thumbnail: a filled disc with the arc and text cut out of it.
    auto* cut = new ProgressCircle;
    QPalette cutPalette = palette->qpalette();
    cutPalette.setColor(QPalette::Window, palette->accent());
    cutPalette.setColor(QPalette::WindowText, Qt::transparent);
    cut->setPalette(cutPalette);
    cut->setProgress(60);
    auto* spinner = new ProgressSpinner;
    auto* ring = new ProgressSpinner;
    ring->setProgressBarStyle(ProgressSpinner::RingProgressBar);
    ring->setProgressPercentage(40);
    auto* pie = new ProgressSpinner;
    pie->setProgressBarStyle(ProgressSpinner::PieProgressBar);
    pie->setProgressPercentage(70);
    auto* typing = new TypingIndicator;
    for (QWidget* widget : QList<QWidget*>{spinning, fading, completed, cut, spinner, ring, pie, typing}) {
      widget->setFixedSize(64, 64);
      // Adding a widget to the layout makes it a child of the host, which deletes it later.
      layout->addWidget(widget);
    }
    // Three frames move the brightest spoke on by three twelfths, a quarter turn. The ring and the
    // pie stay on frame 0.
    for (int i = 0; i < 3; ++i) fire(spinner->frameTimer());
    // This replaces the 64 x 64 set in the loop, since the three dots lie in a row.
    typing->setFixedSize(48, 24);
    host->show();
    const QImage picture = host->grab().toImage();
    const QString name = dark ? QStringLiteral("indicators-dark") : QStringLiteral("indicators-light");
    // The picture is written before it is compared, so it is there to look at when the comparison
    // fails.
    writeScreenshot(picture, name);
    expectLooksLike(picture, name);
  }
}

}  // namespace progress_indicators_test
