#pragma once
// The byte form of one encoded camera packet inside the camera video messages, shared with the
// server: an argument list of the coding format (Int8), the packet bytes, the stream index
// (Int32), the key-frame flag, the duration and both time stamps (Int64), the time base (Size)
// and the auxiliary bytes. A null frame is the empty byte array.
#include <QByteArray>

class QueldaVideoFrame;

namespace protocol_impl {

class VideoFrameSerializer {
 public:
  VideoFrameSerializer() = delete;

  static QByteArray toByteArray(const QueldaVideoFrame& frame);
  // Empty bytes give the null frame. On false *frame keeps its value; nothing is logged, the
  // calling message logs its own list. A coding format outside the table is logged and read as
  // Undefined, and the frame is still taken. Elements after the ninth are ignored.
  static bool fromByteArray(const QByteArray& bytes, QueldaVideoFrame* frame);
};

}  // namespace protocol_impl
