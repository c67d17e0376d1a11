/*
 * Holds pictures as planes of pixel data and converts, crops, scales, rotates and mirrors them
 * through libyuv. The static createFrom functions check the caller's planes, view them without
 * copying, deep-copy them and then apply a transform; JPEG and QImage input joins the same path as
 * RGB32. The outcome is a VideoFrameDataImpl whose planes no method alters afterwards, so
 * convertToFormat, crop and scale build a new object or return null. VideoFrameFormat gives the
 * tightly packed layout that loops and offsets rely on, while the real strides, which may be
 * wider, live in VideoFramePlanes. The one thing that changes later is the cached QImage, which a
 * mutex guards.
 */
#include "media/video/AvVideoFrame.h"

#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include <QRecursiveMutex>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <libyuv.h>

namespace av_media_kit_entities_impl {

using av_media_kit::Transform;
using av_media_kit::VideoFrameDataPtr;
using av_media_kit::VideoFrameFormat;

// Also the largest planeCount that VideoFrameData::createFrom accepts, where it appears as a
// literal 8; the two have to change together. The formats handled here use three planes at most.
constexpr int MaxPlanes = 8;

// Planes of one picture, owned (32-byte aligned) or borrowed. Move-only.
class VideoFramePlanes {
 public:
  using Release = void (*)(VideoFramePlanes*);

  VideoFramePlanes() = default;
  ~VideoFramePlanes() {
    // Borrowed planes have no release function, so their memory stays with whoever lent it.
    if (m_release) m_release(this);
  }
  // The members start out empty through their initialisers, so the swap leaves the source empty
  // and nothing is freed twice.
  VideoFramePlanes(VideoFramePlanes&& other) noexcept { swap(other); }
  VideoFramePlanes& operator=(VideoFramePlanes&& other) noexcept {
    // The old planes move into the other object and are freed when it dies. In "planes =
    // f(planes)" that is the returned temporary, so the input stays alive until the call has
    // finished.
    swap(other);
    return *this;
  }
  VideoFramePlanes(const VideoFramePlanes&) = delete;
  VideoFramePlanes& operator=(const VideoFramePlanes&) = delete;

  void swap(VideoFramePlanes& other) {
    std::swap(m_planeData, other.m_planeData);
    std::swap(m_planeSize, other.m_planeSize);
    std::swap(m_bytesPerLine, other.m_bytesPerLine);
    // The release function has to travel with the pointers, since it is what marks them as owned.
    std::swap(m_release, other.m_release);
  }

  bool isValid() const {
    for (int i = 0; i < MaxPlanes; ++i) {
      // Only the first non-null plane is judged. An object with no plane at all is invalid, which
      // is how the functions below report failure.
      if (m_planeData[i]) return m_bytesPerLine[i] >= 1 && m_planeSize[i] > 0;
    }
    return false;
  }

  static void FreeMemory(VideoFramePlanes* planes) {
    // Stops at the first null plane, so owned planes must be filled from index 0 without gaps.
    // That also makes it right for a set that was only partly allocated.
    for (int i = 0; i < MaxPlanes && planes->m_planeData[i]; ++i) {
      std::free(planes->m_planeData[i]);
      planes->m_planeData[i] = nullptr;
      planes->m_planeSize[i] = 0;
      planes->m_bytesPerLine[i] = 0;
    }
  }

  // Owned planes of the format's layout at its size (a stride may be given for every plane).
  static VideoFramePlanes allocate(const VideoFrameFormat& format) {
    VideoFramePlanes planes;
    // Set before the first allocation, so that an early return frees the planes obtained so far.
    planes.m_release = FreeMemory;
    // An invalid format has a planeCount of -1: the loop is skipped and the empty result fails
    // isValid.
    for (int i = 0; i < format.planeCount(); ++i) {
      const int stride = format.bytesPerLine(i);
      const int size = stride * format.linesPerPlane(i);
      // JPEG ends here, because its bytesPerLine is 0.
      if (size <= 0) return VideoFramePlanes();
      // std::aligned_alloc wants a size that is a multiple of the alignment, hence the rounding
      // up: 100 bytes become 128. m_planeSize keeps the unrounded 100.
      planes.m_planeData[i] = static_cast<uchar*>(std::aligned_alloc(32, size_t((size + 31) / 32 * 32)));
      if (!planes.m_planeData[i]) return VideoFramePlanes();
      planes.m_planeSize[i] = size;
      planes.m_bytesPerLine[i] = stride;
    }
    return planes;
  }

  // A view over memory that must outlive it. The const is cast away because the same type serves
  // as a conversion target, as in toImage; a view over read-only data may only be used as a
  // source.
  static VideoFramePlanes borrow(int count, const uchar* const data[], const int sizes[], const int bytesPerLine[]) {
    VideoFramePlanes planes;
    for (int i = 0; i < count && i < MaxPlanes; ++i) {
      planes.m_planeData[i] = const_cast<uchar*>(data[i]);
      planes.m_planeSize[i] = sizes[i];
      planes.m_bytesPerLine[i] = bytesPerLine[i];
    }
    return planes;
  }

  // The validated deep copy of planes given from outside.
  static VideoFramePlanes createFrom(const VideoFrameFormat& format, const VideoFramePlanes& source) {
    VideoFramePlanes planes;
    planes.m_release = FreeMemory;
    for (int i = 0; i < format.planeCount(); ++i) {
      const int visible = format.bytesPerLine(i);
      const int lines = format.linesPerPlane(i);
      // Computed in 64 bits, since stride times lines can exceed an int for large pictures.
      const long long minimum = (long long)visible * lines;
      if (!source.m_planeData[i] || source.m_planeSize[i] < minimum) return VideoFramePlanes();
      // A stride of 0 means tightly packed. For a negative stride only the magnitude counts, and
      // reading starts at the given pointer.
      const int stride = source.m_bytesPerLine[i] != 0 ? std::abs(source.m_bytesPerLine[i]) : visible;
      if (stride < visible) return VideoFramePlanes();
      const long long planeSize = (long long)stride * lines;
      // A buffer may end right after the visible part of its last line. With a stride of 64, 60
      // visible bytes and 10 lines, the full size is 640, and 636 is accepted too.
      const bool fits = source.m_planeSize[i] >= planeSize || source.m_planeSize[i] == planeSize - stride + visible;
      if (!fits || planeSize > INT_MAX) return VideoFramePlanes();
      planes.m_planeData[i] = static_cast<uchar*>(std::aligned_alloc(32, size_t((planeSize + 31) / 32 * 32)));
      if (!planes.m_planeData[i]) return VideoFramePlanes();
      // Takes the smaller size: a buffer with a cut last line is not read past its end, and a
      // larger one does not overrun the copy. In the 636-byte case the last 4 bytes of the copy
      // stay unset, but they are padding.
      std::memcpy(planes.m_planeData[i], source.m_planeData[i], size_t(std::min<long long>(source.m_planeSize[i], planeSize)));
      planes.m_planeSize[i] = int(planeSize);
      planes.m_bytesPerLine[i] = stride;
    }
    return planes;
  }

  // Filled from index 0; a null entry ends the list.
  uchar* m_planeData[MaxPlanes] = {};
  // Bytes in use, stride padding included but without the rounding added for the allocation.
  int m_planeSize[MaxPlanes] = {};
  // Distance in bytes between line starts, which can be larger than
  // VideoFrameFormat::bytesPerLine. Pixel access must step by this value and not by the format's.
  int m_bytesPerLine[MaxPlanes] = {};
  // Null for borrowed or empty planes, FreeMemory for owned ones.
  Release m_release = nullptr;
};

namespace {

// Cast to libyuv::FilterMode in scale, so it has to match the library's value for the box filter.
const int kBoxFilter = 3;

// Hands out a writable pointer even from const planes, which is how the routines below fill a
// target they take by const reference. The index is not checked.
uchar* p(const VideoFramePlanes& planes, int i) { return planes.m_planeData[i]; }
int s(const VideoFramePlanes& planes, int i) { return planes.m_bytesPerLine[i]; }

// Every plane copied byte for byte.
bool copyPlanes(const VideoFrameFormat& format, const VideoFramePlanes& from, const VideoFramePlanes& to) {
  // The strides of the two sides may differ, so lines are copied one by one with only their
  // visible bytes, and the source's padding is left behind.
  for (int i = 0; i < format.planeCount(); ++i)
    libyuv::CopyPlane(p(from, i), s(from, i), p(to, i), s(to, i), format.bytesPerLine(i), format.linesPerPlane(i));
  return true;
}

using Format = VideoFrameFormat::PixelFormat;

// One libyuv call from source to target planes of the same size; -1 when the pair is not direct.
int convertDirect(Format from, const VideoFramePlanes& a, Format to, const VideoFramePlanes& b, int w, int h) {
  // Packs both formats into one number for the switch; NV12 to YUV420P is 4 * 16 + 6 = 70. The
  // labels are literals and take RGB32 as 1, UYVY 2, YUYV 3, NV12 4, NV21 5 and YUV420P 6, so
  // renumbering the enum would send pictures to the wrong routine without a compile error.
  const auto pair = [](Format x, Format y) { return int(x) * 16 + int(y); };
  switch (pair(from, to)) {
    case 1 * 16 + 1:
      return libyuv::ARGBCopy(p(a, 0), s(a, 0), p(b, 0), s(b, 0), w, h);
    case 1 * 16 + 2:
      return libyuv::ARGBToUYVY(p(a, 0), s(a, 0), p(b, 0), s(b, 0), w, h);
    case 1 * 16 + 3:
      return libyuv::ARGBToYUY2(p(a, 0), s(a, 0), p(b, 0), s(b, 0), w, h);
    case 1 * 16 + 4:
      return libyuv::ARGBToNV12(p(a, 0), s(a, 0), p(b, 0), s(b, 0), p(b, 1), s(b, 1), w, h);
    case 1 * 16 + 5:
      return libyuv::ARGBToNV21(p(a, 0), s(a, 0), p(b, 0), s(b, 0), p(b, 1), s(b, 1), w, h);
    case 1 * 16 + 6:
      return libyuv::ARGBToI420(p(a, 0), s(a, 0), p(b, 0), s(b, 0), p(b, 1), s(b, 1), p(b, 2), s(b, 2), w, h);
    case 2 * 16 + 1:
      return libyuv::UYVYToARGB(p(a, 0), s(a, 0), p(b, 0), s(b, 0), w, h);
    case 2 * 16 + 4:
      return libyuv::UYVYToNV12(p(a, 0), s(a, 0), p(b, 0), s(b, 0), p(b, 1), s(b, 1), w, h);
    case 2 * 16 + 6:
      return libyuv::UYVYToI420(p(a, 0), s(a, 0), p(b, 0), s(b, 0), p(b, 1), s(b, 1), p(b, 2), s(b, 2), w, h);
    case 3 * 16 + 1:
      return libyuv::YUY2ToARGB(p(a, 0), s(a, 0), p(b, 0), s(b, 0), w, h);
    case 3 * 16 + 4:
      return libyuv::YUY2ToNV12(p(a, 0), s(a, 0), p(b, 0), s(b, 0), p(b, 1), s(b, 1), w, h);
    case 3 * 16 + 6:
      return libyuv::YUY2ToI420(p(a, 0), s(a, 0), p(b, 0), s(b, 0), p(b, 1), s(b, 1), p(b, 2), s(b, 2), w, h);
    case 4 * 16 + 1:
      return libyuv::NV12ToARGB(p(a, 0), s(a, 0), p(a, 1), s(a, 1), p(b, 0), s(b, 0), w, h);
    case 4 * 16 + 6:
      return libyuv::NV12ToI420(p(a, 0), s(a, 0), p(a, 1), s(a, 1), p(b, 0), s(b, 0), p(b, 1), s(b, 1), p(b, 2),
                                s(b, 2), w, h);
    case 5 * 16 + 1:
      return libyuv::NV21ToARGB(p(a, 0), s(a, 0), p(a, 1), s(a, 1), p(b, 0), s(b, 0), w, h);
    case 5 * 16 + 4:
      return libyuv::NV21ToNV12(p(a, 0), s(a, 0), p(a, 1), s(a, 1), p(b, 0), s(b, 0), p(b, 1), s(b, 1), w, h);
    case 5 * 16 + 6:
      return libyuv::NV21ToI420(p(a, 0), s(a, 0), p(a, 1), s(a, 1), p(b, 0), s(b, 0), p(b, 1), s(b, 1), p(b, 2),
                                s(b, 2), w, h);
    case 6 * 16 + 1:
      return libyuv::I420ToARGB(p(a, 0), s(a, 0), p(a, 1), s(a, 1), p(a, 2), s(a, 2), p(b, 0), s(b, 0), w, h);
    case 6 * 16 + 2:
      return libyuv::I420ToUYVY(p(a, 0), s(a, 0), p(a, 1), s(a, 1), p(a, 2), s(a, 2), p(b, 0), s(b, 0), w, h);
    case 6 * 16 + 3:
      return libyuv::I420ToYUY2(p(a, 0), s(a, 0), p(a, 1), s(a, 1), p(a, 2), s(a, 2), p(b, 0), s(b, 0), w, h);
    case 6 * 16 + 4:
      return libyuv::I420ToNV12(p(a, 0), s(a, 0), p(a, 1), s(a, 1), p(a, 2), s(a, 2), p(b, 0), s(b, 0), p(b, 1),
                                s(b, 1), w, h);
    case 6 * 16 + 5:
      return libyuv::I420ToNV21(p(a, 0), s(a, 0), p(a, 1), s(a, 1), p(a, 2), s(a, 2), p(b, 0), s(b, 0), p(b, 1),
                                s(b, 1), w, h);
    case 6 * 16 + 6:
      return libyuv::I420Copy(p(a, 0), s(a, 0), p(a, 1), s(a, 1), p(a, 2), s(a, 2), p(b, 0), s(b, 0), p(b, 1), s(b, 1),
                              p(b, 2), s(b, 2), w, h);
    default:
      // Pairs such as NV12 to UYVY have no entry; the callers then go through YUV420P.
      return -1;
  }
}

// A range test that depends on the enum's order: the six raw formats must stay contiguous from
// RGB32 to YUV420P. It includes the packed ones and keeps out Invalid and JPEG.
bool isPlanar(Format format) { return format >= VideoFrameFormat::RGB32 && format <= VideoFrameFormat::YUV420P; }

}  // namespace

// Converts planes of one pixel format into new planes of another at the same size.
VideoFramePlanes toPixelFormat(const VideoFrameFormat& source, const VideoFramePlanes& planes, Format target) {
  const Format from = source.pixelFormat();
  if (!isPlanar(from) || !isPlanar(target)) return VideoFramePlanes();
  const VideoFrameFormat targetFormat(target, source.frameSize());
  VideoFramePlanes result = VideoFramePlanes::allocate(targetFormat);
  if (!result.isValid()) return VideoFramePlanes();
  const int w = source.frameSize().width();
  const int h = source.frameSize().height();
  // The table in convertDirect has same-format entries for RGB32 and YUV420P only, so the other
  // four are copied here.
  if (from == target && from != VideoFrameFormat::RGB32 && from != VideoFrameFormat::YUV420P) {
    copyPlanes(source, planes, result);
    return result;
  }
  int status = convertDirect(from, planes, target, result, w, h);
  if (status == -1) {
    // Goes by way of YUV420P. Each of the six formats has a direct entry to it, so the nested call
    // finds its pair in the table; NV12 to UYVY thus becomes NV12 to YUV420P to UYVY.
    const VideoFramePlanes i420 = toPixelFormat(source, planes, VideoFrameFormat::YUV420P);
    if (!i420.isValid()) return VideoFramePlanes();
    status = convertDirect(VideoFrameFormat::YUV420P, i420, target, result, w, h);
  }
  // The explicit move is required: in a conditional expression the named result would otherwise be
  // copied, and the copy constructor is deleted.
  return status == 0 ? std::move(result) : VideoFramePlanes();
}

VideoFramePlanes mirrorPlanes(const VideoFrameFormat& format, const VideoFramePlanes& planes) {
  VideoFramePlanes result = VideoFramePlanes::allocate(format);
  if (!result.isValid()) return VideoFramePlanes();
  const int w = format.frameSize().width();
  const int h = format.frameSize().height();
  switch (format.pixelFormat()) {
    case VideoFrameFormat::RGB32:
      if (libyuv::ARGBMirror(p(planes, 0), s(planes, 0), p(result, 0), s(result, 0), w, h) != 0) return VideoFramePlanes();
      return result;
    case VideoFrameFormat::YUV420P:
      for (int i = 0; i < 3; ++i) {
        // Chroma planes have half the width and height, so each plane is mirrored at its own
        // resolution.
        const QSize r = format.resolutionPerPlane(i);
        libyuv::MirrorPlane(p(planes, i), s(planes, i), p(result, i), s(result, i), r.width(), r.height());
      }
      return result;
    case VideoFrameFormat::NV12:
    case VideoFrameFormat::NV21: {
      libyuv::MirrorPlane(p(planes, 0), s(planes, 0), p(result, 0), s(result, 0), w, h);
      const QSize r = format.resolutionPerPlane(1);
      // Mirrors whole U/V pairs and keeps the byte order inside each. The width is therefore
      // counted in pairs: 320 for a picture 640 wide, although the line holds 640 bytes.
      libyuv::MirrorUVPlane(p(planes, 1), s(planes, 1), p(result, 1), s(result, 1), r.width(), r.height());
      return result;
    }
    default:
      // The packed 4:2:2 formats end here, so transformed converts them to YUV420P before calling.
      return VideoFramePlanes();
  }
}

// Rotated planes and their format (90 and 270 swap the sides; NV12 and NV21 become YUV420P).
VideoFramePlanes rotatePlanes(const VideoFrameFormat& format, const VideoFramePlanes& planes, int angle,
                              VideoFrameFormat* rotatedFormat) {
  // An angle of 0 is refused as well, so callers have to skip the call when there is nothing to
  // turn.
  if (angle != 90 && angle != 180 && angle != 270) return VideoFramePlanes();
  const auto mode = libyuv::RotationMode(angle);
  const int w = format.frameSize().width();
  const int h = format.frameSize().height();
  // The target of a quarter turn has its sides swapped, 640x480 becoming 480x640, while the libyuv
  // calls below still take the source's width and height.
  const QSize turned = angle == 180 ? QSize(w, h) : QSize(h, w);
  const Format pixelFormat = format.pixelFormat();
  const Format outputFormat =
      pixelFormat == VideoFrameFormat::NV12 || pixelFormat == VideoFrameFormat::NV21 ? VideoFrameFormat::YUV420P : pixelFormat;
  *rotatedFormat = VideoFrameFormat(outputFormat, turned);
  VideoFramePlanes result = VideoFramePlanes::allocate(*rotatedFormat);
  if (!result.isValid()) return VideoFramePlanes();
  switch (pixelFormat) {
    case VideoFrameFormat::RGB32:
      if (libyuv::ARGBRotate(p(planes, 0), s(planes, 0), p(result, 0), s(result, 0), w, h, mode) != 0)
        return VideoFramePlanes();
      return result;
    case VideoFrameFormat::YUV420P:
      for (int i = 0; i < 3; ++i) {
        const QSize r = format.resolutionPerPlane(i);
        libyuv::RotatePlane(p(planes, i), s(planes, i), p(result, i), s(result, i), r.width(), r.height(), mode);
      }
      return result;
    case VideoFrameFormat::NV12:
    case VideoFrameFormat::NV21: {
      libyuv::RotatePlane(p(planes, 0), s(planes, 0), p(result, 0), s(result, 0), w, h, mode);
      const QSize r = format.resolutionPerPlane(1);
      // SplitRotateUV writes the first byte of each pair to its first output. NV12 stores U first
      // and NV21 stores V first, so for NV21 the outputs are exchanged to keep U in plane 1 and V
      // in plane 2.
      const bool uFirst = pixelFormat == VideoFrameFormat::NV12;
      libyuv::SplitRotateUV(p(planes, 1), s(planes, 1), p(result, uFirst ? 1 : 2), s(result, uFirst ? 1 : 2),
                            p(result, uFirst ? 2 : 1), s(result, uFirst ? 2 : 1), r.width(), r.height(), mode);
      return result;
    }
    default:
      return VideoFramePlanes();
  }
}

class VideoFrameDataImpl : public av_media_kit::VideoFrameData {
 public:
  // Takes over the planes, which must already match the format in count and size; nothing is
  // checked here.
  VideoFrameDataImpl(const VideoFrameFormat& format, VideoFramePlanes&& planes)
      : m_videoFrameFormat(format), m_videoFramePlanes(std::move(planes)) {}

  VideoFrameFormat videoFrameFormat() const override { return m_videoFrameFormat; }
  // Counts stride padding too, so the sum can exceed width times height times the bytes per pixel.
  int dataSize() const override {
    int total = 0;
    for (int i = 0; i < m_videoFrameFormat.planeCount(); ++i) total += bytesPerPlane(i);
    return total;
  }
  int bytesPerLine(int plane) const override {
    return m_videoFrameFormat.containsPlane(plane) ? m_videoFramePlanes.m_bytesPerLine[plane] : 0;
  }
  int bytesPerPlane(int plane) const override {
    return m_videoFrameFormat.containsPlane(plane)
               ? m_videoFramePlanes.m_bytesPerLine[plane] * m_videoFrameFormat.linesPerPlane(plane)
               : 0;
  }
  const uchar* bits(int plane) const override {
    return m_videoFrameFormat.containsPlane(plane) ? m_videoFramePlanes.m_planeData[plane] : nullptr;
  }

  // Only the pixel format of the argument is used; its frame size is ignored and the result keeps
  // this picture's size. Asking for the current format yields a separate copy.
  VideoFrameDataPtr convertToFormat(const VideoFrameFormat& format) const override {
    if (format.pixelFormat() == VideoFrameFormat::JPEG) {
      qWarning() << "Conversion to JPEG format not supported";
      return nullptr;
    }
    VideoFramePlanes planes = toPixelFormat(m_videoFrameFormat, m_videoFramePlanes, format.pixelFormat());
    if (!planes.isValid()) return nullptr;
    return std::make_shared<VideoFrameDataImpl>(VideoFrameFormat(format.pixelFormat(), m_videoFrameFormat.frameSize()),
                                                std::move(planes));
  }

  VideoFrameDataPtr crop(const QRect& rect) const override {
    if (m_videoFrameFormat.pixelFormat() == VideoFrameFormat::JPEG) {
      qWarning() << "Crop of JPEG format not supported";
      return nullptr;
    }
    // Rounds position and size down to even numbers, so that chroma samples and 4:2:2 pixel pairs
    // are not split. A rect at (3, 5) of 101x51 becomes (2, 4) of 100x50, and a side of 1 becomes
    // 0 and is refused below.
    const QRect aligned(rect.left() & ~1, rect.top() & ~1, rect.width() & ~1, rect.height() & ~1);
    const QSize size = m_videoFrameFormat.frameSize();
    if (aligned.isEmpty() || !QRect(QPoint(0, 0), size).contains(aligned)) {
      qWarning() << "Invalid crop region";
      return nullptr;
    }
    const VideoFrameFormat cropped(m_videoFrameFormat.pixelFormat(), aligned.size());
    VideoFramePlanes planes = VideoFramePlanes::allocate(cropped);
    if (!planes.isValid()) return nullptr;
    for (int i = 0; i < cropped.planeCount(); ++i) {
      const QSize planeSize = m_videoFrameFormat.resolutionPerPlane(i);
      const double xScale = double(size.width()) / planeSize.width();
      const double yScale = double(size.height()) / planeSize.height();
      // The position is scaled to the plane and then turned into bytes. For NV12 at 640x480 with a
      // stride of 640, cropping at (100, 50) gives for plane 1 a column offset of 2 * 50 = 100 and
      // a line offset of 640 * 25 = 16000, so copying starts at byte 16100. The real stride is
      // used, not the format's packed one.
      const long long offset =
          (long long)(m_videoFrameFormat.bytesPerPixel(i) * (aligned.left() / xScale)) +
          (long long)(double(m_videoFramePlanes.m_bytesPerLine[i]) * (aligned.top() / yScale));
      libyuv::CopyPlane(m_videoFramePlanes.m_planeData[i] + offset, m_videoFramePlanes.m_bytesPerLine[i],
                        planes.m_planeData[i], planes.m_bytesPerLine[i], cropped.bytesPerLine(i), cropped.linesPerPlane(i));
    }
    return std::make_shared<VideoFrameDataImpl>(cropped, std::move(planes));
  }

  VideoFrameDataPtr scale(const QSize& size) const override {
    const Format format = m_videoFrameFormat.pixelFormat();
    if (format == VideoFrameFormat::JPEG) {
      qWarning() << "Scale of JPEG format not supported";
      return nullptr;
    }
    if (size.width() < 0 || size.height() < 0) {
      qWarning() << "Invalid size";
      return nullptr;
    }
    if (format == VideoFrameFormat::UYVY || format == VideoFrameFormat::YUYV) {
      // scale has no branch for packed 4:2:2, so these are scaled as NV12 and the result stays
      // NV12; callers must read the format from the returned data.
      const VideoFrameDataPtr nv12 = convertToFormat(VideoFrameFormat(VideoFrameFormat::NV12, m_videoFrameFormat.frameSize()));
      return nv12 ? nv12->scale(size) : nullptr;
    }
    // Sides are rounded down to even, for RGB32 too: 101x57 gives 100x56. A side of 0 or 1 ends up
    // as 0, which the isValid check turns into null.
    const VideoFrameFormat scaled(format, QSize(size.width() & ~1, size.height() & ~1));
    if (!scaled.isValid()) return nullptr;
    VideoFramePlanes planes = VideoFramePlanes::allocate(scaled);
    if (!planes.isValid()) return nullptr;
    const VideoFramePlanes& a = m_videoFramePlanes;
    const int w = m_videoFrameFormat.frameSize().width();
    const int h = m_videoFrameFormat.frameSize().height();
    const int dw = scaled.frameSize().width();
    const int dh = scaled.frameSize().height();
    const auto filter = libyuv::FilterMode(kBoxFilter);
    int status = -1;
    if (format == VideoFrameFormat::RGB32)
      status = libyuv::ARGBScale(p(a, 0), s(a, 0), w, h, p(planes, 0), s(planes, 0), dw, dh, filter);
    else if (format == VideoFrameFormat::NV12 || format == VideoFrameFormat::NV21)
      status = libyuv::NV12Scale(p(a, 0), s(a, 0), p(a, 1), s(a, 1), w, h, p(planes, 0), s(planes, 0), p(planes, 1),
                                 s(planes, 1), dw, dh, filter);
    else if (format == VideoFrameFormat::YUV420P)
      status = libyuv::I420Scale(p(a, 0), s(a, 0), p(a, 1), s(a, 1), p(a, 2), s(a, 2), w, h, p(planes, 0), s(planes, 0),
                                 p(planes, 1), s(planes, 1), p(planes, 2), s(planes, 2), dw, dh, filter);
    if (status != 0) return nullptr;
    return std::make_shared<VideoFrameDataImpl>(scaled, std::move(planes));
  }

  QImage toImage() const override {
    // Held for the whole conversion, so that concurrent callers wait for the first one and then
    // get the cached image.
    QMutexLocker locker(&m_imageMutex);
    if (!m_image.isNull()) return m_image;
    if (m_videoFrameFormat.pixelFormat() == VideoFrameFormat::JPEG) return QImage();
    QImage image(m_videoFrameFormat.frameSize(), QImage::Format_RGB32);
    if (image.isNull()) return QImage();
    const VideoFrameFormat target(VideoFrameFormat::RGB32, m_videoFrameFormat.frameSize());
    const uchar* bits[] = {image.bits()};
    const int sizes[] = {int(image.sizeInBytes())};
    const int strides[] = {int(image.bytesPerLine())};
    // Lets libyuv write straight into the QImage's buffer with the stride Qt chose, which saves a
    // copy. The view owns nothing, and image outlives it.
    const VideoFramePlanes into = VideoFramePlanes::borrow(1, bits, sizes, strides);
    const int w = target.frameSize().width();
    const int h = target.frameSize().height();
    const Format from = m_videoFrameFormat.pixelFormat();
    int status = convertDirect(from, m_videoFramePlanes, VideoFrameFormat::RGB32, into, w, h);
    if (status == -1) {
      const VideoFramePlanes i420 = toPixelFormat(m_videoFrameFormat, m_videoFramePlanes, VideoFrameFormat::YUV420P);
      status = i420.isValid() ? convertDirect(VideoFrameFormat::YUV420P, i420, VideoFrameFormat::RGB32, into, w, h) : -1;
    }
    if (status != 0) return QImage();
    // Cached only after success, so a failed conversion is tried again on the next call.
    m_image = image;
    return m_image;
  }

 private:
  VideoFrameFormat m_videoFrameFormat;
  VideoFramePlanes m_videoFramePlanes;
  // Guards m_image only; the format and planes are not written after construction and are read
  // without it.
  mutable QRecursiveMutex m_imageMutex;
  mutable QImage m_image;
};

// Rotation first, then mirroring; the copy stands when the transform is null.
VideoFrameDataPtr transformed(const VideoFrameFormat& format, VideoFramePlanes&& copy, const Transform& transform) {
  // Tracks what planes currently holds and must be updated after each step. The final format can
  // differ from the input: NV12 stays NV12 when only mirrored but comes out as YUV420P when
  // rotated.
  VideoFrameFormat current = format;
  VideoFramePlanes planes = std::move(copy);
  // The packed 4:2:2 layouts have no per-pixel routine: they are turned as YUV420P.
  if (!transform.isNull() && (format.pixelFormat() == VideoFrameFormat::UYVY || format.pixelFormat() == VideoFrameFormat::YUYV)) {
    // current still describes the old planes during this call, so it may only be replaced on the
    // next line.
    planes = toPixelFormat(current, planes, VideoFrameFormat::YUV420P);
    current = VideoFrameFormat(VideoFrameFormat::YUV420P, current.frameSize());
    if (!planes.isValid()) return nullptr;
  }
  if (transform.rotateAngle() != Transform::Rotate0) {
    // A separate variable is needed: rotatePlanes writes the new format before it has finished
    // reading the source format, so passing current for both would give it the wrong chroma sizes.
    VideoFrameFormat rotatedFormat;
    planes = rotatePlanes(current, planes, int(transform.rotateAngle()), &rotatedFormat);
    if (!planes.isValid()) return nullptr;
    current = rotatedFormat;
  }
  if (transform.isMirrored()) {
    planes = mirrorPlanes(current, planes);
    if (!planes.isValid()) return nullptr;
  }
  return std::make_shared<VideoFrameDataImpl>(current, std::move(planes));
}

}  // namespace av_media_kit_entities_impl

namespace av_media_kit {

using av_media_kit_entities_impl::VideoFramePlanes;

// Takes the rate unclamped and expresses it in thousandths, cutting off the rest: 12.5 becomes
// 12500. createFrom is the variant that limits the range.
FrameRate::FrameRate(double framesPerSecond)
    : m_isNull(false), m_framesPerSecond(framesPerSecond), m_numerator(unsigned(framesPerSecond * 1000.0)) {}

FrameRate::FrameRate(double framesPerSecond, unsigned numerator, unsigned denominator)
    : m_isNull(false), m_framesPerSecond(framesPerSecond), m_numerator(numerator), m_denominator(denominator) {}

FrameRate FrameRate::createFrom(double framesPerSecond) {
  // NaN needs its own case because std::clamp would pass it through. The lower bound keeps the
  // numerator at 1 or more: a rate of 0 becomes 0.001, stored as 1/1000.
  const double clamped = std::isnan(framesPerSecond) ? 0.001 : std::clamp(framesPerSecond, 0.001, 1000.0);
  return FrameRate(clamped, unsigned(clamped * 1000.0), 1000);
}

FrameRate FrameRate::createFrom(unsigned numerator, unsigned denominator) {
  // Zeros are replaced by 1 for the quotient only, while the numerator and denominator are stored
  // as given. 30000 and 1001 give about 29.97.
  return FrameRate(double(numerator == 0 ? 1 : numerator) / double(denominator == 0 ? 1 : denominator), numerator,
                   denominator);
}

bool FrameRate::operator==(const FrameRate& other) const {
  const double a = m_framesPerSecond;
  const double b = other.m_framesPerSecond;
  // The rates may differ by one part in 10^12, but the fractions must match exactly:
  // createFrom(25.0) holds 25000/1000 and so is not equal to createFrom(25, 1).
  return m_isNull == other.m_isNull && std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b)) &&
         m_numerator == other.m_numerator && m_denominator == other.m_denominator;
}

bool VideoFrameFormat::isValid() const {
  return m_pixelFormat != Invalid && m_frameSize.width() > 0 && m_frameSize.height() > 0;
}

int VideoFrameFormat::planeCount() const {
  switch (m_pixelFormat) {
    case RGB32:
    case UYVY:
    case YUYV:
    case JPEG:
      return 1;
    case NV12:
    case NV21:
      return 2;
    case YUV420P:
      return 3;
    default:
      // Negative for an invalid format, so loops up to planeCount do not run.
      return -1;
  }
}

// Visible bytes in a line without padding, which is the smallest stride a plane may have. YUV420P
// at 640 wide gives 640, 320 and 320.
int VideoFrameFormat::bytesPerLine(int plane) const {
  if (!containsPlane(plane)) return -1;
  const int w = m_frameSize.width();
  switch (m_pixelFormat) {
    case RGB32:
      return 4 * w;
    case UYVY:
    case YUYV:
      return 2 * w;
    case NV12:
    case NV21:
      // Holds for the chroma plane too: half as many samples, each a U/V pair of two bytes.
      return w;
    case YUV420P:
      return plane == 0 ? w : w / 2;
    default:
      return 0;
  }
}

int VideoFrameFormat::linesPerPlane(int plane) const {
  if (!containsPlane(plane)) return -1;
  // Compressed data has no lines; together with a bytesPerLine of 0 this keeps JPEG from being
  // allocated as planes.
  if (m_pixelFormat == JPEG) return 1;
  return plane == 0 ? m_frameSize.height() : m_frameSize.height() / 2;
}

int VideoFrameFormat::bytesPerPixel(int plane) const {
  if (!containsPlane(plane)) return -1;
  switch (m_pixelFormat) {
    case RGB32:
      return 4;
    case UYVY:
    case YUYV:
      return 2;
    case NV12:
    case NV21:
      // Plane 1 counts a U/V pair as one pixel, in line with resolutionPerPlane; crop multiplies
      // the two to find its byte offset.
      return plane == 0 ? 1 : 2;
    case YUV420P:
      return 1;
    default:
      return 0;
  }
}

// Size in samples, not bytes: plane 1 of NV12 at 640x480 is 320x240, while its lines are 640 bytes
// long.
QSize VideoFrameFormat::resolutionPerPlane(int plane) const {
  if (!containsPlane(plane)) return QSize(-1, -1);
  if (plane == 0) return m_frameSize;
  return QSize(m_frameSize.width() / 2, m_frameSize.height() / 2);
}

QString VideoFrameFormat::debugName(PixelFormat pixelFormat) {
  switch (pixelFormat) {
    case RGB32:
      return QStringLiteral("RGB32");
    case UYVY:
      return QStringLiteral("UYUV");
    case YUYV:
      return QStringLiteral("YUYV");
    case NV12:
      return QStringLiteral("NV12");
    case NV21:
      return QStringLiteral("NV21");
    case YUV420P:
      return QStringLiteral("YUV420P");
    case JPEG:
      return QStringLiteral("JPEG");
    default:
      return QString();
  }
}

VideoFrameDataPtr VideoFrameData::createFrom(const VideoFrameFormat& format, int planeCount, const uchar* const planes[],
                                             const int planeSizes[], const int bytesPerLine[]) {
  return createFrom(format, Transform(), planeCount, planes, planeSizes, bytesPerLine);
}

VideoFrameDataPtr VideoFrameData::createFrom(const VideoFrameFormat& format, const Transform& transform, int planeCount,
                                             const uchar* const planes[], const int planeSizes[],
                                             const int bytesPerLine[]) {
  // The bound on planeCount protects the arrays of 8 filled below.
  if (!format.isValid() || !planes || !planeSizes || !bytesPerLine || planeCount < 1 || planeCount > 8) return nullptr;
  if (format.pixelFormat() == VideoFrameFormat::JPEG) {
    if (planeSizes[0] <= 0 || !planes[0]) return nullptr;
    QImage image;
    if (!image.loadFromData(planes[0], planeSizes[0])) return nullptr;
    // The decoded picture comes back in through the QImage overload, so the frame is RGB32 with
    // the size found in the JPEG data, not the size in format.
    return createFrom(image.convertToFormat(QImage::Format_RGB32), transform);
  }
  const int formatPlanes = format.planeCount();
  // A single plane for a format with several means one buffer that holds them all in sequence.
  if (planeCount != 1 && planeCount != formatPlanes) return nullptr;
  // libyuv rounds chroma up for odd sides, past the planes of this layout: such pictures are refused.
  const bool subsampled = format.pixelFormat() != VideoFrameFormat::RGB32;
  // A width of 5 would have 2 chroma samples in this layout, but 3 in libyuv.
  if (subsampled && (format.frameSize().width() % 2 != 0 || format.frameSize().height() % 2 != 0)) return nullptr;
  const uchar* data[8] = {};
  int sizes[8] = {};
  int strides[8] = {};
  if (planeCount == formatPlanes) {
    for (int i = 0; i < planeCount; ++i) {
      data[i] = planes[i];
      sizes[i] = planeSizes[i];
      strides[i] = bytesPerLine[i];
    }
  } else {
    // One buffer with the planes one after another.
    const bool sharedStride =
        bytesPerLine[0] != 0 && (format.pixelFormat() == VideoFrameFormat::NV12 || format.pixelFormat() == VideoFrameFormat::NV21);
    long long offset = 0;
    for (int i = 0; i < formatPlanes; ++i) {
      // A given stride applies to both planes of NV12 and NV21, whose chroma lines are as long as
      // the luma lines. For YUV420P it applies to plane 0 only, and chroma is taken as packed. At
      // 640x480 with a stride of 704, plane 1 starts at 704 * 480 = 337920 in both cases, with a
      // stride of 704 for NV12 and 320 for YUV420P.
      strides[i] = sharedStride ? std::abs(bytesPerLine[0]) : (i == 0 && bytesPerLine[0] != 0 ? std::abs(bytesPerLine[0]) : format.bytesPerLine(i));
      const long long size = (long long)strides[i] * format.linesPerPlane(i);
      // Each plane must fit with its full stride, so a cut last line is refused here, unlike for
      // planes passed separately.
      if (offset + size > planeSizes[0]) return nullptr;
      data[i] = planes[0] + offset;
      sizes[i] = int(size);
      offset += size;
    }
  }
  const VideoFramePlanes borrowed = VideoFramePlanes::borrow(formatPlanes, data, sizes, strides);
  // After this copy the result no longer depends on the caller's buffers.
  VideoFramePlanes copy = VideoFramePlanes::createFrom(format, borrowed);
  if (!copy.isValid()) return nullptr;
  if (transform.isNull()) return std::make_shared<av_media_kit_entities_impl::VideoFrameDataImpl>(format, std::move(copy));
  return av_media_kit_entities_impl::transformed(format, std::move(copy), transform);
}

VideoFrameDataPtr VideoFrameData::createFrom(const QImage& image) { return createFrom(image, Transform()); }

VideoFrameDataPtr VideoFrameData::createFrom(const QImage& image, const Transform& transform) {
  if (image.isNull()) return nullptr;
  const QImage::Format format = image.format();
  // These three share one layout of 32 bits per pixel, so their bytes can be taken as they are.
  // Alpha is not applied and premultiplied colours are not converted back; an image in another
  // format has to be converted by the caller first.
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied)
    return nullptr;
  const uchar* planes[] = {image.constBits()};
  const int sizes[] = {int(image.sizeInBytes())};
  const int strides[] = {int(image.bytesPerLine())};
  return createFrom(VideoFrameFormat(VideoFrameFormat::RGB32, image.size()), transform, 1, planes, sizes, strides);
}

VideoFrameFormat VideoFrame::videoFrameFormat() const {
  // A frame without data reports a default-constructed format.
  return m_videoFrameData ? m_videoFrameData->videoFrameFormat() : VideoFrameFormat();
}

QImage VideoFrame::toImage() const { return m_videoFrameData ? m_videoFrameData->toImage() : QImage(); }

QDebug operator<<(QDebug debug, const FrameRate& rate) {
  // Restores the stream's spacing and quoting on return, so that nospace does not leak into the
  // caller's output.
  QDebugStateSaver saver(debug);
  debug.nospace() << rate.framesPerSecond();
  return debug;
}

QDebug operator<<(QDebug debug, const VideoFrameFormat& format) {
  QDebugStateSaver saver(debug);
  debug.noquote().nospace() << "Pixel Format: " << VideoFrameFormat::debugName(format.pixelFormat())
                            << ", Frame Size: " << format.frameSize();
  return debug;
}

}  // namespace av_media_kit
