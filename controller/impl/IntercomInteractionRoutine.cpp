/*
 * Dispatches network messages and model events by type to the matching handle overload. Outward,
 * the current master summary is read afresh each time and turned into a voice link state or a
 * request to the server. Inward, summaries, snapshots and frames are applied to the user or the
 * video handler of their sender. Two maps keyed by user id hold the video handlers: one is created
 * at a sender's first usable frame, is owned by this routine as its QObject parent, and is dropped
 * from its map once its destroyed signal arrives.
 */
#include "controller/impl/IntercomInteractionRoutine.h"

#include <QDebug>
#include <QImage>

#include "controller/ControllerNeeds.h"
#include "controller/impl/VideoDecoderStreamHandler.h"
#include "controller/impl/VideoFrameEventHandler.h"
#include "core/safe_picture/SafePicture.h"
#include "core/time/UtcClock.h"
#include "media/video/EncodedVideoFrame.h"
#include "model/CUser.h"
#include "model/IntercomRoutesWatcher.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/UserPool.h"
#include "model_types/SvcVideoFrame.h"
#include "model_types/UserIntercomSummary.h"
#include "model_types/UserSessionSettings.h"
#include "network/Network.h"
#include "network/NetworkIntercomSummary.h"
#include "protocol/CameraSnapshotBroadcast.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/SetUserIntercomSummaryRequest.h"
#include "protocol/SvcVideoFrameEvent.h"
#include "protocol/SvcVideoFrameEventConfirmationCommand.h"
#include "protocol/UserIntercomSummariesRequest.h"
#include "protocol/UserIntercomSummariesResponse.h"
#include "protocol/UserIntercomSummaryUpdatedEvent.h"
#include "protocol/UsersToRoomsChartResponse.h"
#include "protocol/VideoFrameEvent.h"

namespace controller_impl {

namespace {

// Carries all four room sets in full, not a difference, so a single request is enough to bring the
// server up to date whatever it held before.
SetUserIntercomSummaryRequest setRequestOf(const UserIntercomSummary& master) {
  return SetUserIntercomSummaryRequest(Request::nextRequestId(), master.roomIdsToReceiveAudioFrom(),
                                       master.roomIdsToStreamAudioTo(), master.roomIdsToReceiveCameraFrom(),
                                       master.roomIdsToStreamCameraTo());
}

}  // namespace

IntercomInteractionRoutine::IntercomInteractionRoutine(ControllerNeeds* needs, QObject* parent)
    : InteractionRoutine(needs, parent) {
  // Both sources feed the far-end listener flag, and neither is among the model events handled
  // below, so they need connections of their own.
  connect(needs, &ControllerNeeds::userSessionSettingsChanged, this,
          &IntercomInteractionRoutine::updateNetworkIntercomState);
  connect(IntercomRoutesWatcher::instance(model()), &IntercomRoutesWatcher::changed, this,
          &IntercomInteractionRoutine::updateNetworkIntercomState);
}

void IntercomInteractionRoutine::onNetworkMessage(const NetworkMessage& message) {
  // Each routine receives every message, so types without a case are ignored; the type also
  // justifies each downcast.
  switch (message.type().value()) {
    case NetworkMessageType::CameraSnapshotBroadcast:
      handle(static_cast<const CameraSnapshotBroadcast&>(message));
      break;
    case NetworkMessageType::UsersToRoomsChartResponse:
      handle(static_cast<const UsersToRoomsChartResponse&>(message));
      break;
    case NetworkMessageType::UserIntercomSummaryUpdatedEvent:
      handle(static_cast<const UserIntercomSummaryUpdatedEvent&>(message));
      break;
    case NetworkMessageType::UserIntercomSummariesResponse:
      handle(static_cast<const UserIntercomSummariesResponse&>(message));
      break;
    case NetworkMessageType::SvcVideoFrameEvent:
      handle(static_cast<const SvcVideoFrameEvent&>(message));
      break;
    case NetworkMessageType::VideoFrameEvent:
      handle(static_cast<const VideoFrameEvent&>(message));
      break;
    default:
      break;
  }
}

void IntercomInteractionRoutine::onModelEvent(const ModelEvent& event) {
  switch (event.type().value()) {
    case ModelEventType::IntercomStateChanged:
      handleIntercomStateChanged();
      break;
    case ModelEventType::UserIntercomSummaryChanged:
      handle(static_cast<const UserIntercomSummaryChangedModelEvent&>(event));
      break;
    default:
      break;
  }
}

void IntercomInteractionRoutine::updateNetworkIntercomState() {
  // Everything is recomputed from current state, so repeated calls and calls in any order are
  // harmless. Example: no room to receive audio from, one room to stream to, no audio route and
  // voice echo off give listening false, talking true and far-end listener false.
  const UserIntercomSummary& master = model()->masterUserIntercomSummary();
  const bool isListening = !master.roomIdsToReceiveAudioFrom().isEmpty();
  const bool isTalking = !master.roomIdsToStreamAudioTo().isEmpty();
  // With the voice echo on, the server plays my own voice back to me: a listener all the same.
  const bool hasFarEndListener = IntercomRoutesWatcher::instance(model())->hasAudioRoute() ||
                                 needs()->userSessionSettings().isVoiceEchoEnabled();
  network()->setNetworkIntercomSummary(NetworkIntercomSummary(isListening, isTalking, hasFarEndListener));
}

void IntercomInteractionRoutine::handleIntercomStateChanged() {
  updateNetworkIntercomState();
  network()->sendUserTriggeredRequest(setRequestOf(model()->masterUserIntercomSummary()), this);
}

// The response serves only as a signal that users and rooms have been synchronised; its content is
// not read. The client then asks for the summaries of the users and also sends its own sets, even
// if no switch has changed.
void IntercomInteractionRoutine::handle(const UsersToRoomsChartResponse&) {
  updateNetworkIntercomState();
  network()->sendToServer(UserIntercomSummariesRequest(Request::nextRequestId()));
  network()->sendToServer(setRequestOf(model()->masterUserIntercomSummary()));
}

void IntercomInteractionRoutine::handle(const UserIntercomSummaryUpdatedEvent& event) {
  const UserIntercomSummary& summary = event.userIntercomSummary();
  // The pool may return null for the id; the summary is then dropped.
  if (CUser* user = model()->userPool()->getOrCreateKnownCUser(summary.userId())) user->setUserIntercomSummary(summary);
}

void IntercomInteractionRoutine::handle(const UserIntercomSummariesResponse& response) {
  for (const UserIntercomSummary& summary : response.userIntercomSummaries()) {
    if (CUser* user = model()->userPool()->getOrCreateKnownCUser(summary.userId())) user->setUserIntercomSummary(summary);
  }
}

void IntercomInteractionRoutine::handle(const UserIntercomSummaryChangedModelEvent& event) {
  const FlatSet<qint64>& streamsTo = event.m_userIntercomSummary.roomIdsToStreamCameraTo();
  // Only a change of camera targets can end a handler here. Going from rooms {1, 2} to {2} passes
  // this test but keeps the sender's handler, since one target remains; going from {2} to {} ends
  // it.
  if (streamsTo == event.m_oldUserIntercomSummary.roomIdsToStreamCameraTo()) return;
  // Checks every handler's sender, not just the user of the event. deleteLater matters: an
  // immediate delete would run the destroyed slot, which erases from this map and would invalidate
  // the iterator in use.
  for (auto it = m_frameEventHandlers.cbegin(); it != m_frameEventHandlers.cend(); ++it) {
    UserPool* pool = model()->userPool();
    // Looks the user up without creating one; a sender missing from the pool loses the handler as
    // well.
    const CUser* user = pool->findCUser(it.key());
    if (!user || user->userIntercomSummary().roomIdsToStreamCameraTo().isEmpty()) it.value()->deleteLater();
  }
}

void IntercomInteractionRoutine::handle(const CameraSnapshotBroadcast& broadcast) {
  CUser* user = model()->userPool()->getOrCreateKnownCUser(broadcast.userId());
  QImage image;
  // Empty data leaves the image null, and so does data that cannot be decoded, which is also
  // logged. In both cases the null image is passed on below and replaces the previous snapshot.
  if (!broadcast.cameraSnapshotImageData().isEmpty()) {
    image = SafePicture::fromData(broadcast.cameraSnapshotImageData()).read();
    if (image.isNull()) qCritical() << "Cannot create QImage";
  }
  if (user) user->setCameraSnapshot(image);
}

void IntercomInteractionRoutine::handle(const SvcVideoFrameEvent& event) {
  // Confirmed before any early return, so frames that are then ignored, such as the user's own
  // with video echo off, are confirmed too.
  network()->sendToServer(SvcVideoFrameEventConfirmationCommand(event.svcVideoFrameEventId(), UtcClock::nowMillis()));
  const qint64 senderUserId = event.senderUserId();
  if (senderUserId == model()->myUserId() && !needs()->userSessionSettings().isVideoEchoEnabled()) return;
  CUser* user = model()->userPool()->getOrCreateKnownCUser(senderUserId);
  const SvcVideoFrame& frame = event.svcVideoFrame();
  // A null event or frame blanks the sender's picture and creates no decoder; a decoder that
  // already exists is kept for later frames.
  if (event.isNull() || frame.isNull()) {
    if (user) user->setVideoFrame(QImage());
    return;
  }
  // QMap::value yields a null pointer for an absent key, so a sender's first frame creates the
  // handler and later frames reuse it, keeping one decoding stream per sender.
  VideoDecoderStreamHandler* handler = m_decoderStreamHandlers.value(senderUserId);
  if (!handler) {
    handler = new VideoDecoderStreamHandler(&m_decoderStreamHandlers, model(), senderUserId, this);
    connect(handler, &QObject::destroyed, this, &IntercomInteractionRoutine::onVideoDecoderStreamHandlerDestroyed);
    m_decoderStreamHandlers.insert(senderUserId, handler);
  }
  // The layers are rebuilt in the order received, and the sequence number and key frame flag
  // travel with them to the decoder.
  QList<EncodedVideoFrameSVCLayer> layers;
  for (const SvcVideoFrameLayer& layer : frame.layers())
    layers.append(EncodedVideoFrameSVCLayer(layer.resolution(), unsigned(layer.bitrate()), layer.data()));
  handler->decodeFrame(EncodedVideoFrame(VideoCodecType::VP9, unsigned(frame.sequenceNumber()), frame.originalSize(),
                                         layers, frame.isKeyFrame()));
}

// Forwards every frame to the sender's handler; this method itself neither confirms it nor tests
// for null or for the user's own id.
void IntercomInteractionRoutine::handle(const VideoFrameEvent& event) {
  const qint64 senderUserId = event.senderUserId();
  VideoFrameEventHandler* handler = m_frameEventHandlers.value(senderUserId);
  if (!handler) {
    handler = new VideoFrameEventHandler(model(), senderUserId, this);
    connect(handler, &QObject::destroyed, this, &IntercomInteractionRoutine::onVideoFrameEventHandlerDestroyed);
    m_frameEventHandlers.insert(senderUserId, handler);
  }
  handler->handle(event);
}

// The entries are found by the handler's address, not its user: a handler that has already taken
// itself out of the map may be destroyed after a newer handler of the same user was entered.
void IntercomInteractionRoutine::onVideoDecoderStreamHandlerDestroyed() {
  // sender() is valid only while a signal is being delivered, so this slot works through its
  // connection; called directly it would get null and remove nothing.
  QObject* handler = sender();
  for (auto it = m_decoderStreamHandlers.begin(); it != m_decoderStreamHandlers.end();) {
    it = static_cast<QObject*>(it.value()) == handler ? m_decoderStreamHandlers.erase(it) : std::next(it);
  }
}

void IntercomInteractionRoutine::onVideoFrameEventHandlerDestroyed(QObject* handler) {
  // When destroyed is emitted the derived part of the handler is already gone, so the pointer is
  // only compared, not used. erase returns the following iterator, hence the loop advances by
  // either erase or std::next, not by both.
  for (auto it = m_frameEventHandlers.begin(); it != m_frameEventHandlers.end();) {
    it = static_cast<QObject*>(it.value()) == handler ? m_frameEventHandlers.erase(it) : std::next(it);
  }
}

}  // namespace controller_impl

#include "controller/impl/moc_IntercomInteractionRoutine.cpp"
