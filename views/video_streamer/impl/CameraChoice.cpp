#include "views/video_streamer/impl/CameraChoice.h"

#include "media/web_cam_kit/CameraPool.h"
#include "view_util/CameraConfig.h"

namespace video_streamer_impl {

CameraInfo chooseCamera(const Profile* profile) {
  const CameraConfig& config = CameraConfig::getFrom(profile);
  const CameraInfoList cameras = CameraPool::availableCameras();
  // The pool always offers the default camera, which stands for whichever camera is there: with
  // none connected there is nothing to capture.
  if (cameras.findFirstNonDefault().isNull()) return CameraInfo();
  if (config.cameraDeviceId().isEmpty()) return cameras.isEmpty() ? CameraInfo() : cameras.first();
  const CameraInfo byId = cameras.findFirstByCameraDeviceId(config.cameraDeviceId());
  if (!byId.isNull()) return byId;
  return cameras.findFirstByCameraDeviceName(config.cameraDeviceName());
}

}  // namespace video_streamer_impl
