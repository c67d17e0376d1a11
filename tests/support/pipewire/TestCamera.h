#pragma once
// A camera on a private PipeWire daemon, as a desktop's camera portal or a V4L2 device shows one:
// a Video/Source node that offers YUY2 pictures of one colour in the sizes given, at 30 pictures a
// second, driven by its own clock. A session manager links it to the streams that read it.
#include <QColor>
#include <QList>
#include <QSize>
#include <QString>

#include <memory>

namespace pipewire_test {

class TestCamera {
 public:
  // Takes the connection (PrivatePipeWire::connect()).
  TestCamera(int fd, const QString& nodeName, const QString& description, const QList<QSize>& sizes, QColor colour);
  ~TestCamera();
  TestCamera(const TestCamera&) = delete;
  TestCamera& operator=(const TestCamera&) = delete;

  // Waits (bounded) until the daemon has made the node.
  bool waitUntilPublished(int timeoutMs);
  // Pictures handed to a reader so far.
  int picturesSent() const;

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace pipewire_test
