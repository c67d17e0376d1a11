/*
 * Checks how permission queries and requests are answered, with a VirtualPermissionsBackend in the
 * system's place. A test sets what the backend reports, calls ApplicationPermissions, and records
 * the callback in an Answer. Where the system has to decide, the test then makes the backend
 * answer and runs the event loop, because that answer reaches the callback as a queued call. The
 * checks therefore depend on order: a count read before events are processed tells a direct call
 * from a queued one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <thread>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include "core/application_permissions/ApplicationPermissions.h"
#include "platform/permissions/PlatformPermissions.h"
#include "platform/permissions/VirtualPermissionsBackend.h"
#include "support/LogCapture.h"

namespace {

using Status = ApplicationPermissionStatus;
using Target = ApplicationPermissionTarget;

// Upper limit for a wait, in milliseconds. The waits end as soon as their condition holds, so only
// a failing test takes this long.
constexpr int kWaitMs = 10000;

// What one callback saw: the status and the thread it ran on.
struct Answer {
  // Empty until the callback runs, so comparing it with any Status fails when no answer came.
  std::optional<Status> status;
  QThread* thread = nullptr;
  int calls = 0;

  // The returned function keeps a pointer to this Answer, so the Answer must stay in place and
  // outlive every call that may still be queued. The fields have no lock; the tests read them on
  // the thread where the callback is expected to run.
  ApplicationPermissions::Callback callback() {
    return [this](Status s) {
      status = s;
      thread = QThread::currentThread();
      ++calls;
    };
  }
};

// The backend is installed through a static call and so is shared by the whole process. Each test
// gets a new fixture object, hence a new backend with its own request counts, and TearDown takes
// it out again so that a later test can't see its state.
class ApplicationPermissionsTest : public ::testing::Test {
 protected:
  void SetUp() override { PlatformPermissions::setBackend(m_system); }
  void TearDown() override { PlatformPermissions::setBackend(nullptr); }

  // Runs a function on a worker thread of its own and waits for it.
  static void runOnWorker(const std::function<void()>& function) {
    // QThread::create returns a thread that is not yet running and belongs to the caller.
    std::unique_ptr<QThread> worker(QThread::create(function));
    worker->start();
    // The wait blocks the calling thread without running its event loop. Calls that the function
    // queues to that thread stay pending until the test processes events.
    ASSERT_TRUE(worker->wait(kWaitMs));
  }

  std::shared_ptr<VirtualPermissionsBackend> m_system = std::make_shared<VirtualPermissionsBackend>();
  // Lives on the thread that runs the test, which makes that thread the expected place for answers
  // given with this context.
  QObject m_guiObject;
};

}  // namespace

TEST(ApplicationPermissionValues, NamesAndUnexpectedValues) {
  EXPECT_EQ(Status(Status::NotDetermined).name(), "NotDetermined");
  EXPECT_EQ(Status(Status::Denied).name(), "Denied");
  EXPECT_EQ(Status(Status::Granted).name(), "Granted");
  EXPECT_EQ(Target(Target::Camera).name(), "Camera");
  EXPECT_EQ(Target(Target::Microphone).name(), "Microphone");
  EXPECT_EQ(Target(Target::ScreenRecording).name(), "ScreenRecording");
  EXPECT_EQ(Target(Target::RemoteControl).name(), "RemoteControl");

  LogCapture log;
  // A value outside the enumeration gives its number as the name and logs one critical message, so
  // these two calls must produce exactly two messages, in this order.
  EXPECT_EQ(Status(static_cast<Status::Value>(7)).name(), "7");
  EXPECT_EQ(Target(static_cast<Target::Value>(-1)).name(), "-1");
  EXPECT_EQ(log.messages(QtCriticalMsg), (QStringList{"Unexpected m_value: 7", "Unexpected m_value: -1"}));
}

TEST_F(ApplicationPermissionsTest, StatusOfEveryTarget) {
  struct CaptureCase {
    CaptureAuthorization system;
    Status expected;
  };
  const QList<CaptureCase> captureCases = {
      {CaptureAuthorization::NotDetermined, Status::NotDetermined},
      {CaptureAuthorization::Restricted, Status::Denied},
      {CaptureAuthorization::Denied, Status::Denied},
      {CaptureAuthorization::Authorized, Status::Granted},
  };
  for (const CaptureCase& c : captureCases) {
    m_system->setCaptureAuthorization(CaptureMediaType::Video, c.system);
    // Puts audio back, since the previous round left it at that round's value. In the Denied round
    // it would still be Restricted, and the microphone would read Denied instead of NotDetermined.
    // With the reset, the next check shows that the camera's state doesn't affect the microphone.
    m_system->setCaptureAuthorization(CaptureMediaType::Audio, CaptureAuthorization::NotDetermined);
    EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::Camera), c.expected);
    EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::Microphone), Status::NotDetermined);
    m_system->setCaptureAuthorization(CaptureMediaType::Audio, c.system);
    EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::Microphone), c.expected);
  }
  // Never asked: screen recording and remote control are Denied, not NotDetermined.
  EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::ScreenRecording), Status::Denied);
  EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::RemoteControl), Status::Denied);
  // The two accesses are switched on one after the other to show that they are independent: remote
  // control stays Denied until post-event access is given too.
  m_system->setScreenCaptureAccess(true);
  EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::ScreenRecording), Status::Granted);
  EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::RemoteControl), Status::Denied);
  m_system->setPostEventAccess(true);
  EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::RemoteControl), Status::Granted);
  // A status query never prompts.
  EXPECT_EQ(m_system->captureRequestCount() + m_system->screenCaptureRequestCount() + m_system->postEventRequestCount(),
            0);
}

TEST_F(ApplicationPermissionsTest, InvalidTargetIsLoggedDeniedAndNeverAnswered) {
  const Target invalid(static_cast<Target::Value>(4));
  {
    LogCapture log;
    EXPECT_EQ(ApplicationPermissions::permissionStatusOf(invalid), Status::Denied);
    // The second message quotes the target's name. Building that name for the value 4 logs the
    // first message, which is why it comes before.
    EXPECT_EQ(log.messages(QtCriticalMsg),
              (QStringList{"Unexpected m_value: 4", "Invalid ApplicationPermissionTarget: \"4\""}));
  }
  LogCapture log;
  Answer answer;
  ApplicationPermissions::requestPermissionFor(invalid, &m_guiObject, answer.callback());
  // Runs whatever may have been queued, so a count of zero means that the callback was neither
  // called directly nor posted for later.
  QCoreApplication::processEvents();
  EXPECT_EQ(answer.calls, 0);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Invalid ApplicationPermissionTarget: \"4\""));
  EXPECT_EQ(m_system->captureRequestCount() + m_system->screenCaptureRequestCount() + m_system->postEventRequestCount(),
            0);
}

TEST_F(ApplicationPermissionsTest, KnownStatusOnTheContextsThreadIsAnsweredBeforeReturning) {
  m_system->setCaptureAuthorization(CaptureMediaType::Video, CaptureAuthorization::Authorized);
  m_system->setCaptureAuthorization(CaptureMediaType::Audio, CaptureAuthorization::Restricted);
  Answer camera;
  Answer microphone;
  ApplicationPermissions::requestPermissionFor(Target::Camera, &m_guiObject, camera.callback());
  ApplicationPermissions::requestPermissionFor(Target::Microphone, &m_guiObject, microphone.callback());
  // No events have been processed up to here, so a queued callback would have left the status
  // empty and failed these checks.
  EXPECT_EQ(camera.status, Status::Granted);
  EXPECT_EQ(microphone.status, Status::Denied);
  EXPECT_EQ(m_system->captureRequestCount(), 0) << "a known status needs no request";
}

TEST_F(ApplicationPermissionsTest, UndeterminedCameraIsAnsweredLaterOnTheContextsThread) {
  for (const bool granted : {true, false}) {
    SCOPED_TRACE(granted);
    // The first round leaves the camera Granted. Without this reset the second request would be
    // answered at once, and no request would be pending.
    m_system->setCaptureAuthorization(CaptureMediaType::Video, CaptureAuthorization::NotDetermined);
    Answer answer;
    ApplicationPermissions::requestPermissionFor(Target::Camera, &m_guiObject, answer.callback());
    EXPECT_EQ(answer.calls, 0);
    ASSERT_EQ(m_system->pendingCaptureRequestCount(), 1);

    // The system answers on a thread of its own.
    std::thread systemQueue([&] { m_system->answerCaptureRequests(granted); });
    systemQueue.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.calls > 0; }, kWaitMs));
    EXPECT_EQ(answer.status, granted ? Status::Granted : Status::Denied);
    EXPECT_EQ(answer.thread, m_guiObject.thread());
    EXPECT_EQ(ApplicationPermissions::permissionStatusOf(Target::Camera), answer.status);
  }
}

// The system's answer is always queued, even when it arrives on the context's own thread.
TEST_F(ApplicationPermissionsTest, SystemAnswerIsQueuedEvenOnTheContextsThread) {
  Answer answer;
  ApplicationPermissions::requestPermissionFor(Target::Microphone, &m_guiObject, answer.callback());
  m_system->answerCaptureRequests(true);
  // The backend was answered on the thread where the context lives, so a direct call would have
  // been possible. A count of zero shows that it was queued all the same.
  EXPECT_EQ(answer.calls, 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return answer.calls > 0; }, kWaitMs));
  EXPECT_EQ(answer.status, Status::Granted);
  EXPECT_EQ(answer.calls, 1);
}

TEST_F(ApplicationPermissionsTest, RequestFromAWorkerIsAnsweredOnTheContextsThread) {
  m_system->setCaptureAuthorization(CaptureMediaType::Video, CaptureAuthorization::Authorized);
  m_system->setScreenCaptureRequestAnswer(true);
  Answer camera;
  Answer screen;
  Answer nullContext;
  runOnWorker([&] {
    ApplicationPermissions::requestPermissionFor(Target::Camera, &m_guiObject, camera.callback());
    ApplicationPermissions::requestPermissionFor(Target::ScreenRecording, &m_guiObject, screen.callback());
    ApplicationPermissions::requestPermissionFor(Target::Camera, nullptr, nullContext.callback());
  });
  // The worker has finished by now. The callbacks run while this wait processes events, on the
  // thread that also reads the counts.
  ASSERT_TRUE(QTest::qWaitFor([&] { return camera.calls && screen.calls && nullContext.calls; }, kWaitMs));
  EXPECT_EQ(camera.status, Status::Granted);
  EXPECT_EQ(screen.status, Status::Granted);
  EXPECT_EQ(nullContext.status, Status::Granted);
  EXPECT_EQ(camera.thread, m_guiObject.thread());
  EXPECT_EQ(screen.thread, m_guiObject.thread());
  // With no context object, the answer goes to the application object's thread, not to the worker
  // that asked.
  EXPECT_EQ(nullContext.thread, QCoreApplication::instance()->thread());
}

TEST_F(ApplicationPermissionsTest, ScreenRecordingAndRemoteControlRequestsAskTheSystem) {
  struct Case {
    Target target;
    bool answer;
    Status expected;
  };
  // For each target the refusal comes first, because a granted request leaves the status Granted.
  // This way the second request also starts from Denied.
  const QList<Case> cases = {
      {Target::ScreenRecording, false, Status::Denied},
      {Target::ScreenRecording, true, Status::Granted},
      {Target::RemoteControl, false, Status::Denied},
      {Target::RemoteControl, true, Status::Granted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.name().toStdString() + (c.answer ? " granted" : " denied"));
    m_system->setScreenCaptureRequestAnswer(c.answer);
    m_system->setPostEventRequestAnswer(c.answer);
    Answer answer;
    ApplicationPermissions::requestPermissionFor(c.target, nullptr, answer.callback());
    EXPECT_EQ(answer.status, c.expected) << "answered at once on the application's thread";
    EXPECT_EQ(ApplicationPermissions::permissionStatusOf(c.target), c.expected);
  }
  // Four rounds, two for each target, and each made one request. An earlier refusal doesn't stop
  // the next request from reaching the system, unlike a camera or microphone status that is
  // already known.
  EXPECT_EQ(m_system->screenCaptureRequestCount(), 2);
  EXPECT_EQ(m_system->postEventRequestCount(), 2);
}

TEST_F(ApplicationPermissionsTest, EmptyCallbackStillAsksTheSystem) {
  ApplicationPermissions::requestPermissionFor(Target::Camera, &m_guiObject, {});
  ApplicationPermissions::requestPermissionFor(Target::ScreenRecording, &m_guiObject, {});
  EXPECT_EQ(m_system->captureRequestCount(), 1);
  EXPECT_EQ(m_system->screenCaptureRequestCount(), 1);
  m_system->answerCaptureRequests(true);
  // Lets anything queued by the answer run inside this test, where calling the empty callback
  // would show up as a failure.
  QCoreApplication::processEvents();
}

TEST_F(ApplicationPermissionsTest, AnswerForADestroyedContextIsDropped) {
  Answer beforeQueued;
  Answer afterQueued;
  auto early = std::make_unique<QObject>();
  auto late = std::make_unique<QObject>();
  ApplicationPermissions::requestPermissionFor(Target::Camera, early.get(), beforeQueued.callback());
  ApplicationPermissions::requestPermissionFor(Target::Camera, late.get(), afterQueued.callback());
  early.reset();                          // gone before the system answers
  m_system->answerCaptureRequests(true);  // the answer for `late` is queued now
  late.reset();                           // gone before the queued call runs
  // The system's answer has made the camera Granted, so this request is answered directly, before
  // any events run. That proves the answer took effect, and that the zero counts below come from
  // the destroyed contexts rather than from a missing answer.
  Answer witness;
  ApplicationPermissions::requestPermissionFor(Target::Camera, &m_guiObject, witness.callback());
  EXPECT_EQ(witness.calls, 1);
  QCoreApplication::processEvents();
  EXPECT_EQ(beforeQueued.calls, 0);
  EXPECT_EQ(afterQueued.calls, 0);
}

TEST_F(ApplicationPermissionsTest, SystemExceptionIsLoggedAndNotAnswered) {
  // The backend raises this from the capture request. The caller must get control back normally,
  // with the exception's name and reason in the log and no call to the callback.
  m_system->setCaptureRequestException("NSInvalidArgumentException", "no usage description");
  LogCapture log;
  Answer answer;
  ApplicationPermissions::requestPermissionFor(Target::Microphone, &m_guiObject, answer.callback());
  QCoreApplication::processEvents();
  EXPECT_EQ(answer.calls, 0);
  EXPECT_EQ(log.messages(QtCriticalMsg),
            QStringList{"NSException - NSInvalidArgumentException: no usage description"});
}

TEST_F(ApplicationPermissionsTest, InvokeCallbackWithArgHonoursTheQueueFlag) {
  using application_permissions_impl::invokeCallbackWithArg;
  Answer direct;
  Answer queued;
  // The context lives on the current thread, so only the last argument differs between these
  // calls: false runs the callback before returning, true leaves it for the event loop. The third
  // call queues an empty callback, which has to pass through without being invoked.
  invokeCallbackWithArg(&m_guiObject, direct.callback(), Status::Denied, false);
  invokeCallbackWithArg(&m_guiObject, queued.callback(), Status::Granted, true);
  invokeCallbackWithArg(&m_guiObject, {}, Status::Granted, true);
  EXPECT_EQ(direct.status, Status::Denied);
  EXPECT_EQ(queued.calls, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(queued.status, Status::Granted);
}
