/*
 * The generated media carry their own check: the sound has a known pitch, and every picture shows
 * its number as black and white blocks. After a recording, readBack demuxes and decodes the file,
 * recovers pitch and numbers, and returns them per stream for the tests to compare with what they
 * sent. numberedPicture and readNumber share the block layout through kNumberBits and must change
 * together. The functions are inline because several test files include this header.
 */
#pragma once
// Generated sound and pictures for recordings, and a reader that opens a recorded file with
// libavformat and decodes what it holds.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>

namespace recording_test_support {

// Interleaved signed 16-bit stereo at 48000 Hz: a sine of the frequency, from sample `first` on.
inline QByteArray sineBlock(double frequency, qint64 first, int samples) {
  // Four bytes per sample: two channels of two bytes, so 480 samples take 1920 bytes.
  QByteArray bytes(samples * 4, Qt::Uninitialized);
  auto* data = reinterpret_cast<qint16*>(bytes.data());
  for (int i = 0; i < samples; ++i) {
    // The phase comes from the absolute sample index, so a block starting at 480 continues the one
    // starting at 0 without a jump. The peak of 10000 stays well inside the 16-bit range.
    const auto value = qint16(std::lround(10000 * std::sin(2 * M_PI * frequency * double(first + i) / 48000.0)));
    data[2 * i] = value;
    data[2 * i + 1] = value;
  }
  return bytes;
}

// Ten bits hold the numbers 0 to 1023; 1024 would read back as 0.
constexpr int kNumberBits = 10;

// A test pattern with the frame number written in as a row of black and white blocks. Drawn pixel
// by pixel: QPainter's thread pool is not there in a forked child.
inline QImage numberedPicture(int number, const QSize& size, QImage::Format format = QImage::Format_ARGB32) {
  // The format must have 32 bits per pixel, since the rows are written as QRgb.
  QImage image(size, format);
  // A 320 pixel wide picture gets blocks of 32 pixels. Below 10 pixels the block width is 0 and no
  // number is drawn.
  const int block = size.width() / kNumberBits;
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const QRgb background = qRgb(30 + 130 * y / size.height(), 90, 160 - 140 * y / size.height());
    std::fill(line, line + size.width(), background);
    if (y >= block) continue;
    for (int bit = 0; bit < kNumberBits; ++bit) {
      // The lowest bit is leftmost: number 5 starts white, black, white.
      const QRgb color = ((number >> bit) & 1) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
      std::fill(line + bit * block, line + (bit + 1) * block, color);
    }
  }
  return image;
}

// frames counts decoded frames, while durationSeconds is the end of the latest packet. Both stay 0
// when the stream has no usable decoder; codec name and size come from the file's stream
// parameters.
struct StreamReadBack {
  AVMediaType type = AVMEDIA_TYPE_UNKNOWN;
  QString codecName;
  int frames = 0;
  double durationSeconds = 0;
  // Video: the numbers read from the decoded pictures. Audio: the tone's frequency.
  QList<int> numbers;
  double frequency = 0;
  int width = 0;
  int height = 0;
};

// streams follows the order in the file. durationSeconds is the container's own figure, 0 if
// unknown, and can differ from those of the streams.
struct FileReadBack {
  bool opened = false;
  double durationSeconds = 0;
  QList<StreamReadBack> streams;
};

// Expects an 8-bit gray frame. Sampling the middle of each block, at x = 16, 48, 80 and so on for
// a width of 320, keeps clear of edges blurred by compression.
inline int readNumber(const AVFrame* frame) {
  const int block = frame->width / kNumberBits;
  int number = 0;
  for (int bit = 0; bit < kNumberBits; ++bit) {
    const int x = bit * block + block / 2;
    const int y = block / 2;
    // Rows are linesize bytes apart, which can be more than the width.
    if (frame->data[0][y * frame->linesize[0] + x] > 128) number |= 1 << bit;
  }
  return number;
}

// Zero crossings of the first channel, as a frequency.
inline double toneFrequency(const QList<float>& samples, int sampleRate) {
  // Less than 0.2 seconds of sound is too short to measure and gives 0.
  if (samples.size() < 2 * sampleRate / 10) return 0;
  // A tenth is left out at both ends, where encoder delay and padding would disturb the count.
  const qsizetype skip = samples.size() / 10;
  int crossings = 0;
  for (qsizetype i = skip + 1; i < samples.size() - skip; ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
  // A sine crosses zero twice per period. Two seconds at 48000 Hz leave 76800 samples, or 1.6 s;
  // about 1408 crossings then give 1408 / 2 / 1.6 = 440 Hz.
  return crossings / 2.0 / (double(samples.size() - 2 * skip) / sampleRate);
}

// Planar formats keep the first channel in a plane of its own; interleaved ones need a step of the
// channel count. Integers are scaled to -1 to 1. Other formats read as silence, so their frequency
// comes out as 0.
inline float sampleAsFloat(const AVFrame* frame, int index) {
  switch (frame->format) {
    case AV_SAMPLE_FMT_FLTP: return reinterpret_cast<const float*>(frame->extended_data[0])[index];
    case AV_SAMPLE_FMT_FLT: return reinterpret_cast<const float*>(frame->data[0])[index * frame->ch_layout.nb_channels];
    case AV_SAMPLE_FMT_S16P: return reinterpret_cast<const qint16*>(frame->extended_data[0])[index] / 32768.0f;
    case AV_SAMPLE_FMT_S16: return reinterpret_cast<const qint16*>(frame->data[0])[index * frame->ch_layout.nb_channels] / 32768.0f;
    case AV_SAMPLE_FMT_S32P: return float(reinterpret_cast<const qint32*>(frame->extended_data[0])[index] / 2147483648.0);
    case AV_SAMPLE_FMT_S32:
      return float(reinterpret_cast<const qint32*>(frame->data[0])[index * frame->ch_layout.nb_channels] / 2147483648.0);
    default: return 0;
  }
}

// Decodes every stream of the file.
inline FileReadBack readBack(const QString& path) {
  FileReadBack result;
  AVFormatContext* input = nullptr;
  const QByteArray name = path.toUtf8();
  // On failure libavformat frees the context itself, so there is nothing to close yet.
  if (avformat_open_input(&input, name.constData(), nullptr, nullptr) < 0) return result;
  if (avformat_find_stream_info(input, nullptr) < 0) {
    avformat_close_input(&input);
    return result;
  }
  result.opened = true;
  result.durationSeconds = input->duration > 0 ? input->duration / double(AV_TIME_BASE) : 0;
  // These three lists run parallel to result.streams, so every stream needs an entry, even one
  // without a decoder, whose context is null.
  QList<AVCodecContext*> decoders;
  QList<QList<float>> audio;
  QList<int64_t> lastEnd;
  for (unsigned i = 0; i < input->nb_streams; ++i) {
    const AVStream* stream = input->streams[i];
    StreamReadBack read;
    read.type = stream->codecpar->codec_type;
    read.codecName = QString::fromLatin1(avcodec_get_name(stream->codecpar->codec_id));
    read.width = stream->codecpar->width;
    read.height = stream->codecpar->height;
    result.streams.append(read);
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    AVCodecContext* context = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (context) {
      avcodec_parameters_to_context(context, stream->codecpar);
      if (avcodec_open2(context, codec, nullptr) < 0) avcodec_free_context(&context);
    }
    decoders.append(context);
    audio.append(QList<float>());
    lastEnd.append(0);
  }
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  AVFrame* gray = av_frame_alloc();
  const auto drain = [&](int index) {
    AVCodecContext* context = decoders[index];
    StreamReadBack& read = result.streams[index];
    // One packet can yield no frame or several, so this takes frames until the decoder has none
    // ready.
    while (avcodec_receive_frame(context, frame) == 0) {
      ++read.frames;
      if (read.type == AVMEDIA_TYPE_VIDEO) {
        // Unreferencing also resets the format and size, so they are set again before the buffer
        // is allocated.
        av_frame_unref(gray);
        gray->format = AV_PIX_FMT_GRAY8;
        gray->width = frame->width;
        gray->height = frame->height;
        av_frame_get_buffer(gray, 0);
        SwsContext* scaler = sws_getContext(frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                            frame->height, AV_PIX_FMT_GRAY8, 0, nullptr, nullptr, nullptr);
        sws_scale_frame(scaler, gray, frame);
        sws_freeContext(scaler);
        read.numbers.append(readNumber(gray));
      } else if (read.type == AVMEDIA_TYPE_AUDIO) {
        for (int i = 0; i < frame->nb_samples; ++i) audio[index].append(sampleAsFloat(frame, i));
      }
    }
  };
  while (av_read_frame(input, packet) >= 0) {
    const int index = packet->stream_index;
    const AVStream* stream = input->streams[index];
    // Packets come in decoding order, so the last one need not end latest; hence the maximum. With
    // pictures numbered in units of 1/25 s, the last of 50 ends at 49 + 1 = 50, or 2.0 s.
    if (packet->pts != AV_NOPTS_VALUE)
      lastEnd[index] = std::max(lastEnd[index], packet->pts + packet->duration - std::max<int64_t>(0, stream->start_time));
    if (decoders[index] && avcodec_send_packet(decoders[index], packet) >= 0) drain(index);
    av_packet_unref(packet);
  }
  for (int index = 0; index < decoders.size(); ++index) {
    if (!decoders[index]) continue;
    // A null packet tells the decoder that the input has ended, which releases the frames it still
    // holds back.
    avcodec_send_packet(decoders[index], nullptr);
    drain(index);
    StreamReadBack& read = result.streams[index];
    read.durationSeconds = lastEnd[index] * av_q2d(input->streams[index]->time_base);
    // Needs the decoder's sample rate, so it has to come before the context is freed.
    if (read.type == AVMEDIA_TYPE_AUDIO) read.frequency = toneFrequency(audio[index], decoders[index]->sample_rate);
    avcodec_free_context(&decoders[index]);
  }
  av_frame_free(&gray);
  av_frame_free(&frame);
  av_packet_free(&packet);
  avformat_close_input(&input);
  return result;
}

// Returns the first match or null. The pointer goes into the given result and is valid as long as
// that lives unchanged.
inline const StreamReadBack* streamOfType(const FileReadBack& file, AVMediaType type) {
  for (const StreamReadBack& stream : file.streams) {
    if (stream.type == type) return &stream;
  }
  return nullptr;
}

}  // namespace recording_test_support
