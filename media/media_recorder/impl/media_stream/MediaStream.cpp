/*
 * Turns raw frames into packets, with one encoding thread per stream. createStream() starts the
 * thread, which opens the encoder and adds the track in init(), then publishes the outcome in
 * m_initState, on which callers wait. After that putNextFrame() checks frames on the caller's
 * thread and queues them, while the encoding thread converts, times and encodes them and passes
 * the packets to the sink. flush() closes the queue, waits for the thread and then drains the
 * encoder from the calling thread.
 */
#include "media/media_recorder/impl/media_stream/MediaStream.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
}

#include "core/execution_monitor/ExecutionMonitor.h"
#include "media/media_recorder/impl/MediaRecorderPrivate.h"
#include "media/media_recorder/impl/MediaSink.h"
#include "media/media_recorder/impl/utils/AudioQueue.h"

namespace media_recorder::media_recorder_impl {

namespace {

constexpr int kAudioQueueBound = 1000;
constexpr int kVideoQueueBound = 50;

// Adding 15 and clearing the low four bits rounds up: 1080 becomes 1095 and then 1088, while 1920
// stays 1920.
int alignedTo16(int value) { return (value + 15) & ~15; }

}  // namespace

// --- MediaStream

MediaStream* MediaStream::createStream(MediaRecorderPrivate* recorder, const StreamConfig& config) {
  if (!config.isValid()) return nullptr;
  MediaStream* stream = nullptr;
  if (dynamic_cast<const AudioStreamConfig*>(&config)) stream = new AudioStream(recorder, config);
  else if (dynamic_cast<const VideoStreamConfig*>(&config)) stream = new VideoStream(recorder, config);
  else return nullptr;
  // The thread starts only once the whole object, subclass included, exists.
  stream->startThread();
  // Blocks until init() has finished on the new thread. Since init() adds a track to the shared
  // output context, this wait also keeps streams that are created one after another from doing so
  // at the same time.
  if (!stream->isInitialized()) {
    delete stream;
    return nullptr;
  }
  return stream;
}

// Keeps its own clone of the configuration, so the caller's object may go away while the thread
// still reads it.
MediaStream::MediaStream(MediaRecorderPrivate* recorder, const StreamConfig& config)
    : m_recorder(recorder), m_config(config.clone()) {
  m_encodingThread = QThread::create([this] { ExecutionMonitor::execute([this] { encodingThreadProcedure(); }); });
  m_encodingThread->setObjectName(QStringLiteral("MediaStreamThread"));
}

MediaStream::~MediaStream() {
  stopThread(false);
  delete m_encodingThread;
}

void MediaStream::startThread() { m_encodingThread->start(QThread::InheritPriority); }

void MediaStream::stopThread(bool encodeQueued) {
  // Set before the queue is closed, because the encoding thread reads it as soon as
  // takeUntilClosed() returns false.
  m_encodeQueuedAtStop = encodeQueued;
  m_frameQueue.close(encodeQueued);
  m_encodingThread->wait();
}

void MediaStream::waitForInit() const {
  while (m_initState.loadAcquire() == Pending) QThread::yieldCurrentThread();
}

bool MediaStream::isInitialized() const {
  waitForInit();
  return m_initState.loadAcquire() == Initialized;
}

// Gives -1 for a stream whose initialization failed, and waits if it is still running.
int MediaStream::streamIndex() const { return isInitialized() && m_stream ? m_stream->index : -1; }

bool MediaStream::isAudioStream() const {
  return isInitialized() && m_stream && m_stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO;
}

bool MediaStream::isVideoStream() const {
  return isInitialized() && m_stream && m_stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO;
}

// Does not wait for init(), unlike the queries above; 0/0 means there is no track yet.
Rational MediaStream::streamTimeBase() const {
  return m_stream ? Rational(m_stream->time_base.num, m_stream->time_base.den) : Rational(0, 0);
}

void MediaStream::encodingThreadProcedure() {
  bool initialized = false;
  // The flag stays false unless init() returns true, so an init() that does not complete ends in
  // Failed and the waiting callers are released.
  ExecutionMonitor::execute([&] { initialized = init(); });
  if (!initialized) {
    m_initState.storeRelease(Failed);
    return;
  }
  // The release store pairs with the acquire load in isInitialized(): whoever sees Initialized
  // also sees the encoder and track that init() set up.
  m_initState.storeRelease(Initialized);
  // The stop lives in the queue itself: a frame that was queued before the stop is encoded even
  // when this thread takes it only after the stop (a stop that throws the stream away empties the
  // queue first), so no picture or sound is lost to the timing of the threads.
  MediaFrame* frame = nullptr;
  while (m_frameQueue.takeUntilClosed(&frame)) {
    if (frame) processFrame(MediaFramePtr(frame));
  }
  // Runs on the encoding thread after the last queued frame, and is skipped when the stream is
  // being thrown away.
  if (m_encodeQueuedAtStop) finishEncoding();
}

void MediaStream::putNextFrame(MediaFramePtr frame) {
  if (!isInitialized()) {
    qCritical() << "Media stream is not initialized";
    return;
  }
  if (m_frameQueue.isClosed()) return;
  // Checked before queuing, so processFrame() can cast to the stream's frame type without looking
  // again.
  if (!checkInputFrame(frame.get())) return;
  // Ownership passes to the queue as a raw pointer; the encoding thread wraps it in a
  // MediaFramePtr again.
  m_frameQueue.enqueue(frame.take());
}

void MediaStream::flush() {
  if (!isInitialized()) return;
  // Once this returns the encoding thread has ended, so the codec context can be used from here.
  // The null frame then tells the encoder to give out what it still holds, after which it accepts
  // no more frames.
  stopThread(true);
  writeAvFrame(nullptr);
}

bool MediaStream::createTrack() {
  m_stream = avformat_new_stream(m_recorder->outputContext(), m_codecContext->codec);
  if (!m_stream) {
    qCritical() << "Failed to add media stream";
    return false;
  }
  // Must follow the opening of the encoder, which fills in values that the container needs, such
  // as the codec's extra data.
  avcodec_parameters_from_context(m_stream->codecpar, m_codecContext.get());
  // Only a proposal: the muxer may choose another time base when the header is written.
  m_stream->time_base = m_codecContext->time_base;
  return true;
}

// Sends one frame, or null to start draining, and then takes packets until the encoder has none
// ready. One frame may yield no packet or several. EAGAIN means that more input is needed, and EOF
// that draining is complete.
void MediaStream::writeAvFrame(AVFrame* frame) {
  const int sent = avcodec_send_frame(m_codecContext.get(), frame);
  if (sent < 0) {
    if (sent != AVERROR(EAGAIN)) qCritical() << "Failed to send frame to encoder:" << avErrorStr(sent);
    return;
  }
  ffmpeg_toolkit::AVPacketPtr packet;
  if (!packet) return;
  while (true) {
    const int received = avcodec_receive_packet(m_codecContext.get(), packet.get());
    if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return;
    if (received < 0) {
      qCritical() << "Failed to receive encoded packet:" << avErrorStr(received);
      return;
    }
    packet->stream_index = m_stream->index;
    // The encoder counts in its own time base and the muxer in the track's: with 1/25 and 1/90000,
    // a pts of 2 becomes 7200. The track's value is read for each packet because the header may
    // have changed it.
    av_packet_rescale_ts(packet.get(), m_codecContext->time_base, m_stream->time_base);
    packet->time_base = m_stream->time_base;
    m_recorder->sink()->putPacket(packet.get());
    av_packet_unref(packet.get());
  }
}

// --- AudioStream

AudioStream::AudioStream(MediaRecorderPrivate* recorder, const StreamConfig& config) : MediaStream(recorder, config) {}

AudioStream::~AudioStream() = default;

bool AudioStream::init() {
  setQueueBound(kAudioQueueBound);
  const AudioStreamConfig* config = audioConfig();
  if (!config) {
    qCritical() << "Invalid config type";
    return false;
  }
  const MAVCodec encoder = MAVCodec::findEncoder(AVCodecID(config->codecId()));
  if (encoder.isNull()) {
    qCritical() << "Audio codec" << config->codecId() << "was not found";
    return false;
  }
  m_codecContext = ffmpeg_toolkit::AVCodecContextPtr(encoder.avCodec());
  if (!m_codecContext) return false;
  const AudioFormat& output = config->outputFormat();
  // From kbit/s to bit/s, widened first so that large rates do not overflow an int: 128 becomes
  // 128000.
  m_codecContext->bit_rate = qint64(config->bitRate()) * 1000;
  m_codecContext->sample_fmt = toAvSampleFormat(output.sampleFormat());
  m_codecContext->sample_rate = output.sampleRate();
  toMChannelLayout(output.channelLayout(), &m_codecContext->ch_layout);
  // FFmpeg 5.1 has no frame-duration flag: its encoders take the duration from the sample count.
  m_codecContext->flags = 0;
  // One tick is one sample, so timestamps are plain sample counts.
  m_codecContext->time_base = AVRational{1, output.sampleRate()};
  // Such containers keep the codec headers in their own header instead of in the packets. The
  // encoder has to know this before it is opened.
  if (m_recorder->outputContext()->oformat->flags & AVFMT_GLOBALHEADER)
    m_codecContext->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  ffmpeg_toolkit::AVDictionaryPtr options;
  options.insert("strict", "-2");
  if (!m_codecContext.open(options)) return false;
  // Read back from the opened encoder, so the queue is built for the format in actual use and not
  // for the one requested.
  const AudioFormat encoderFormat(fromAvSampleFormat(m_codecContext->sample_fmt),
                                  fromAVChannelLayout(m_codecContext->ch_layout), m_codecContext->sample_rate);
  m_audioQueue = std::make_unique<AudioQueue>(config->inputFormat(), encoderFormat);
  if (!m_audioQueue->isValid()) return false;
  if (!createTrack()) return false;
  const bool variable = encoder->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE;
  // Encoders with a fixed frame size get exactly that many samples. The others get 60 ms at a
  // time, which at 48000 Hz is 48000 * 60 / 1000 = 2880 samples.
  m_samplesPerFrame = variable || m_codecContext->frame_size < 1 ? m_codecContext->sample_rate * 60 / 1000
                                                                 : m_codecContext->frame_size;
  return true;
}

bool AudioStream::checkInputFrame(const MediaFrame* frame) const {
  if (!frame || !frame->avFrame()) {
    qCritical() << "Media frame is null";
    return false;
  }
  if (!frame->isAudioFrame()) {
    qCritical() << "Media frame is not audio frame";
    return false;
  }
  // The audio queue is built for a single input format, so a frame in another one is refused here;
  // video frames are converted instead.
  if (static_cast<const AudioFrame*>(frame)->audioFormat() != audioConfig()->inputFormat()) {
    qCritical() << "Wrong audio format of an input audio frame";
    return false;
  }
  return true;
}

void AudioStream::processFrame(MediaFramePtr frame) {
  // Input frames may have any length. They are collected and taken out again in encoder-sized
  // chunks, and a remainder waits for the next frame or for finishEncoding().
  m_audioQueue->enqueueAudioFrame(*static_cast<const AudioFrame*>(frame.get()));
  while (MediaFramePtr chunk = m_audioQueue->takeFrame(m_samplesPerFrame)) encodeChunk(std::move(chunk));
}

void AudioStream::encodeChunk(MediaFramePtr chunk) {
  // Times come from the number of samples encoded, not from the input frames: chunks of 1024
  // samples lie 1024 ticks apart, and a gap between input frames does not show in the output.
  chunk->setPresentationTime(m_nextPts);
  m_nextPts += static_cast<AudioFrame*>(chunk.get())->sampleCount();
  writeAvFrame(chunk->avFrame());
}

// The samples short of a whole encoder frame go out as a last, shorter frame when the encoder takes one.
void AudioStream::finishEncoding() {
  const int rest = m_audioQueue->readySamplesCount();
  if (rest <= 0 || !(m_codecContext->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME)) return;
  if (MediaFramePtr chunk = m_audioQueue->takeFrame(rest)) encodeChunk(std::move(chunk));
}

// --- VideoStream

VideoStream::VideoStream(MediaRecorderPrivate* recorder, const StreamConfig& config) : MediaStream(recorder, config) {}

VideoStream::~VideoStream() = default;

bool VideoStream::init() {
  setQueueBound(kVideoQueueBound);
  const VideoStreamConfig* config = videoConfig();
  if (!config) {
    qCritical() << "Invalid config type";
    return false;
  }
  const MAVCodec encoder = MAVCodec::findEncoder(AVCodecID(config->codecId()));
  if (encoder.isNull()) {
    qCritical() << "Video codec" << config->codecId() << "was not found";
    return false;
  }
  m_codecContext = ffmpeg_toolkit::AVCodecContextPtr(encoder.avCodec());
  if (!m_codecContext) return false;
  m_hwDevice = ffmpeg_toolkit::AVHWDeviceContextPtr(encoder.avCodec());
  AVCodecContext* context = m_codecContext.get();
  context->bit_rate = qint64(config->bitRate()) * 1000;
  context->pix_fmt = toAvPixelFormat(config->pixelFormat());
  context->width = alignedTo16(config->pictureSize().width());
  context->height = alignedTo16(config->pictureSize().height());
  // The inverse of the frame rate, so one tick is one frame: 30000/1001 frames per second gives a
  // time base of 1001/30000.
  context->time_base = AVRational{config->frameRate().denominator, config->frameRate().numerator};
  context->framerate = AVRational{config->frameRate().numerator, config->frameRate().denominator};
  context->gop_size = config->gopSize() > 0 ? config->gopSize() : 0;
  // FFmpeg 5.1 has no frame-duration flag; the low-delay flag is all there is.
  context->flags = AV_CODEC_FLAG_LOW_DELAY;
  context->flags2 = 0;
  context->thread_count = 4;
  if (m_recorder->outputContext()->oformat->flags & AVFMT_GLOBALHEADER) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (m_hwDevice.hasDevice()) {
    // The encoder context keeps the address of this member, so m_hwDevice must stay in place as
    // long as the context is in use.
    context->opaque = &m_hwDevice;
    // The codec context releases this reference when it is freed, so it gets one of its own.
    context->hw_device_ctx = av_buffer_ref(m_hwDevice.deviceRef());
  }
  ffmpeg_toolkit::AVDictionaryPtr options;
  // These settings favour speed and short delay over compression; for VP9, a lag of 0 frames turns
  // off look-ahead. Other codecs are opened without extra options.
  switch (encoder->id) {
    case AV_CODEC_ID_H264:
      options.insert("preset", "ultrafast");
      options.insert("tune", "zerolatency");
      break;
    case AV_CODEC_ID_HEVC:
      options.insert("preset", "veryfast");
      options.insert("tune", "zerolatency");
      break;
    case AV_CODEC_ID_VP9:
      options.insert("deadline", "realtime");
      options.insert("cpu-used", 8);
      options.insert("lag-in-frames", 0);
      options.insert("crf", 24);
      break;
    default: break;
  }
  if (!m_codecContext.open(options)) return false;
  return createTrack();
}

bool VideoStream::checkInputFrame(const MediaFrame* frame) const {
  if (!frame || !frame->avFrame()) {
    qCritical() << "Media frame is null";
    return false;
  }
  if (!frame->isVideoFrame()) {
    qCritical() << "Media frame is not video frame";
    return false;
  }
  return true;
}

void VideoStream::processFrame(MediaFramePtr frame) {
  const VideoStreamConfig* config = videoConfig();
  auto* picture = static_cast<VideoFrame*>(frame.get());
  if (picture->pixelFormat() != config->pixelFormat()) {
    // The converted picture is made before reset() frees the old one. A failed conversion leaves
    // null, and the frame is skipped.
    frame.reset(picture->toFormat(config->pixelFormat()));
    picture = static_cast<VideoFrame*>(frame.get());
    if (!picture) return;
  }
  // The encoder works on sizes rounded up to 16: a smaller picture is placed in a black frame of
  // that size, and the cropping tells the extra rows and columns.
  const AVCodecContext* context = m_codecContext.get();
  if (picture->width() != context->width || picture->height() != context->height) {
    auto* padded = VideoFrame::create(VideoFormat(config->pixelFormat(), QSize(context->width, context->height),
                                                  config->frameRate()));
    if (!padded) return;
    AVFrame* target = padded->avFrame();
    const AVFrame* source = picture->avFrame();
    ptrdiff_t lineSizes[4];
    // FFmpeg's fill function wants ptrdiff_t line sizes, while the frame stores them as int.
    for (int i = 0; i < 4; ++i) lineSizes[i] = target->linesize[i];
    av_image_fill_black(target->data, lineSizes, AVPixelFormat(target->format), AVCOL_RANGE_MPEG, target->width,
                        target->height);
    // Copies the common area from the top left corner, so a picture larger than the encoder's size
    // loses its right and bottom edges and does not overrun the target.
    av_image_copy(target->data, target->linesize, const_cast<const uint8_t**>(source->data), source->linesize,
                  AVPixelFormat(source->format), std::min(source->width, target->width),
                  std::min(source->height, target->height));
    // The new frame has no times of its own; they are taken over before reset() frees the source
    // picture.
    target->time_base = source->time_base;
    target->pts = source->pts;
    target->pkt_duration = source->pkt_duration;
    frame.reset(padded);
    picture = padded;
  }
  picture->setTimeBase(Rational(context->time_base.num, context->time_base.den));
  // Keeps timestamps strictly rising. If 10 is next, a frame at 8 is moved to 10, while one at 12
  // keeps its time and leaves a gap; with a duration of 1 the next free time is then 13.
  if (picture->presentationTime() < m_nextPts) picture->setPresentationTime(m_nextPts);
  else m_nextPts = picture->presentationTime();
  // A duration of at least one tick makes m_nextPts advance, so two frames cannot share a
  // timestamp.
  if (picture->presentationDuration() <= 0) picture->setPresentationDuration(1);
  m_nextPts += picture->presentationDuration();
  // Right and bottom margins only: for 1920 by 1080 in a 1920 by 1088 frame they are 0 and 8.
  picture->setCropping(QMargins(0, 0, context->width - config->pictureSize().width(),
                                context->height - config->pictureSize().height()));
  // The encoder reads the picture at the configured size; the padding is only for alignment.
  writeAvFrame(picture->avFrame());
}

}  // namespace media_recorder::media_recorder_impl
