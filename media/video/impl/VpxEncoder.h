#pragma once
// The VP9 codec of a stream encoder over libvpx: real-time CBR, each picture coded as up to three
// spatial layers that come back together as one encoded frame, lowest layer first.
#include <QList>

#include <memory>

#include "media/video/EncodedVideoFrame.h"
#include "media/video/impl/EncoderStatistics.h"
#include "media/video/impl/InnerCodecQueue.h"
#include "media/video/impl/VideoFramesEncoder.h"

struct vpx_codec_ctx;
struct vpx_codec_cx_pkt;
struct vpx_image;

namespace video_stream_kit_impl {

class VpxEncoderConfigurator;

class VpxEncoder : public VideoFramesEncoder {
 public:
  VpxEncoder();
  ~VpxEncoder() override;
  VpxEncoder(const VpxEncoder&) = delete;
  VpxEncoder& operator=(const VpxEncoder&) = delete;

  bool isValid() const override { return m_codec != nullptr; }
  VideoCodecType codecType() const override { return VideoCodecType::VP9; }
  bool configure(const VideoFramesEncoderConfig& config) override;
  VideoFramesEncoderConfig config() const override;
  void forceKeyFrame() override;
  EncoderResult encodeFrame(const VideoFrame& frame, QList<EncodedVideoFrame>* out) override;

  // The number of spatial layers of the running stream (1 without scalable coding).
  int spatialLayerCount() const;

 private:
  struct EncodedFrameData {
    unsigned sequenceNumber = 0;
    bool isKeyFrame = false;
    long long byteCount = 0;
    QList<EncodedVideoFrameSVCLayer> layers;
  };

  void cleanup();
  bool initContextWithConfig(const VideoFramesEncoderConfig& config);
  bool updateContextConfig(const VideoFramesEncoderConfig& config);
  bool initVpxImage(const VideoFrame& frame);
  void onSvcLayerEncoded(const vpx_codec_cx_pkt* packet);
  static void encoderCallback(vpx_codec_cx_pkt* packet, void* user);
  QString codecErrorMsg() const;

  vpx_codec_ctx* m_codec = nullptr;
  vpx_image* m_image = nullptr;
  std::unique_ptr<VpxEncoderConfigurator> m_configurator;
  long m_forceKeyFrame = 0;
  InnerCodecQueue m_pending;
  QList<EncodedFrameData> m_encodedFrames;
  std::unique_ptr<EncoderStatistics> m_statistics;
};

}  // namespace video_stream_kit_impl
