#pragma once
#include <QFuture>

#include "views/user_picture_kit/UserPictureFeeder.h"

class EngineEvent;
class ModelEvent;

namespace user_picture_feeder_impl {

// Feeder ids, GUI thread only.
extern qint64 feederIdCounter;

class UserPictureFeederImpl : public UserPictureFeeder {
  Q_OBJECT

 public:
  UserPictureFeederImpl(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* widget, QObject* parent);
  ~UserPictureFeederImpl() override;

  void setUserPictureOptions(const UserPictureOptions& options) override;
  UserPictureOptions userPictureOptions() const override { return m_options; }
  QImage userPicture() const override { return m_userPicture; }

  qint64 feederId() const { return m_feederId; }

  void onEngineEvent(const EngineEvent& event);
  void onModelEvent(const ModelEvent& event);
  void onLocalCameraVideoFrameChanged();
  void onDrawUserPictureTaskDone(const QImage& image);
  // Gathers the user's state and hands it to a new drawing task, once the user's picture is decoded.
  void scheduleUserPictureUpdate();
  // The camera image to show instead of the stored picture; null when there is none.
  QImage dynamicUserImage() const;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void awaitDecoding(const QFuture<QImage>& decoding);

  qint64 m_feederId;
  qint64 m_userId;
  qint64 m_roomId;
  ViewContext* m_viewContext;
  QWidget* m_widget;
  UserPictureOptions m_options;
  // New options whose drawing has not started yet.
  bool m_optionsAwaitDrawing = false;
  // The user's picture is being decoded: the drawing is scheduled again when it is.
  bool m_pictureAwaitsDecoding = false;
  QImage m_userPicture;
};

}  // namespace user_picture_feeder_impl
