#pragma once
#include "media/web_cam_kit/CameraInfo.h"

class Profile;

namespace video_streamer_impl {

// The camera the profile's settings name: by device id, else by name; with no id set, the first
// camera there is. A null CameraInfo when none fits or no camera is connected.
CameraInfo chooseCamera(const Profile* profile);

}  // namespace video_streamer_impl
