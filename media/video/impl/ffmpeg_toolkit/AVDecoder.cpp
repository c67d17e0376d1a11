/*
 * Decodes one stream of a local media file into frames and converts audio between sample rates,
 * formats and channel counts. openFromUrl builds the whole chain of container, codec and optional
 * hardware device, or returns null. After that next() pulls frames one by one, and seek()
 * repositions the file and calls next() until the wanted time is reached. AVResampler is
 * independent of the decoder and works on frames or on raw bytes. The decoder, resampler and frame
 * pointers returned here belong to the caller.
 */
#include "media/video/AVDecoder.h"

#include <QDebug>

#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/hwcontext.h>
#include <libavutil/mem.h>
#include <libavutil/opt.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

namespace ffmpeg_toolkit {

// The demuxers of ordinary audio and video files, each of which reads the one file it is given.
// Left out on purpose: playlists and concatenations (hls, dash, concat), image sequences
// (image2), composition and session descriptions (imf, sdp, rtp, rtsp), the filter graph (lavfi)
// and script readers: they would open whatever paths or URLs a received file names.
const char* AVDecoder::allowedDemuxers() {
  // FFmpeg accepts a demuxer when any of its comma-separated names is in this list, so mov also
  // covers mp4 files. The literals are joined by the compiler, so each one but the last has to end
  // with a comma.
  return "mov,matroska,avi,flv,live_flv,kux,asf,mpegts,mpeg,nut,rm,ivr,dv,dhav,ifv,lvf,mvi,xmv,vivo,ty,bmv,"
         "dcstr,3dostr,sdr2,ser,cdg,scc,bink,smk,"
         "h261,h263,h264,hevc,m4v,mpegvideo,vc1,cavsvideo,avs2,avs3,mjpeg,mpjpeg,smjpeg,ivf,yuv4mpegpipe,"
         "rawvideo,v210,"
         "mp3,aac,ac3,eac3,dts,dtshd,truehd,mlp,flac,ogg,wav,w64,aiff,caf,au,ape,tta,wv,tak,shn,mpc,mpc8,oma,gsm,"
         "g722,g729,amr,amrnb,amrwb,adx,afc,aa,aax,acm,bfstm,brstm,vag,vqf,fsb,dss,ircam,s16le,s8,u16le,u8";
}

// Each step needs the one before it, and each failure releases what has been built so far. The
// objects move into an AVDecoder only at the end, so callers never get a half-built one.
AVDecoder* AVDecoder::openFromUrl(const char* url, int type) {
  const QString file = QString::fromUtf8(url ? url : "");
  AVFormatContext* format = nullptr;
  AVDictionary* options = nullptr;
  // Limits FFmpeg to the file protocol, also for anything a demuxer opens on its own. Both options
  // have to be in the dictionary before avformat_open_input.
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  // Checked by FFmpeg right after probing, before the demuxer reads anything.
  av_dict_set(&options, "format_whitelist", allowedDemuxers(), 0);
  int result = url ? avformat_open_input(&format, url, nullptr, &options) : -1;
  av_dict_free(&options);
  if (result < 0) {
    qWarning().noquote() << "Unable to open input stream (avformat_open_input) of file: " + file;
    avformat_close_input(&format);
    return nullptr;
  }
  if (avformat_find_stream_info(format, nullptr) < 0) {
    qWarning().noquote() << "Unable to find stream information (avformat_find_stream_info) in file: " + file;
    avformat_close_input(&format);
    return nullptr;
  }
  const AVCodec* codec = nullptr;
  // With &codec given, FFmpeg also looks for a decoder for the stream. A missing stream and a
  // stream without a decoder come back as different errors, which are logged separately below.
  const int stream = av_find_best_stream(format, AVMediaType(type), -1, -1, &codec, 0);
  if (stream == AVERROR_STREAM_NOT_FOUND) {
    qWarning().noquote() << QStringLiteral("Unable to find stream of type: %1 in file: %2").arg(type).arg(file);
    avformat_close_input(&format);
    return nullptr;
  }
  if (stream < 0 || !codec) {
    qWarning().noquote() << "Unable to find supported codec for file: " + file;
    avformat_close_input(&format);
    return nullptr;
  }
  AVCodecContext* context = avcodec_alloc_context3(codec);
  if (!context) {
    qWarning().noquote() << "Unable to allocate codec context (avcodec_alloc_context3) for file: " + file;
    avformat_close_input(&format);
    return nullptr;
  }
  // Brings over size, format and codec headers from the container. Many decoders cannot start
  // without these, so this has to happen before avcodec_open2.
  if (avcodec_parameters_to_context(context, format->streams[stream]->codecpar) < 0) {
    qWarning().noquote() << "Unable to copy codec parameters (avcodec_parameters_to_context) for file: " + file;
    avcodec_free_context(&context);
    avformat_close_input(&format);
    return nullptr;
  }
  AVHWDeviceContextPtr device(codec);
  // The context gets its own reference, so it can be freed independently of device. The device
  // itself is kept in the decoder because next() compares frame formats with it.
  if (device.hasDevice()) context->hw_device_ctx = av_buffer_ref(device.deviceRef());
  if (avcodec_open2(context, codec, nullptr) < 0) {
    qWarning().noquote() << "Unable to open codec decoder for file: " + file;
    avcodec_free_context(&context);
    avformat_close_input(&format);
    return nullptr;
  }
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = packet ? av_frame_alloc() : nullptr;
  if (!packet || !frame) {
    qCritical() << (packet ? "Unable to alloc AVFrame" : "Unable to alloc AVPacket");
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&format);
    return nullptr;
  }
  auto* decoder = new AVDecoder;
  decoder->m_format = format;
  decoder->m_context = context;
  decoder->m_device = std::move(device);
  decoder->m_streamIndex = stream;
  decoder->m_packet = packet;
  decoder->m_frame = frame;
  return decoder;
}

AVDecoder::~AVDecoder() {
  av_frame_free(&m_frame);
  av_packet_free(&m_packet);
  avcodec_free_context(&m_context);
  avformat_close_input(&m_format);
}

AVStream* AVDecoder::stream() const {
  return m_format && m_streamIndex >= 0 ? m_format->streams[m_streamIndex] : nullptr;
}

// Returns the next frame, newly allocated for the caller, or null at the end or on an error. Each
// pass sends at most one packet and then tries to receive a frame; a codec with delay takes
// several passes before its first frame.
AVFrame* AVDecoder::next() {
  if (!m_context || !m_format) return nullptr;
  for (;;) {
    // Once the end of input has been sent, the decoder is only drained: frames it held back
    // (codecs with delay) still come out before the end is reported.
    if (!m_inputEnded) {
      // A packet that still has a buffer was refused on an earlier pass and is sent again instead
      // of being replaced. When a read fails, the packet is left empty, and that is what marks the
      // end of input below.
      if (!m_packet->buf) {
        for (;;) {
          if (av_read_frame(m_format, m_packet) < 0) {
            av_packet_unref(m_packet);
            break;
          }
          if (m_packet->stream_index == m_streamIndex) break;
          av_packet_unref(m_packet);
        }
      }
      const bool endOfInput = !m_packet->buf;
      const int sent = avcodec_send_packet(m_context, endOfInput ? nullptr : m_packet);
      // EAGAIN means the decoder wants its output read first. The packet is then kept, and the
      // receive below makes room for it.
      if (sent != AVERROR(EAGAIN)) {
        if (sent != 0 && sent != AVERROR_EOF) return nullptr;
        av_packet_unref(m_packet);
        if (endOfInput) m_inputEnded = true;
      }
    }
    const int received = avcodec_receive_frame(m_context, m_frame);
    // The decoder needs more input. Once the end has been sent there is none left, so this counts
    // as the end.
    if (received == AVERROR(EAGAIN)) {
      if (m_inputEnded) return nullptr;
      continue;
    }
    if (received != 0) return nullptr;
    // Audio, and video that is already in system memory, is passed on as a new reference, normally
    // without copying samples or pixels.
    if (m_context->codec_type != AVMEDIA_TYPE_VIDEO || !m_device.hasDevice() ||
        m_frame->format != m_device.pixelFormat()) {
      AVFrame* result = av_frame_clone(m_frame);
      av_frame_unref(m_frame);
      return result;
    }
    AVFrame* result = av_frame_alloc();
    if (!result) {
      av_frame_unref(m_frame);
      return nullptr;
    }
    // The empty result frame lets FFmpeg choose the software format and allocate the buffers.
    if (av_hwframe_transfer_data(result, m_frame, 0) < 0) {
      qDebug() << "Unable to perform av_hwframe_transfer_data()";
      av_frame_free(&result);
      av_frame_unref(m_frame);
      return nullptr;
    }
    // The transfer moves only the pixels. Without this call the timestamps would be missing, and
    // seek() relies on them.
    av_frame_copy_props(result, m_frame);
    av_frame_unref(m_frame);
    return result;
  }
}

double AVDecoder::streamTimeBaseInMs() const {
  const AVStream* chosen = stream();
  if (!m_context || !chosen) return 0;
  // A time base of 1/90000 gives about 0.0111 ms per tick.
  return av_q2d(chosen->time_base) * 1000.0;
}

// Returns the first frame at or after msecs, or null if there is none. For 1500 ms and a time base
// of 1/90000 the target is 135000.
AVFrame* AVDecoder::seek(qint64 msecs) {
  const AVStream* chosen = stream();
  if (!m_context || !chosen) return nullptr;
  const double base = av_q2d(chosen->time_base);
  const auto target = qint64(double(msecs) / 1000.0 / base);
  // The backward flag lands on a key frame at or before the target, from which decoding can start.
  // The frames in between are decoded and dropped in the loop below.
  if (av_seek_frame(m_format, m_streamIndex, target, AVSEEK_FLAG_BACKWARD) < 0) {
    qWarning() << "Error seek stream";
    return nullptr;
  }
  // All three resets are needed. The flush drops frames from the old position and ends draining,
  // the unref discards a packet still waiting to be sent, and the flag lets next() read again
  // after the end had been reached.
  avcodec_flush_buffers(m_context);
  av_packet_unref(m_packet);
  m_inputEnded = false;
  while (AVFrame* frame = next()) {
    const qint64 stamp = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
    // With frames at 1480 and 1520 ms, a request for 1500 frees the first and returns the second.
    if (double(stamp) * base * 1000.0 >= double(msecs)) return frame;
    av_frame_free(&frame);
  }
  return nullptr;
}

// --- AVResampler

AVResampler* AVResampler::createFromParameters(int inChannels, int inSampleRate, int inFormat, int outChannels,
                                               int outSampleRate, int outFormat) {
  // Equal parameters leave nothing to convert, so null is returned here as well as on failure.
  if (inChannels == outChannels && inSampleRate == outSampleRate && inFormat == outFormat) {
    qWarning() << "Try to create resampler with equal 'input' and 'output' parameters";
    return nullptr;
  }
  AVChannelLayout inLayout;
  AVChannelLayout outLayout;
  av_channel_layout_default(&inLayout, inChannels);
  av_channel_layout_default(&outLayout, outChannels);
  SwrContext* context = nullptr;
  // The output side comes before the input side. The context copies the layouts, so the local ones
  // can be released right after the call.
  const int allocated = swr_alloc_set_opts2(&context, &outLayout, AVSampleFormat(outFormat), outSampleRate, &inLayout,
                                            AVSampleFormat(inFormat), inSampleRate, 0, nullptr);
  av_channel_layout_uninit(&inLayout);
  av_channel_layout_uninit(&outLayout);
  if (allocated != 0 || !context) {
    qWarning() << "Unable to allocate resampler context (swr_alloc_set_opts2)";
    swr_free(&context);
    return nullptr;
  }
  if (swr_init(context) != 0) {
    qWarning() << "Unable to initialize resampler context (swr_init)";
    swr_free(&context);
    return nullptr;
  }
  auto* resampler = new AVResampler;
  resampler->m_context = context;
  return resampler;
}

AVResampler::~AVResampler() { swr_free(&m_context); }

bool AVResampler::isOpen() const { return m_context && swr_is_initialized(m_context) > 0; }

// Reads the value back from the SwrContext, which is the only place the parameters are kept. The
// three option readers return 0, or AV_SAMPLE_FMT_NONE for a format, when the resampler is not
// open.
int AVResampler::channelCountOption(const char* name) const {
  if (!isOpen()) return 0;
  AVChannelLayout layout;
  if (av_opt_get_chlayout(m_context, name, 0, &layout) < 0) return 0;
  const int count = layout.nb_channels;
  av_channel_layout_uninit(&layout);
  return count;
}

int AVResampler::intOption(const char* name) const {
  int64_t value = 0;
  if (!isOpen() || av_opt_get_int(m_context, name, 0, &value) < 0) return 0;
  return int(value);
}

int AVResampler::sampleFormatOption(const char* name) const {
  AVSampleFormat format = AV_SAMPLE_FMT_NONE;
  if (!isOpen() || av_opt_get_sample_fmt(m_context, name, 0, &format) < 0) return AV_SAMPLE_FMT_NONE;
  return format;
}

int AVResampler::inputChannelCount() const { return channelCountOption("ichl"); }
int AVResampler::inputSampleRate() const { return intOption("isr"); }
int AVResampler::inputSampleFormat() const { return sampleFormatOption("isf"); }
int AVResampler::outputChannelCount() const { return channelCountOption("ochl"); }
int AVResampler::outputSampleRate() const { return intOption("osr"); }
int AVResampler::outputSampleFormat() const { return sampleFormatOption("osf"); }

AVFrame* AVResampler::resample(const AVFrame* frame) {
  if (!isOpen() || !frame) return nullptr;
  AVFrame* output = av_frame_alloc();
  if (!output) return nullptr;
  // Has to come first, because it also copies the input's sample rate, which the next line
  // replaces.
  av_frame_copy_props(output, frame);
  output->sample_rate = outputSampleRate();
  output->format = outputSampleFormat();
  av_channel_layout_default(&output->ch_layout, outputChannelCount());
  // The input's layout may be unset (a raw stream); the resampler was made for the counts.
  AVFrame* input = av_frame_clone(frame);
  if (input && input->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
    av_channel_layout_default(&input->ch_layout, input->ch_layout.nb_channels);
  // swr_convert_frame allocates the output's buffers itself, using the rate, format and layout set
  // above.
  const int result = input ? swr_convert_frame(m_context, output, input) : -1;
  av_frame_free(&input);
  if (result != 0) {
    av_frame_free(&output);
    return nullptr;
  }
  return output;
}

// Takes and returns interleaved samples: a single plane pointer is passed each way, so both
// formats have to be packed.
QByteArray AVResampler::resample(const QByteArray& input) {
  if (!isOpen()) return QByteArray();
  const int inBytes = av_get_bytes_per_sample(AVSampleFormat(inputSampleFormat()));
  const int outBytes = av_get_bytes_per_sample(AVSampleFormat(outputSampleFormat()));
  const int inChannels = inputChannelCount();
  const int outChannels = outputChannelCount();
  if (inBytes <= 0 || outBytes <= 0 || inChannels <= 0 || outChannels <= 0) return QByteArray();
  // Counts samples over all channels. 4096 bytes of 16-bit stereo are 2048 samples or 1024 frames,
  // and trailing bytes that do not fill a frame are dropped.
  const int samples = int(input.size() / inBytes);
  const int frames = samples / inChannels;
  const int capacity = swr_get_out_samples(m_context, samples);
  if (capacity < 0) return QByteArray();
  // Sized for capacity samples over all channels. swr_convert is told capacity / outChannels
  // frames, so it cannot write past the end.
  auto* buffer = static_cast<uint8_t*>(av_malloc(size_t(std::max(capacity, 1)) * size_t(outBytes)));
  if (!buffer) return QByteArray();
  const auto* in = reinterpret_cast<const uint8_t*>(input.constData());
  const int converted = swr_convert(m_context, &buffer, capacity / outChannels, &in, frames);
  QByteArray output;
  // converted counts frames per channel: 1024 frames of 16-bit stereo make 4096 bytes. On an error
  // the output stays empty.
  if (converted >= 0)
    output = QByteArray(reinterpret_cast<const char*>(buffer), qsizetype(converted) * outChannels * outBytes);
  av_free(buffer);
  return output;
}

}  // namespace ffmpeg_toolkit
