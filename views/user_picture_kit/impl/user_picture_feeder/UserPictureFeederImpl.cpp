/*
 * Keeps one user's decorated picture current for a widget. Engine, model, camera and resize events
 * are narrowed to those that touch this user (and room, where the room matters), and they all end
 * in scheduleUserPictureUpdate(). That method copies the state to show into a drawing task for the
 * thread pool; the finished image comes back by signal to this thread, is stored, and is announced
 * with userPictureChanged(). The constructor schedules nothing, so the picture stays null until
 * the first event, resize or change of options has been drawn.
 */
#include "views/user_picture_kit/impl/user_picture_feeder/UserPictureFeederImpl.h"

#include <QDebug>
#include <QEvent>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/UserEngine.h"
#include "engine/UserPictureEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "look/DpiInfo.h"
#include "model_types/UserToRoomRelation.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/UserPool.h"
#include "view_util/LocalCameraVideoFrameHolder.h"
#include "view_util/ViewContext.h"
#include "views/user_picture_kit/DecodedUserPictures.h"
#include "views/user_picture_kit/impl/user_picture_feeder/DrawUserPictureTask.h"
#include "views/user_picture_kit/impl/user_picture_feeder/UserPictureIndicatorsCache.h"

UserPictureFeeder* UserPictureFeeder::createImpl(qint64 userId, qint64 roomId, ViewContext* viewContext,
                                                 QWidget* widget, QObject* parent) {
  return new user_picture_feeder_impl::UserPictureFeederImpl(userId, roomId, viewContext, widget, parent);
}

namespace user_picture_feeder_impl {

// Counts up and never hands a number out twice, so a task left over from a destroyed feeder is not
// taken for one of a newer feeder.
qint64 feederIdCounter = 0;

// The widget is kept as a plain pointer and read for its size and DPI at each drawing, so it has
// to live as long as events can reach the feeder.
UserPictureFeederImpl::UserPictureFeederImpl(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* widget,
                                             QObject* parent)
    : UserPictureFeeder(parent),
      m_feederId(feederIdCounter++),
      m_userId(userId),
      m_roomId(roomId),
      m_viewContext(viewContext),
      m_widget(widget) {
  Model* model = viewContext->model();
  connect(model->engine(), &Engine::engineEvent, this, &UserPictureFeederImpl::onEngineEvent);
  connect(model, &Model::modelEvent, this, &UserPictureFeederImpl::onModelEvent);
  connect(LocalCameraVideoFrameHolder::instance(viewContext), &LocalCameraVideoFrameHolder::changed, this,
          &UserPictureFeederImpl::onLocalCameraVideoFrameChanged);
  widget->installEventFilter(this);
}

UserPictureFeederImpl::~UserPictureFeederImpl() {
  // A running task finishes; its result finds no receiver.
  DrawUserPictureTaskRegistry::global()->cancelTasksByFeederId(m_feederId);
}

void UserPictureFeederImpl::setUserPictureOptions(const UserPictureOptions& options) {
  // The options start out as default ones, so a first call with equal options draws nothing.
  if (options == m_options) return;
  m_options = options;
  m_optionsAwaitDrawing = true;
  // Puts the drawing off to the next turn of the event loop, so that a burst of calls costs one
  // drawing. Three calls in a row start three timers: the first draws with the third call's
  // options and lowers the flag, and the other two find it down. With the feeder as context, a
  // timer that outlives it does nothing.
  QTimer::singleShot(0, this, [this] {
    // A drawing started since (the widget laid out, its user changed) already has the options.
    if (m_optionsAwaitDrawing) scheduleUserPictureUpdate();
  });
}

void UserPictureFeederImpl::onEngineEvent(const EngineEvent& event) {
  switch (event.type().value()) {
    case EngineEventType::UserUpdated:
      if (static_cast<const UserUpdatedEngineEvent&>(event).user().userId() == m_userId) scheduleUserPictureUpdate();
      break;
    case EngineEventType::UserPictureChanged:
      if (static_cast<const UserPictureChangedEngineEvent&>(event).userId() == m_userId) scheduleUserPictureUpdate();
      break;
    case EngineEventType::UserPictureDeleted:
      if (static_cast<const UserPictureDeletedEngineEvent&>(event).userId() == m_userId) scheduleUserPictureUpdate();
      break;
    case EngineEventType::UserToRoomRelationUpdated: {
      const auto& updated = static_cast<const UserToRoomRelationUpdatedEngineEvent&>(event);
      // Both ids must match: the moderator mark comes from the relation to this very room.
      if (updated.userId() == m_userId && updated.roomId() == m_roomId) scheduleUserPictureUpdate();
      break;
    }
    default:
      break;
  }
}

void UserPictureFeederImpl::onModelEvent(const ModelEvent& event) {
  switch (event.type().value()) {
    case ModelEventType::CameraSnapshotChanged:
      if (static_cast<const CameraSnapshotChangedModelEvent&>(event).m_userId == m_userId) scheduleUserPictureUpdate();
      break;
    case ModelEventType::VideoFrameChanged:
      if (static_cast<const VideoFrameChangedModelEvent&>(event).m_userId == m_userId) scheduleUserPictureUpdate();
      break;
    case ModelEventType::PresenceStatusChanged:
      if (static_cast<const PresenceStatusChangedModelEvent&>(event).concerns(m_userId)) scheduleUserPictureUpdate();
      break;
    case ModelEventType::UserIntercomSummaryChanged: {
      const auto& changed = static_cast<const UserIntercomSummaryChangedModelEvent&>(event);
      if (changed.m_userId == m_userId && changed.m_affectedRoomIds.contains(m_roomId)) scheduleUserPictureUpdate();
      break;
    }
    // Concerns feeders of every user, since my user id is among the options of each drawing and
    // decides who may show the local camera frame.
    case ModelEventType::MyUserCreated:
      scheduleUserPictureUpdate();
      break;
    case ModelEventType::PingTimesChanged:
      if (!m_viewContext->model()->pingTimes().roundTripTimesByUserId().contains(m_userId)) break;
      // Drawing tasks read the graphs concurrently: the cache removes them under its write lock.
      UserPictureIndicatorsCache::global()->removePingScoresImagesOfUser(m_userId);
      // Must follow the removal: the cache key holds size, ratio and user but no ping times, so a
      // task started earlier could pick up the outdated graph.
      scheduleUserPictureUpdate();
      break;
    default:
      break;
  }
}

void UserPictureFeederImpl::onLocalCameraVideoFrameChanged() {
  if (m_userId == m_viewContext->model()->myUserId()) scheduleUserPictureUpdate();
}

void UserPictureFeederImpl::onDrawUserPictureTaskDone(const QImage& image) {
  // Stored before the signal goes out, so that a slot calling userPicture() gets the new image.
  m_userPicture = image;
  emit userPictureChanged();
}

// Tries the live sources first, but only if the user streams the camera to this room: the received
// frame, then, for my own user, the local one. In all other cases the snapshot is returned, also
// for a user who streams only to another room. A null snapshot sends the caller on to the stored
// picture.
QImage UserPictureFeederImpl::dynamicUserImage() const {
  Model* model = m_viewContext->model();
  const CUser* user = model->userPool()->getOrCreateCUser(m_userId);
  if (user->userIntercomSummary().roomIdsToStreamCameraTo().contains(m_roomId)) {
    if (!user->videoFrame().isNull()) return user->videoFrame();
    const QImage& localFrame = LocalCameraVideoFrameHolder::instance(m_viewContext)->videoFrame();
    if (!localFrame.isNull() && m_userId == model->myUserId()) return localFrame;
  }
  return user->cameraSnapshot();
}

void UserPictureFeederImpl::scheduleUserPictureUpdate() {
  // Lowered even if the decoding below postpones the drawing: the repeated call reads m_options
  // afresh, so no change is lost.
  m_optionsAwaitDrawing = false;
  Model* model = m_viewContext->model();
  Engine* engine = model->engine();
  const User user = engine->userEngine()->findUserByUserId(m_userId);
  QImage source = dynamicUserImage();
  if (source.isNull()) {
    const UserPicture picture = engine->userPictureEngine()->findUserPictureByUserId(m_userId);
    const DecodedUserPictures::Outcome decoded = DecodedUserPictures::decodeAside(picture.imageData());
    if (decoded.state == DecodedUserPictures::State::Decoding) {
      awaitDecoding(decoded.decoding);
      // No task is made here, so the widget keeps its present picture until the decoded one is
      // ready.
      return;
    }
    // Refused or unreadable bytes count as no picture.
    if (decoded.state == DecodedUserPictures::State::Refused && !picture.imageData().isEmpty())
      qCritical() << "QImage::fromData failed";
    source = decoded.image;
  }
  const CUser* runtimeUser = model->userPool()->getOrCreateCUser(m_userId);
  const UserToRoomRelation relation =
      engine->userToRoomRelationEngine()->findUserToRoomRelationByUserIdAndRoomId(m_userId, m_roomId);
  // One user can have several series of times; all of them go to the task.
  QList<QList<short>> pingTimes;
  for (const QList<qint16>& times : model->pingTimes().roundTripTimesByUserId().values(m_userId))
    pingTimes.append(times);
  const DrawUserPictureTaskOptions options(
      m_widget->contentsRect().size(), DpiInfo(m_widget), m_roomId, m_userId, model->myUserId(), m_options,
      runtimeUser->userIntercomSummary(), pingTimes, user.status(), runtimeUser->presenceStatus(), user.isAdmin(),
      relation.properties().isModerator());
  // With no picture, the task draws the placeholder.
  auto* task = new DrawUserPictureTask(m_feederId, user.displayName(), source, options);
  // The task lives on this thread and emits from a worker: the slot runs here, later.
  connect(task, &DrawUserPictureTask::done, this, &UserPictureFeederImpl::onDrawUserPictureTaskDone);
  // Comes after connect(), because a worker may finish the drawing before start() even returns.
  // The task is not touched from here on.
  QThreadPool::globalInstance()->start(task, 0);
}

// Only the waiting is limited to one at a time: if an event brings a camera image meanwhile,
// scheduleUserPictureUpdate() does not get here and draws at once.
void UserPictureFeederImpl::awaitDecoding(const QFuture<QImage>& decoding) {
  // What changes meanwhile is gathered once, when the picture is there.
  if (m_pictureAwaitsDecoding) return;
  // Raised before the call: if the callback ran inside it, raising the flag afterwards would leave
  // it up and block every later wait.
  m_pictureAwaitsDecoding = true;
  DecodedUserPictures::whenDecoded(decoding, this, [this](const QImage&) {
    // Lowered before scheduling: the stored picture may have changed meanwhile and need decoding
    // again, and with the flag still up that second wait would be dropped.
    m_pictureAwaitsDecoding = false;
    scheduleUserPictureUpdate();
  });
}

// Qt sends the resize event once the new geometry is set, so contentsRect() already gives the new
// size. Returning false lets the widget handle its events as usual.
bool UserPictureFeederImpl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_widget && event->type() == QEvent::Resize) scheduleUserPictureUpdate();
  return false;
}

}  // namespace user_picture_feeder_impl

#include "views/user_picture_kit/impl/user_picture_feeder/moc_UserPictureFeederImpl.cpp"
#include "views/user_picture_kit/moc_UserPictureFeeder.cpp"
