#pragma once
// A video source on the test's own PipeWire daemon that plays the desktop's part: it sends
// pictures of two known colours and links itself to the client's stream the way a session
// manager would.
#include <QColor>
#include <QRect>
#include <QSize>

#include <cstdint>

#include <memory>

namespace screen_capture_portal_test {

// The desktop's video node: pictures whose left half is `left` and right half `right`, in the one
// raw layout given (a spa_video_format), driven by its own clock. With a `crop`, every buffer
// says that only that part of it is the picture, as window casts do.
class TestVideoSource {
 public:
  TestVideoSource(int fd, uint32_t videoFormat, QSize size, QColor left, QColor right, QRect crop = {});
  ~TestVideoSource();
  // Waits (bounded) until the daemon has made the node; 0 when it did not.
  quint32 waitForNodeId(int timeoutMs);
  // The node the source links to once it appears: the client's screen cast stream.
  static constexpr const char* ClientNodeName = "quelda-screen-cast";

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace screen_capture_portal_test
