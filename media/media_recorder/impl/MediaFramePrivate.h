#pragma once
// The FFmpeg frame operations behind MediaFrame. Out of memory throws std::bad_alloc; any other
// FFmpeg failure throws std::runtime_error.
struct AVFrame;

namespace media_recorder::media_recorder_impl {

class MediaFramePrivate {
 public:
  static AVFrame* create();
  static void free(AVFrame** frame);
  // A new frame referring to the same buffers, with the same properties.
  static AVFrame* ref(const AVFrame* frame);
  // An independent copy of the data.
  static AVFrame* clone(const AVFrame* frame);
  static void detach(AVFrame* frame);
  static void unref(AVFrame* frame);
  static void createBuffers(AVFrame* frame);
};

}  // namespace media_recorder::media_recorder_impl
