#pragma once
// Opens each camera once for all its listeners, at the largest size and fastest rate they ask for.
#include "media/web_cam_kit/CameraInfoList.h"

class CameraListener;

class CameraPool {
 public:
  // CameraInfo::DefaultCameraInfo first, then every camera of the system.
  static CameraInfoList availableCameras();
  // The listener must come from CameraListener::createFrom; anything else is ignored.
  static void addCameraListener(CameraListener* listener);
};
