#pragma once
// Turns encoder settings into libvpx's configuration and codec controls: one-pass CBR in
// real-time mode, and up to three spatial layers when scalable coding is asked for.
#include <memory>

#include "media/video/impl/VideoFramesEncoder.h"

struct vpx_codec_ctx;
struct vpx_codec_enc_cfg;
struct vpx_svc_parameters;

namespace video_stream_kit_impl {

class VpxEncoderConfigurator {
 public:
  VpxEncoderConfigurator();
  ~VpxEncoderConfigurator();
  VpxEncoderConfigurator(const VpxEncoderConfigurator& other);
  VpxEncoderConfigurator& operator=(const VpxEncoderConfigurator& other);
  void swap(VpxEncoderConfigurator& other);

  bool setConfig(const VideoFramesEncoderConfig& config);
  // Initialises the context on first use, else applies the configuration to it.
  bool configureEncoder(vpx_codec_ctx* context);

  const VideoFramesEncoderConfig& appliedConfig() const { return m_appliedConfig; }
  int spatialLayerCount() const;
  const vpx_codec_enc_cfg& encoderConfig() const { return *m_encCfg; }
  const vpx_svc_parameters& svcParameters() const { return *m_svcParams; }
  int lastError() const { return m_lastError; }

 private:
  bool updateMainConfig();
  void updateSvcConfig();

  VideoFramesEncoderConfig m_config;
  VideoFramesEncoderConfig m_appliedConfig;
  std::unique_ptr<vpx_codec_enc_cfg> m_encCfg;
  std::unique_ptr<vpx_svc_parameters> m_svcParams;
  int m_lastError;
};

}  // namespace video_stream_kit_impl
