#pragma once
// The platform's screen capture back end as screen sharing reads it.
#include <memory>

namespace platform_screen_capture {
class ScreenCaptureBackend;
}

namespace screen_capture {

// The current back end, once it has been told how to name a window that the user chose in the
// desktop's own dialog and that the desktop does not name: in the display language.
std::shared_ptr<platform_screen_capture::ScreenCaptureBackend> captureBackend();

}  // namespace screen_capture
