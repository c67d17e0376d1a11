#pragma once
// The pictures of one PipeWire video node, received on PipeWire's own thread; only the newest
// picture is kept, handed over under a lock.
#include <QImage>

#include <functional>
#include <memory>

namespace platform_screen_capture_impl {

class PipeWireVideoStream {
 public:
  struct Listener {
    // Both run on PipeWire's thread.
    std::function<void()> frameArrived;
    std::function<void()> ended;
  };

  // Connects through `fd` (a socket to the daemon, which the stream owns from now on) to the
  // video node `nodeId` and asks for raw BGRx, RGBx, BGRA or RGBA pictures.
  PipeWireVideoStream(int fd, quint32 nodeId, Listener listener = {});
  ~PipeWireVideoStream();
  PipeWireVideoStream(const PipeWireVideoStream&) = delete;
  PipeWireVideoStream& operator=(const PipeWireVideoStream&) = delete;

  // Null until the first picture arrives.
  QImage latestFrame() const;
  bool hasEnded() const;
  // This stream's own node in the PipeWire graph; 0 until the daemon has made it.
  quint32 ownNodeId() const;

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace platform_screen_capture_impl
