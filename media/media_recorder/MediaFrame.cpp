/*
 * Builds, shares, changes and converts audio and video frames, each object owning one AVFrame. The
 * create() functions check their arguments, have a helper fill in the AVFrame's parameters and
 * allocate its buffers, and then copy in sample or pixel data where some is given. Clones take a
 * further reference to the buffers, and the setters and writable plane accessors call detach()
 * first, so a write does not reach other holders. Bad arguments give a logged null, whereas a
 * failed FFmpeg allocation or reference throws. MediaFramePtr adds ownership on top by cloning on
 * copy and deleting on destruction.
 */
#include "media/media_recorder/MediaFrame.h"

#include <QDebug>
#include <QImage>
#include <QVideoFrame>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <new>
#include <stdexcept>

#include "media/media_recorder/impl/MediaFramePrivate.h"
#include "media/media_recorder/impl/utils/Utils.h"

namespace media_recorder {

namespace media_recorder_impl {

namespace {

// Zero and positive results pass. Out of memory is itself a negative code, so it has to be tested
// first, or it would be reported as a runtime_error with a misleading text.
void throwOnFrameError(int result, const char* text) {
  if (result == AVERROR(ENOMEM)) throw std::bad_alloc();
  if (result < 0) throw std::runtime_error(text);
}

}  // namespace

// The result is an empty AVFrame without buffers; ref() or createBuffers() has to supply them
// before there is data to read or write.
AVFrame* MediaFramePrivate::create() {
  AVFrame* frame = av_frame_alloc();
  if (!frame) throw std::bad_alloc();
  return frame;
}

// Takes the address of the pointer because av_frame_free also sets it to null. The buffers
// themselves go away when their last reference does, so clones stay usable.
void MediaFramePrivate::free(AVFrame** frame) { av_frame_free(frame); }

// av_frame_ref copies the properties, such as format and times, and adds a reference to the
// buffers. The new AVFrame is freed before the throw because nothing else owns it yet.
AVFrame* MediaFramePrivate::ref(const AVFrame* frame) {
  AVFrame* result = create();
  const int error = av_frame_ref(result, frame);
  if (error < 0) {
    av_frame_free(&result);
    throwOnFrameError(error, "bad frame");
  }
  return result;
}

// Unlike ref(), this ends with buffers of its own: the fresh reference makes them shared, and
// detach() then has to copy them. If that copy fails, the half-made frame is freed and the
// exception goes on.
AVFrame* MediaFramePrivate::clone(const AVFrame* frame) {
  AVFrame* result = ref(frame);
  try {
    detach(result);
  } catch (...) {
    av_frame_free(&result);
    throw;
  }
  return result;
}

// Does nothing when this frame is the sole owner of its buffers. Otherwise the data moves to new
// buffers, so plane pointers fetched earlier no longer belong to this frame. A frame without
// buffers makes it throw.
void MediaFramePrivate::detach(AVFrame* frame) { throwOnFrameError(av_frame_make_writable(frame), "bad frame"); }

void MediaFramePrivate::unref(AVFrame* frame) { av_frame_unref(frame); }

// The format and either the picture size or the sample count and channel layout must be set
// before, as the buffer sizes come from them. An alignment of 0 lets FFmpeg choose one for the
// processor, so a line can be longer than its pixels need. Calling this on a frame that has
// buffers would leak them.
void MediaFramePrivate::createBuffers(AVFrame* frame) {
  throwOnFrameError(av_frame_get_buffer(frame, 0), "av_frame_get_buffer failed: invalid frame params");
}

}  // namespace media_recorder_impl

using media_recorder_impl::MediaFramePrivate;

// --- MediaFrame

MediaFrame::MediaFrame() : m_frame(MediaFramePrivate::create()) {}

MediaFrame::~MediaFrame() { MediaFramePrivate::free(&m_frame); }

// The C++ type decides, not the AVFrame's contents. While the MediaFrame constructor or destructor
// runs, both tests are false, because the derived part does not exist then.
bool MediaFrame::isAudioFrame() const { return dynamic_cast<const AudioFrame*>(this) != nullptr; }
bool MediaFrame::isVideoFrame() const { return dynamic_cast<const VideoFrame*>(this) != nullptr; }

int MediaFrame::planesCount() const {
  if (isVideoFrame()) {
    // A negative result, for a format FFmpeg does not know, becomes 0, so the loops over planes
    // simply do nothing.
    const int count = av_pix_fmt_count_planes(AVPixelFormat(m_frame->format));
    return count < 0 ? 0 : count;
  }
  if (isAudioFrame()) {
    // Planar audio has one plane per channel, so 5.1 in FloatPlanar has six; packed audio has one,
    // whatever its channel count.
    return av_sample_fmt_is_planar(AVSampleFormat(m_frame->format)) ? m_frame->ch_layout.nb_channels : 1;
  }
  return 0;
}

QList<const void*> MediaFrame::constPlanesData() const {
  QList<const void*> result;
  const int count = planesCount();
  // extended_data and not data, because data has just eight entries and planar audio can have more
  // channels. For video the two are the same array.
  for (int i = 0; i < count; ++i) result.append(m_frame->extended_data[i]);
  return result;
}

QList<void*> MediaFrame::planesData() {
  const int count = planesCount();
  if (count == 0) return {};
  // Has to come before the pointers are read, since it may replace the buffers; pointers collected
  // earlier would lead to the data that clones still use.
  detach();
  QList<void*> result;
  for (int i = 0; i < count; ++i) result.append(m_frame->extended_data[i]);
  return result;
}

// Does not detach, so the memory may be shared with clones and must not be written through a cast.
// An index out of range gives null.
const void* MediaFrame::constPlaneData(int index) const {
  return index >= 0 && index < planesCount() ? m_frame->extended_data[index] : nullptr;
}

void* MediaFrame::planeData(int index) {
  // The index is tested before detaching, so a bad one does not cost a copy of the buffers.
  if (index < 0 || index >= planesCount()) return nullptr;
  detach();
  return m_frame->extended_data[index];
}

QList<int> MediaFrame::planeLineSizes() const {
  QList<int> result;
  const int count = planesCount();
  // For audio FFmpeg fills in linesize[0] alone, and it holds for each plane. Indexing by channel
  // would give zeros and, beyond eight channels, run past the array.
  for (int i = 0; i < count; ++i) result.append(isAudioFrame() ? m_frame->linesize[0] : m_frame->linesize[i]);
  return result;
}

int MediaFrame::planeLineSize(int index) const {
  if (index < 0 || index >= planesCount()) return 0;
  return isAudioFrame() ? m_frame->linesize[0] : m_frame->linesize[index];
}

Rational MediaFrame::timeBase() const { return Rational(m_frame->time_base.num, m_frame->time_base.den); }

void MediaFrame::setTimeBase(const Rational& timeBase) {
  detach();
  const AVRational oldBase = m_frame->time_base;
  const AVRational newBase{timeBase.numerator, timeBase.denominator};
  m_frame->time_base = newBase;
  // av_cmp_q compares values, so going from 1/1000 to 2/2000 stores the new fraction but leaves
  // the times alone.
  if (av_cmp_q(oldBase, newBase) == 0) return;
  // From 1/48000 to 1/1000, a time of 48000 becomes 1000 and a duration of 1024 becomes 21, while
  // a duration of 10 would round to 0 and is held at 1. AV_NOPTS_VALUE is negative, so it fails
  // the test and still means "no time".
  if (m_frame->pts > 0) m_frame->pts = av_rescale_q(m_frame->pts, oldBase, newBase);
  // FFmpeg 5.1 keeps a frame's duration in pkt_duration.
  if (m_frame->pkt_duration > 0)
    m_frame->pkt_duration = std::max<int64_t>(1, av_rescale_q(m_frame->pkt_duration, oldBase, newBase));
}

// Counted in units of timeBase(), or AV_NOPTS_VALUE when no time has been set.
qint64 MediaFrame::presentationTime() const { return m_frame->pts; }

void MediaFrame::setPresentationTime(qint64 value) {
  detach();
  m_frame->pts = value;
}

qint64 MediaFrame::presentationDuration() const { return m_frame->pkt_duration; }

void MediaFrame::setPresentationDuration(qint64 value) {
  detach();
  m_frame->pkt_duration = value;
}

void MediaFrame::detach() { MediaFramePrivate::detach(m_frame); }

// --- AudioFrame

namespace {

AVFrame* newAudioAvFrame(const AudioFormat& format, int sampleCount) {
  AVFrame* frame = MediaFramePrivate::create();
  try {
    frame->nb_samples = sampleCount;
    frame->format = media_recorder_impl::toAvSampleFormat(format.sampleFormat());
    frame->sample_rate = format.sampleRate();
    media_recorder_impl::toMChannelLayout(format.channelLayout(), &frame->ch_layout);
    // One tick is one sample, so the duration is the sample count: 1024 samples at 48000 Hz last
    // 1024/48000 s, about 21.3 ms.
    frame->time_base = AVRational{1, format.sampleRate()};
    frame->pkt_duration = sampleCount;
    MediaFramePrivate::createBuffers(frame);
  } catch (...) {
    // No MediaFrame owns the AVFrame yet, so no destructor would release it when allocation
    // throws.
    MediaFramePrivate::free(&frame);
    throw;
  }
  return frame;
}

AVFrame* newVideoAvFrame(const VideoFormat& format) {
  AVFrame* frame = MediaFramePrivate::create();
  try {
    frame->format = media_recorder_impl::toAvPixelFormat(format.pixelFormat());
    frame->width = format.frameSize().width();
    frame->height = format.frameSize().height();
    // The inverse of the frame rate, so one tick is one picture and the duration below is 1.
    frame->time_base = AVRational{format.frameRate().denominator, format.frameRate().numerator};
    frame->pkt_duration = 1;
    MediaFramePrivate::createBuffers(frame);
  } catch (...) {
    MediaFramePrivate::free(&frame);
    throw;
  }
  return frame;
}

}  // namespace

// Checks nothing itself, so parameters that FFmpeg rejects throw from here; create() turns them
// into null beforehand.
AudioFrame::AudioFrame(const AudioFormat& format, int sampleCount) : MediaFrame(newAudioAvFrame(format, sampleCount)) {}

AudioFrame* AudioFrame::create(const AudioFormat& format, int sampleCount) {
  if (sampleCount <= 0 || !format.isValid()) {
    qCritical() << "Invalid arguments";
    return nullptr;
  }
  return new AudioFrame(format, sampleCount);
}

AudioFrame* AudioFrame::create(const AudioFormat& format, const QList<QByteArray>& planes) {
  const int expectedPlanes = format.sampleFormat().isPlanar() ? format.channelLayout().channelCount() : 1;
  // The first array sets the length, and the test below requires the rest to match it. Packed
  // stereo SignedInt16 in one array of 4096 bytes gives 1024 samples; the planar form needs two
  // arrays of 2048.
  const int sampleCount = planes.isEmpty() ? 0 : format.samplesInBytes(int(planes.first().size()));
  bool sameSizes = true;
  for (const QByteArray& plane : planes) sameSizes = sameSizes && plane.size() == planes.first().size();
  if (!format.isValid() || planes.isEmpty() || planes.size() != expectedPlanes || sampleCount <= 0 || !sameSizes) {
    qCritical() << "Invalid arguments";
    return nullptr;
  }
  auto* frame = new AudioFrame(format, sampleCount);
  // Taken from the sample count and not from linesize, which can include padding that the source
  // arrays do not have.
  const int bytes = format.bytesPerSamples(sampleCount);
  for (int i = 0; i < expectedPlanes; ++i) std::memcpy(frame->m_frame->extended_data[i], planes.at(i).constData(), bytes);
  return frame;
}

// Shares through ref(), not through the copying MediaFramePrivate::clone(); the copy is put off
// until one of the holders calls detach().
AudioFrame* AudioFrame::clone() const { return new AudioFrame(MediaFramePrivate::ref(m_frame)); }

AudioFormat AudioFrame::audioFormat() const { return AudioFormat(sampleFormat(), channelLayout(), sampleRate()); }
SampleFormat AudioFrame::sampleFormat() const { return SampleFormat::fromAvSampleFormat(m_frame->format); }
ChannelLayout AudioFrame::channelLayout() const { return media_recorder_impl::fromAVChannelLayout(m_frame->ch_layout); }
int AudioFrame::sampleRate() const { return m_frame->sample_rate; }
int AudioFrame::sampleCount() const { return m_frame->nb_samples; }

qint64 AudioFrame::durationMicroSecs() const {
  // Widened to 64 bits before multiplying, because 1024 times 1,000,000 still fits in an int but
  // 48000 times that does not. The result is cut to whole microseconds: 1024 samples at 48000 Hz
  // give 21333.
  return m_frame->sample_rate > 0 ? qint64(m_frame->nb_samples) * 1'000'000 / m_frame->sample_rate : 0;
}

// --- VideoFrame

VideoFrame::VideoFrame(const VideoFormat& format) : MediaFrame(newVideoAvFrame(format)), m_frameRate(format.frameRate()) {}

VideoFrame* VideoFrame::create(const VideoFormat& format) {
  // A format that the linked FFmpeg does not know (or one without planes) can get no buffers.
  if (!format.isValid() || format.planesCount() == 0) {
    qCritical() << "Invalid video format";
    return nullptr;
  }
  return new VideoFrame(format);
}

VideoFrame* VideoFrame::create(const QImage& image, const Rational& frameRate) {
  if (image.isNull()) {
    qCritical() << "QImage is null";
    return nullptr;
  }
  const PixelFormat pixelFormat = PixelFormat::fromQImageFormat(image.format());
  if (pixelFormat == PixelFormat::Format_None) {
    qCritical() << "Unsupported QImage pixel format" << image.format();
    return nullptr;
  }
  VideoFrame* frame = create(VideoFormat(pixelFormat, image.size(), frameRate));
  if (!frame) return nullptr;
  AVFrame* av = frame->m_frame;
  // The two sides pad their lines differently, so each keeps its own stride and the shorter one
  // limits the bytes copied. A 101-pixel line of 24-bit colour takes 303 bytes, which QImage pads
  // to 304, while FFmpeg's line may be longer.
  av_image_copy_plane(av->data[0], av->linesize[0], image.constBits(), int(image.bytesPerLine()),
                      std::min<int>(av->linesize[0], int(image.bytesPerLine())), image.height());
  av->pts = AV_NOPTS_VALUE;
  // av_frame_alloc starts a frame off marked as a key frame, so the mark is cleared here.
  av->key_frame = 0;
  return frame;
}

VideoFrame* VideoFrame::create(const QVideoFrame& videoFrame, const Rational& frameRate) {
  if (!videoFrame.isValid()) {
    qCritical() << "QVideoFrame is not valid";
    return nullptr;
  }
  const PixelFormat pixelFormat = PixelFormat::fromQVideoFrameFormat(videoFrame.pixelFormat());
  if (pixelFormat == PixelFormat::Format_None) {
    qWarning() << "Unsupported QVideoFrame pixel format" << videoFrame.pixelFormat() << "Trying to create from image";
    // Slower, as Qt first renders the picture to a QImage. If that fails, the null image makes the
    // other overload return null.
    return create(videoFrame.toImage(), frameRate);
  }
  VideoFrame* frame = create(VideoFormat(pixelFormat, videoFrame.size(), frameRate));
  if (!frame) return nullptr;
  // map() is not const, so it is called on a second handle to the same video frame.
  QVideoFrame mapped(videoFrame);
  if (!mapped.map(QVideoFrame::ReadOnly)) {
    qCritical() << "Failed to map QVideoFrame";
    delete frame;
    return nullptr;
  }
  // av_image_copy takes arrays of four planes; the entries that the format does not use stay null
  // and zero.
  const uint8_t* planes[4] = {};
  int lineSizes[4] = {};
  for (int i = 0; i < std::min(4, mapped.planeCount()); ++i) {
    planes[i] = mapped.bits(i);
    lineSizes[i] = mapped.bytesPerLine(i);
  }
  AVFrame* av = frame->m_frame;
  av_image_copy(av->data, av->linesize, planes, lineSizes, AVPixelFormat(av->format), av->width, av->height);
  // Must follow the copy, because the plane pointers are valid only while the frame is mapped.
  mapped.unmap();
  av->pts = AV_NOPTS_VALUE;
  av->key_frame = 0;
  return frame;
}

// The rate is passed along separately because the AVFrame does not hold it, and after
// setTimeBase() it can't be worked out from the time base either.
VideoFrame* VideoFrame::clone() const { return new VideoFrame(MediaFramePrivate::ref(m_frame), m_frameRate); }

int VideoFrame::width() const { return m_frame->width; }
int VideoFrame::height() const { return m_frame->height; }
QSize VideoFrame::frameSize() const { return QSize(width(), height()); }
// Not reduced: a full HD frame gives 1920/1080, not 16/9.
Rational VideoFrame::aspectRatio() const { return Rational(width(), height()); }
PixelFormat VideoFrame::pixelFormat() const { return PixelFormat::fromAvPixelFormat(m_frame->format); }
VideoFormat VideoFrame::videoFormat() const { return VideoFormat(pixelFormat(), frameSize(), m_frameRate); }

// FFmpeg 5.1 has no key-frame flag bit; its key_frame field carries the same meaning.
bool VideoFrame::isKeyFrame() const { return m_frame->key_frame != 0; }

void VideoFrame::setKeyFrame(bool value) {
  detach();
  m_frame->key_frame = value ? 1 : 0;
}

QMargins VideoFrame::cropping() const {
  return QMargins(int(m_frame->crop_left), int(m_frame->crop_top), int(m_frame->crop_right), int(m_frame->crop_bottom));
}

// Cropping is a note for whoever displays or encodes the frame; the pixels stay in place, and
// width() and height() still give the full size.
void VideoFrame::setCropping(const QMargins& margins) {
  detach();
  m_frame->crop_left = size_t(qint64(margins.left()));
  m_frame->crop_top = size_t(qint64(margins.top()));
  m_frame->crop_right = size_t(qint64(margins.right()));
  m_frame->crop_bottom = size_t(qint64(margins.bottom()));
}

qint64 VideoFrame::durationMicroSecs() const {
  const double base = double(m_frame->time_base.num) / double(m_frame->time_base.den);
  // Follows the current time base: one tick of 1001/30000 gives 33366 after the fraction is cut
  // off.
  return qint64(base * (double(m_frame->pkt_duration) * 1'000'000.0));
}

VideoFrame* VideoFrame::toFormat(PixelFormat format) const {
  if (format == PixelFormat::Format_None) return nullptr;
  if (format == pixelFormat()) return clone();
  VideoFrame* converted = create(VideoFormat(format, frameSize(), m_frameRate));
  if (!converted) return nullptr;
  // Both sizes are the same, so the scaler changes the pixel format and does not resize.
  SwsContext* scaler = sws_getContext(width(), height(), AVPixelFormat(m_frame->format), width(), height(),
                                      AVPixelFormat(converted->m_frame->format), 0, nullptr, nullptr, nullptr);
  if (!scaler) {
    qCritical() << "Failed to create video frame convertor";
    delete converted;
    return nullptr;
  }
  if (sws_scale_frame(scaler, converted->m_frame, m_frame) < 0) {
    qCritical() << "Failed to convert video frame";
    sws_freeContext(scaler);
    delete converted;
    return nullptr;
  }
  sws_freeContext(scaler);
  // create() derived the time base from the frame rate, but the source may use another one; time
  // and duration mean the same moment only together with the source's base.
  converted->m_frame->time_base = m_frame->time_base;
  converted->m_frame->pts = m_frame->pts;
  converted->m_frame->pkt_duration = m_frame->pkt_duration;
  converted->setCropping(cropping());
  return converted;
}

// --- MediaFramePtr

MediaFramePtr::MediaFramePtr(const MediaFramePtr& other) : m_frame(other.m_frame ? other.m_frame->clone() : nullptr) {}

MediaFramePtr& MediaFramePtr::operator=(const MediaFramePtr& other) {
  // Without this test, self-assignment would delete the frame that is about to be cloned.
  if (&other == this) return *this;
  delete m_frame;
  m_frame = other.m_frame ? other.m_frame->clone() : nullptr;
  return *this;
}

MediaFramePtr& MediaFramePtr::operator=(MediaFramePtr&& other) noexcept {
  // The frame held before is not deleted here; it passes to the other handle and lives until that
  // one is destroyed or reset.
  if (&other != this) std::swap(m_frame, other.m_frame);
  return *this;
}

MediaFramePtr::~MediaFramePtr() { delete m_frame; }

// Leaves the handle empty without deleting, so the caller has to delete the frame or give it to
// another handle.
MediaFrame* MediaFramePtr::take() {
  MediaFrame* frame = m_frame;
  m_frame = nullptr;
  return frame;
}

// The handle becomes the owner of the new frame. That must not be the frame already held, since
// the held one is deleted first.
void MediaFramePtr::reset(MediaFrame* frame) {
  delete m_frame;
  m_frame = frame;
}

}  // namespace media_recorder
