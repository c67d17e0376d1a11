#pragma once
// The pixel format conversions that libyuv makes faster than swscale, with the toolkit's 32-bit
// byte order (libyuv's, the reverse of FFmpeg's).
struct AVFrame;

namespace ffmpeg_toolkit_impl {

// Converts the planes of a frame into a frame of the same size in another format: libyuv's result
// (0 on success) for a pair it serves, -1 for any other pair, which is left to swscale.
int convertWithLibyuv(const AVFrame* source, AVFrame* target);

}  // namespace ffmpeg_toolkit_impl
