#pragma once
// Keeps the intercom in step three ways: the server learns this user's four room sets whenever a
// switch changes and after each users-and-rooms synchronisation; the voice link learns whether to
// run and whether anybody hears this user; the runtime users take the server's intercom
// summaries, camera snapshots and camera frames, decoded per sender.
#include <QMap>

#include "controller/impl/InteractionRoutine.h"

class CameraSnapshotBroadcast;
class SvcVideoFrameEvent;
class UserIntercomSummariesResponse;
class UserIntercomSummaryChangedModelEvent;
class UserIntercomSummaryUpdatedEvent;
class UsersToRoomsChartResponse;
class VideoFrameEvent;

namespace controller_impl {

class VideoDecoderStreamHandler;
class VideoFrameEventHandler;

class IntercomInteractionRoutine : public InteractionRoutine {
  Q_OBJECT

 public:
  IntercomInteractionRoutine(ControllerNeeds* needs, QObject* parent);

  void onNetworkMessage(const NetworkMessage& message) override;
  void onModelEvent(const ModelEvent& event) override;

  // For tests: the live handlers by user id.
  const QMap<qint64, VideoDecoderStreamHandler*>& decoderStreamHandlers() const { return m_decoderStreamHandlers; }
  const QMap<qint64, VideoFrameEventHandler*>& frameEventHandlers() const { return m_frameEventHandlers; }

 public slots:
  void updateNetworkIntercomState();
  void onVideoDecoderStreamHandlerDestroyed();
  void onVideoFrameEventHandlerDestroyed(QObject* handler);

 private:
  void handle(const CameraSnapshotBroadcast& broadcast);
  void handle(const UsersToRoomsChartResponse& response);
  void handle(const UserIntercomSummaryUpdatedEvent& event);
  void handle(const UserIntercomSummariesResponse& response);
  void handle(const SvcVideoFrameEvent& event);
  void handle(const VideoFrameEvent& event);
  void handleIntercomStateChanged();
  void handle(const UserIntercomSummaryChangedModelEvent& event);

  QMap<qint64, VideoDecoderStreamHandler*> m_decoderStreamHandlers;
  QMap<qint64, VideoFrameEventHandler*> m_frameEventHandlers;
};

}  // namespace controller_impl
