#pragma once
// Decoding of the best stream of one media type in a file, and audio resampling: what the media
// player reads audio and video files with. FFmpeg's types stay forward-declared; media types and
// sample formats are FFmpeg's enumeration numbers.
#include <QByteArray>
#include <QtGlobal>

#include "media/video/FfmpegToolkit.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwrContext;

namespace ffmpeg_toolkit {

class AVDecoder {
 public:
  ~AVDecoder();
  AVDecoder(const AVDecoder&) = delete;
  AVDecoder& operator=(const AVDecoder&) = delete;

  // Null with a logged reason when the file cannot be read or has no decodable stream of the type
  // (an AVMediaType number). Only plain local files are read: no network or other protocols, and
  // none of the demuxers that open further files named inside the file (playlists, concat).
  static AVDecoder* openFromUrl(const char* url, int type);
  // The demuxers (FFmpeg's names, comma-separated) that a received media file may be opened with:
  // those of plain audio and video files, none that opens further files or URLs.
  static const char* allowedDemuxers();

  // The next decoded frame (the caller owns it); null at the end of the stream or on an error.
  AVFrame* next();
  // The first frame at or after the time (the caller owns it); null when the seek fails or the
  // stream ends first.
  AVFrame* seek(qint64 msecs);
  // Milliseconds per time-stamp tick of the stream; 0 when not open.
  double streamTimeBaseInMs() const;

  AVFormatContext* formatContext() const { return m_format; }
  AVCodecContext* codecContext() const { return m_context; }
  AVStream* stream() const;
  int streamIndex() const { return m_streamIndex; }

 private:
  AVDecoder() = default;

  AVFormatContext* m_format = nullptr;
  AVCodecContext* m_context = nullptr;
  AVHWDeviceContextPtr m_device;
  int m_streamIndex = -1;
  AVPacket* m_packet = nullptr;
  AVFrame* m_frame = nullptr;
  bool m_inputEnded = false;
};

class AVResampler {
 public:
  ~AVResampler();
  AVResampler(const AVResampler&) = delete;
  AVResampler& operator=(const AVResampler&) = delete;

  // Formats are AVSampleFormat numbers; channel layouts are FFmpeg's defaults for the counts.
  // Null when both sides are equal or the context cannot be made (logged).
  static AVResampler* createFromParameters(int inChannels, int inSampleRate, int inFormat, int outChannels,
                                           int outSampleRate, int outFormat);

  // A context exists and is initialised.
  bool isOpen() const;
  // Read from the context's options; channel counts and rates are 0 and formats -1 when not open.
  int inputChannelCount() const;
  int inputSampleRate() const;
  int inputSampleFormat() const;
  int outputChannelCount() const;
  int outputSampleRate() const;
  int outputSampleFormat() const;

  // A new frame in the output format with the input's properties (the caller owns it); null on
  // failure.
  AVFrame* resample(const AVFrame* frame);
  // Interleaved samples in, interleaved samples out; empty on failure. What the output's room per
  // channel cannot take (more output channels than input ones) stays in the resampler for the next
  // call.
  QByteArray resample(const QByteArray& input);

 private:
  AVResampler() = default;

  int channelCountOption(const char* name) const;
  int intOption(const char* name) const;
  int sampleFormatOption(const char* name) const;

  SwrContext* m_context = nullptr;
};

}  // namespace ffmpeg_toolkit
