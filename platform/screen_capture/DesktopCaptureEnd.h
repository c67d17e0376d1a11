#pragma once
// Where the desktop itself lets the user choose what is captured (the Wayland portal's dialog), it
// may say no, or stop a capture later: then no picture will come, however long the capture waits.

namespace platform_screen_capture {

enum class DesktopCaptureEnd {
  None,     // nothing decided against the capture (or the desktop has no say)
  Refused,  // the desktop's dialog was cancelled or refused, before any picture came
  Ended,    // the desktop ended the capture after its pictures had begun
};

}  // namespace platform_screen_capture
