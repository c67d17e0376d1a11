#pragma once
// Video is decoded and encoded by the processor on Linux, and no hardware device is made for a
// codec. Trying one is no quiet probe there: the VDPAU and VA-API libraries print their failures
// to the terminal themselves, past FFmpeg's log, on every machine without the graphics card they
// look for, and a device that could be made would send pictures down paths the client never runs.

namespace video_hardware {

inline constexpr bool kMakesDevices = false;

}  // namespace video_hardware
