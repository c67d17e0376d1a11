#pragma once
// The object on a camera's servant thread that talks to the device: picks the native format
// nearest to what the listeners want and hands every captured picture on.
#include <QObject>
#include <QTimer>

#include "media/web_cam_kit/impl/CameraFrame.h"

namespace web_cam_kit_impl {

class CameraServant : public QObject {
  Q_OBJECT

 public:
  static CameraServant* createFrom(const QString& cameraDeviceId, QObject* parent);

  virtual void create() = 0;
  virtual CameraFrameFormat currentFormat() const = 0;
  virtual QList<CameraFrameFormat> nativeFormats() const = 0;
  virtual bool doConfigure(const CameraFrameFormat& format) = 0;

  // Servant thread only. An invalid size or a null rate keeps the running one.
  bool configure(const QSize& frameSize, const av_media_kit::FrameRate& frameRate);
  CameraFrameFormat findNearestNativeFormat(const CameraFrameFormat& desired) const;

 signals:
  void videoFrameAvailable(const av_media_kit::VideoFrame& videoFrame);

 protected:
  CameraServant(const QString& cameraDeviceId, QObject* parent) : QObject(parent), m_cameraDeviceId(cameraDeviceId) {}

  QString m_cameraDeviceId;
};

// Retries a failed start with the last format tried, 1000 ms later.
class CameraReconfigurationTimer : public QObject {
  Q_OBJECT

 public:
  explicit CameraReconfigurationTimer(QObject* parent);
  // Cancels a pending retry.
  void setCameraFrameFormat(const CameraFrameFormat& format);
  void start() { m_timer->start(); }
  void stop() { m_timer->stop(); }
  bool isActive() const { return m_timer->isActive(); }

 signals:
  void timeout(const web_cam_kit_impl::CameraFrameFormat& cameraFrameFormat);

 private slots:
  void onTimeout() { emit timeout(m_format); }

 private:
  QTimer* m_timer;
  CameraFrameFormat m_format;
};

}  // namespace web_cam_kit_impl
