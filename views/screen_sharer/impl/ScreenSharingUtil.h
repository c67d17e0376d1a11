#pragma once
// The conversions between captured pictures, encoder pictures and the frames' byte form.
#include <QByteArray>

class EncodedVideoFrame;
class VideoFrame;
struct ScreenCaptureFrame;

namespace screen_sharer_impl {

struct ScreenSharingUtil {
  static VideoFrame toVideoFrame(const ScreenCaptureFrame& frame);
  static ScreenCaptureFrame fromVideoFrame(const VideoFrame& frame);
  static QByteArray serializeEncodedScreenVideoFrame(const EncodedVideoFrame& frame);
  static EncodedVideoFrame deserializeEncodedScreenVideoFrame(const QByteArray& bytes);
};

}  // namespace screen_sharer_impl
