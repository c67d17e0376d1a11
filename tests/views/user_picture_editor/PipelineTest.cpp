/*
 * Runs the picture editor's model through real picture, filter and adjustment changes and compares
 * pixels, signal counts and threads. A change of picture or geometry starts a round of previews on
 * the manager's worker thread, and the result comes back to the test's thread as a queued signal.
 * Tests therefore spin the event loop through QSignalSpy::wait() to receive it, or block on a
 * semaphore to hold it back. WorkerGate parks the worker where a test has to connect to a task
 * before that task can emit.
 */
#include <gtest/gtest.h>

#include <atomic>

#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include "EditorTestSupport.h"
#include "LogCapture.h"
#include "views/graphic_filter_kit/ColorFilters.h"
#include "views/graphic_filter_kit/ImageRotator.h"
#include "views/graphic_filter_kit/ImageZoomer.h"
#include "views/user_picture_editor/impl/FiltersEngine.h"
#include "views/user_picture_editor/impl/FiltersTask.h"
#include "views/user_picture_editor/impl/FiltersTasksManager.h"
#include "views/user_picture_editor/impl/model/AdjustmentsModel.h"
#include "views/user_picture_editor/impl/model/FiltersModel.h"
#include "views/user_picture_editor/impl/model/PictureModel.h"

namespace user_picture_editor_pipeline_test {

using namespace user_picture_editor_impl;
using user_picture_editor_test::TestNeeds;
using Previews = QMap<FilterId::Value, QImage>;

// Holds the worker thread in a wait, so that a test can connect to a task before it runs.
class WorkerGate {
 public:
  // The QObject lives on the worker, so the queued call runs in the worker's event loop. Work
  // posted to that loop later stays behind it until open() is called, so build the gate before the
  // call that starts a task.
  explicit WorkerGate(QThread* worker) : m_inWorker(new QObject()) {
    m_inWorker->moveToThread(worker);
    QMetaObject::invokeMethod(
        m_inWorker,
        [this] {
          m_open.acquire();
          m_passed.release();
        },
        Qt::QueuedConnection);
  }
  // Opening here as well frees the worker when an ASSERT leaves the test early. The wait for
  // m_passed keeps both semaphores alive until the worker has finished with m_open. deleteLater()
  // then destroys the object on the thread it belongs to.
  ~WorkerGate() {
    open();
    m_passed.acquire();
    m_inWorker->deleteLater();
  }
  void open() {
    if (!m_opened) m_open.release();
    m_opened = true;
  }

 private:
  QObject* m_inWorker;
  QSemaphore m_open;
  QSemaphore m_passed;
  // Touched by the test's thread alone, so it needs no lock; it keeps the destructor from
  // releasing m_open again after an explicit open().
  bool m_opened = false;
};

TEST(PictureEditorPipelineTest, EditedPictureIsFilterThenRotateZoomBrightnessContrastSaturationLightnessHue) {
  // Declared before the model, which is built from a pointer to it, so it is destroyed after the
  // model.
  TestNeeds needs;
  auto model = user_picture_editor_test::makeModel(&needs);
  model->pictureModel()->setPicture(user_picture_editor_test::makeTestPicture());
  model->filtersModel()->setFilter(FilterId::Sepia);
  AdjustmentsModel* a = model->adjustmentsModel();
  a->setRotateDegree(10);
  a->setZoom(120);
  a->setBrightness(30);
  a->setContrast(20);
  a->setSaturation(-40);
  a->setLightness(10);
  a->setHue(45);

  // Each step below changes this image in place and feeds the next, so the order of the lines is
  // the order under test.
  QImage expected = model->pictureModel()->scaledPicture().copy();
  graphic_filter_kit::SepiaFilter().apply(&expected);
  graphic_filter_kit::ImageRotator::rotate(&expected, 10);
  // The model takes the zoom in percent, the zoomer as a factor: 120 becomes 1.2.
  graphic_filter_kit::ImageZoomer::zoom(&expected, 1.2);
  graphic_filter_kit::BrightnessFilter(30).apply(&expected);
  graphic_filter_kit::ContrastFilter(20).apply(&expected);
  graphic_filter_kit::SaturationFilter(-40).apply(&expected);
  graphic_filter_kit::LightnessFilter(10).apply(&expected);
  graphic_filter_kit::ColorWheelFilter(45).apply(&expected);
  EXPECT_EQ(model->pictureModel()->editedPicture(), expected);

  // The order matters: the hue turned before the brightness gives another picture.
  QImage reordered = model->pictureModel()->scaledPicture().copy();
  graphic_filter_kit::SepiaFilter().apply(&reordered);
  graphic_filter_kit::ImageRotator::rotate(&reordered, 10);
  graphic_filter_kit::ImageZoomer::zoom(&reordered, 1.2);
  graphic_filter_kit::ColorWheelFilter(45).apply(&reordered);
  graphic_filter_kit::BrightnessFilter(30).apply(&reordered);
  graphic_filter_kit::ContrastFilter(20).apply(&reordered);
  graphic_filter_kit::SaturationFilter(-40).apply(&reordered);
  graphic_filter_kit::LightnessFilter(10).apply(&reordered);
  EXPECT_NE(model->pictureModel()->editedPicture(), reordered);
}

TEST(PictureEditorPipelineTest, OnlyGeometryCropAndNewPicturesStartPreviews) {
  TestNeeds needs;
  auto model = user_picture_editor_test::makeModel(&needs);
  QSignalSpy started(model->filtersModel()->tasksManager(), &FiltersTasksManager::startTask);
  model->pictureModel()->setPicture(user_picture_editor_test::makeTestPicture());
  EXPECT_EQ(started.count(), 1);
  AdjustmentsModel* a = model->adjustmentsModel();
  a->setBrightness(10);
  a->setContrast(10);
  a->setSaturation(10);
  a->setLightness(10);
  a->setHue(10);
  model->filtersModel()->setFilter(FilterId::Grayscale);
  // The five colour adjustments and the choice of a filter leave the count at 1.
  EXPECT_EQ(started.count(), 1);
  a->setRotateDegree(5);
  a->setZoom(110);
  model->pictureModel()->setCropArea(QRect(3, 4, 320, 320));
  // Rotation, zoom and crop area add one round each: 1 + 3 = 4.
  EXPECT_EQ(started.count(), 4);
}

TEST(PictureEditorPipelineTest, PreviewsAreComputedOnTheWorkerThreadAndArriveTogether) {
  TestNeeds needs;
  auto model = user_picture_editor_test::makeModel(&needs);
  FiltersTasksManager* manager = model->filtersModel()->tasksManager();
  QSignalSpy finished(manager, &FiltersTasksManager::taskFinished);
  WorkerGate gate(manager->workerThread());
  model->pictureModel()->setPicture(user_picture_editor_test::makeTestPicture());
  // Written on the worker and read here, hence atomic; null means that the slot has not run yet.
  std::atomic<QThread*> workThread = nullptr;
  // A direct connection runs the lambda in the emitting thread, which is what currentThread() then
  // reports. A queued one would not prove where the work was done.
  QObject::connect(
      manager->currentTask(), &FiltersTask::taskFinished, manager->currentTask(),
      [&](const Previews&) { workThread = QThread::currentThread(); }, Qt::DirectConnection);
  gate.open();
  ASSERT_TRUE(finished.wait(5000));
  // The manager's queued copy of the signal can reach this thread before the worker has run the
  // direct connection above.
  ASSERT_TRUE(QTest::qWaitFor([&] { return workThread.load() != nullptr; }, 5000));
  EXPECT_EQ(workThread.load(), manager->workerThread());
  EXPECT_NE(workThread.load(), QThread::currentThread());

  const Previews previews = finished.first().first().value<Previews>();
  // QMap returns its keys sorted, so this list follows the order of the enum values, not the order
  // of computing.
  EXPECT_EQ(previews.keys(), QList<FilterId::Value>({FilterId::NoFilter, FilterId::CoolTint, FilterId::WarmTint,
                                                     FilterId::Sepia, FilterId::Grayscale}));
  // Cropped first, then scaled. Expanding fills 80 × 80 and may exceed it on one side: a 200 × 100
  // crop would give 160 × 80.
  const QImage expectedPlain = model->pictureModel()->scaledPicture().copy(model->pictureModel()->cropArea())
                                   .scaled(QSize(80, 80), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
  EXPECT_EQ(previews.value(FilterId::NoFilter), expectedPlain);
  QImage expectedSepia = expectedPlain.copy();
  // The filter runs on the already scaled preview; filtering before scaling could round pixels
  // differently and break the exact comparison.
  FiltersEngine::applyFilter(&expectedSepia, FilterId::Sepia);
  EXPECT_EQ(previews.value(FilterId::Sepia), expectedSepia);
  for (const FilterId& id : FilterId::all())
    EXPECT_EQ(model->filtersModel()->getFilterModelByFilterEnum(id)->image(), previews.value(id.value()));
}

TEST(PictureEditorPipelineTest, AStoppedTaskHandsOverNothing) {
  FiltersTask task(user_picture_editor_test::makeTestPicture(), QSize(80, 80), QRect(0, 0, 320, 320), 0, 100);
  QSignalSpy finished(&task, &FiltersTask::taskFinished);
  task.stopTask();
  // Called directly on the test's thread, so a signal would already be counted when it returns.
  task.doTask();
  EXPECT_EQ(finished.count(), 0);
}

// The first round finishes while the GUI thread is busy; the crop area moves before its previews
// are delivered. Only the second round's previews may reach the model.
TEST(PictureEditorPipelineTest, ARoundReplacedAfterItFinishedDeliversNoStalePreviews) {
  TestNeeds needs;
  auto model = user_picture_editor_test::makeModel(&needs);
  FiltersTasksManager* manager = model->filtersModel()->tasksManager();
  QSignalSpy delivered(manager, &FiltersTasksManager::taskFinished);
  QSemaphore firstDone;
  WorkerGate gate(manager->workerThread());
  model->pictureModel()->setPicture(user_picture_editor_test::makeTestPicture(QSize(640, 320)));
  FiltersTask* first = manager->currentTask();
  QObject::connect(
      first, &FiltersTask::taskFinished, first, [&](const Previews&) { firstDone.release(); }, Qt::DirectConnection);
  gate.open();
  // Blocks without running the event loop, so the first round's queued previews stay undelivered
  // while the crop area moves. Waiting with a spy here would deliver them and miss the case.
  ASSERT_TRUE(firstDone.tryAcquire(1, 5000));

  // The red left half was under the crop area; now the blue right half is.
  model->pictureModel()->setCropArea(QRect(320, 0, 320, 320));
  FiltersTask* second = manager->currentTask();
  EXPECT_NE(first, second);
  ASSERT_TRUE(delivered.wait(5000));
  // A stale delivery alone would also count as 1; the colours below tell which round arrived.
  EXPECT_EQ(delivered.count(), 1);
  const QImage plain = model->filtersModel()->getFilterModelByFilterEnum(FilterId::NoFilter)->image();
  ASSERT_FALSE(plain.isNull());
  // The 320 pixel crop shrinks to 80, a factor of 4, so preview pixel (10, 70) comes from around
  // (320 + 40, 280) in the picture, inside the blue half.
  EXPECT_GT(qBlue(plain.pixel(10, 70)), 150);
  EXPECT_LT(qRed(plain.pixel(10, 70)), 100);
}

TEST(PictureEditorPipelineTest, NoPictureGivesFiveNullPreviews) {
  TestNeeds needs;
  auto model = user_picture_editor_test::makeModel(&needs);
  QSignalSpy delivered(model->filtersModel()->tasksManager(), &FiltersTasksManager::taskFinished);
  // Fills the previews first, so that the nulls checked below come from the second round and not
  // from a model that never had any.
  model->pictureModel()->setPicture(user_picture_editor_test::makeTestPicture());
  ASSERT_TRUE(delivered.wait(5000));
  model->pictureModel()->setPicture(QImage());
  // A null picture still runs a round and delivers it; that is how the old previews get replaced.
  ASSERT_TRUE(delivered.wait(5000));
  for (const FilterId& id : FilterId::all())
    EXPECT_TRUE(model->filtersModel()->getFilterModelByFilterEnum(id)->image().isNull()) << int(id.value());
}

TEST(PictureEditorPipelineTest, DestroyingTheModelWhileARoundRunsWaitsForIt) {
  TestNeeds needs;
  auto model = user_picture_editor_test::makeModel(&needs);
  model->pictureModel()->setPicture(user_picture_editor_test::makeTestPicture(QSize(2000, 1500)));
  model->adjustmentsModel()->setRotateDegree(33);
  // Fetched while the model exists; after reset() only the spy's own record is read.
  QThread* worker = model->filtersModel()->tasksManager()->workerThread();
  QSignalSpy workerFinished(worker, &QThread::finished);
  model.reset();
  // No event loop runs after reset(), so the count is 1 only if the worker thread had already
  // finished when the destructor returned.
  EXPECT_EQ(workerFinished.count(), 1);
}

}  // namespace user_picture_editor_pipeline_test
