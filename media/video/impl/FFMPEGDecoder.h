/*
 * Decodes through an FFmpeg context opened once, at construction; if that fails, isValid() stays
 * false and decodeFrame() returns Error. m_pending carries number, size and user data past the
 * library, and the context keeps a pointer to m_hwDevice.
 */
#pragma once
#include "media/video/FfmpegToolkit.h"
#include "media/video/impl/InnerCodecQueue.h"
#include "media/video/impl/VideoFramesDecoder.h"

namespace video_stream_kit_impl {

class FFMPEGDecoder : public VideoFramesDecoder {
 public:
  explicit FFMPEGDecoder(VideoCodecType codecType);

  bool isValid() const override;
  VideoCodecType codecType() const override { return m_codecType; }
  DecoderResult decodeFrame(const EncodedVideoFrame& frame, QList<VideoFrame>* out) override;

  bool hasHardwareDevice() const { return m_hwDevice.hasDevice(); }

 private:
  void init();

  VideoCodecType m_codecType;
  const AVCodec* m_codec = nullptr;
  ffmpeg_toolkit::AVCodecContextPtr m_context;
  ffmpeg_toolkit::AVHWDeviceContextPtr m_hwDevice;
  InnerCodecQueue m_pending;
};

}  // namespace video_stream_kit_impl
