#pragma once
// Pictures of a screen cast as the compositor hands them over: rows of four-byte pixels in one of
// the layouts negotiated with PipeWire.
#include <QImage>
#include <QRect>
#include <QSize>

namespace platform_screen_capture_impl {

// Byte order in memory; x is an unused byte. Pixels with alpha are premultiplied, as Wayland
// buffers are.
enum class VideoPixelLayout { Bgrx, Rgbx, Bgra, Rgba };

// A deep copy of the picture of `size` pixels whose first row starts `offset` bytes into `data`
// (`dataSize` bytes long), rows `stride` bytes apart, cut to `crop` when that is not empty. Null
// when the buffer is too short for the picture or the stride for a row, or the picture is empty.
QImage imageFromVideoBuffer(const uchar* data, qsizetype dataSize, qsizetype offset, qsizetype stride, QSize size,
                            VideoPixelLayout layout, const QRect& crop = {});

}  // namespace platform_screen_capture_impl
