#pragma once
// The byte form of one scalable (SVC) camera frame inside the camera video messages, shared with
// the server: an argument list of the sequence number (Int32), the key-frame flag, the layer count
// (Int32), then per layer its resolution (Size), bit rate (Int32) and data, and last the picture's
// size before encoding (Size). A null frame is the empty byte array.
#include <QByteArray>

class SvcVideoFrame;

namespace protocol_impl {

class SvcVideoFrameSerializer {
 public:
  SvcVideoFrameSerializer() = delete;

  static QByteArray toByteArray(const SvcVideoFrame& frame);
  // Empty bytes give the null frame. On false *frame keeps its value; nothing is logged, the
  // calling message logs its own list. A layer count of 0 or less means no layers; a count beyond
  // the layers present fails. Elements after the original size are ignored.
  static bool fromByteArray(const QByteArray& bytes, SvcVideoFrame* frame);
};

}  // namespace protocol_impl
