/*
 * Translates a VideoFramesEncoderConfig into libvpx settings for real-time VP9 and applies them to
 * a codec context. setConfig must come first: it fills m_encCfg in updateMainConfig and then the
 * layer settings in updateSvcConfig, which reads values the first step wrote. configureEncoder
 * then opens or updates the context and sets the controls. m_lastError links the steps, as a
 * failure in one makes configureEncoder return false until setConfig succeeds.
 */
#include "media/video/impl/VpxEncoderConfigurator.h"

#include <QThread>

#include <cmath>
#include <cstring>

#include <vpx/vp8cx.h>
#include <vpx/vpx_encoder.h>

namespace video_stream_kit_impl {

namespace {

int halvedAwayFromZero(int value) { return int(std::lround(double(value) / 2.0)); }

// A layer is added only if the halved picture is at least 90 high, with an even height and a width
// that is a multiple of 8. 480x360 halves to 240x180 and 120x90 and gets 3 layers, 320x240 gets 2
// because its quarter height of 60 is too low, and 160x120 gets 1.
int spatialLayersFor(const QSize& size) {
  const int w2 = halvedAwayFromZero(size.width());
  const int h2 = halvedAwayFromZero(size.height());
  const int w4 = halvedAwayFromZero(w2);
  const int h4 = halvedAwayFromZero(h2);
  if (!(h2 >= 90 && h2 % 2 == 0 && w2 % 8 == 0)) return 1;
  if (h4 >= 90 && h4 % 2 == 0 && w4 % 8 == 0) return 3;
  return 2;
}

}  // namespace

VpxEncoderConfigurator::VpxEncoderConfigurator()
    : m_encCfg(std::make_unique<vpx_codec_enc_cfg>()),
      m_svcParams(std::make_unique<vpx_svc_parameters>()),
      m_lastError(VPX_CODEC_INVALID_PARAM) {
  std::memset(m_encCfg.get(), 0, sizeof(vpx_codec_enc_cfg));
  std::memset(m_svcParams.get(), 0, sizeof(vpx_svc_parameters));
}

VpxEncoderConfigurator::~VpxEncoderConfigurator() = default;

// The structs sit behind unique_ptr, so a copy allocates its own. Assignment copies first and then
// swaps, which leaves the target unchanged if an allocation throws.
VpxEncoderConfigurator::VpxEncoderConfigurator(const VpxEncoderConfigurator& other)
    : m_config(other.m_config),
      m_appliedConfig(other.m_appliedConfig),
      m_encCfg(std::make_unique<vpx_codec_enc_cfg>(*other.m_encCfg)),
      m_svcParams(std::make_unique<vpx_svc_parameters>(*other.m_svcParams)),
      m_lastError(other.m_lastError) {}

VpxEncoderConfigurator& VpxEncoderConfigurator::operator=(const VpxEncoderConfigurator& other) {
  VpxEncoderConfigurator copy(other);
  swap(copy);
  return *this;
}

void VpxEncoderConfigurator::swap(VpxEncoderConfigurator& other) {
  std::swap(m_config, other.m_config);
  std::swap(m_appliedConfig, other.m_appliedConfig);
  std::swap(m_encCfg, other.m_encCfg);
  std::swap(m_svcParams, other.m_svcParams);
  std::swap(m_lastError, other.m_lastError);
}

int VpxEncoderConfigurator::spatialLayerCount() const { return int(m_encCfg->ss_number_layers); }

bool VpxEncoderConfigurator::setConfig(const VideoFramesEncoderConfig& config) {
  m_lastError = VPX_CODEC_OK;
  if (config.isNull()) {
    m_lastError = VPX_CODEC_INVALID_PARAM;
    return false;
  }
  m_config = config;
  // Stays null until configureEncoder has set the last control, so it describes only settings the
  // codec has accepted.
  m_appliedConfig = VideoFramesEncoderConfig();
  if (!updateMainConfig()) return false;
  updateSvcConfig();
  return true;
}

bool VpxEncoderConfigurator::updateMainConfig() {
  vpx_codec_enc_cfg& cfg = *m_encCfg;
  // Overwrites the whole struct, so the fields below have to be set after it.
  m_lastError = vpx_codec_enc_config_default(vpx_codec_vp9_cx(), &cfg, 0);
  if (m_lastError != VPX_CODEC_OK) return false;
  cfg.g_w = unsigned(m_config.frameSize().width());
  cfg.g_h = unsigned(m_config.frameSize().height());
  // The timebase is the inverse of the frame rate: 30/1 gives ticks of 1/30 second, so one frame
  // lasts one tick.
  cfg.g_timebase.num = m_config.frameRate().den();
  cfg.g_timebase.den = m_config.frameRate().num();
  cfg.rc_target_bitrate = m_config.targetBitrate();
  cfg.g_lag_in_frames = 0;
  const int idealThreads = QThread::idealThreadCount();
  // From 7 hardware threads up, four are left to other work: 8 gives 4 encoder threads. Below 7 it
  // is 2.
  cfg.g_threads = unsigned(idealThreads >= 7 ? idealThreads - 4 : 2);
  cfg.g_error_resilient = VPX_ERROR_RESILIENT_DEFAULT;
  cfg.g_pass = VPX_RC_ONE_PASS;
  cfg.rc_end_usage = VPX_CBR;
  cfg.rc_min_quantizer = 4;
  cfg.rc_max_quantizer = 48;
  cfg.rc_undershoot_pct = 100;
  cfg.rc_overshoot_pct = 100;
  cfg.rc_dropframe_thresh = 0;
  cfg.rc_resize_allowed = 0;
  // An equal minimum and maximum make VPX_KF_AUTO place key frames at a fixed distance. Without a
  // distance the codec places none by itself after the first, and later ones come from
  // VpxEncoder::forceKeyFrame.
  const bool fixedDistance = m_config.keyFrameDistance() != VideoFramesEncoderConfig::NoFixedKeyFrameDistance;
  cfg.kf_mode = fixedDistance ? VPX_KF_AUTO : VPX_KF_DISABLED;
  cfg.kf_min_dist = m_config.keyFrameDistance();
  cfg.kf_max_dist = m_config.keyFrameDistance();
  return true;
}

void VpxEncoderConfigurator::updateSvcConfig() {
  vpx_codec_enc_cfg& cfg = *m_encCfg;
  vpx_svc_parameters& svc = *m_svcParams;
  std::memset(&svc, 0, sizeof(svc));
  if (!m_config.isSvcEnabled()) {
    cfg.ss_number_layers = 1;
    cfg.ss_target_bitrate[0] = cfg.rc_target_bitrate;
    cfg.ts_number_layers = 1;
    cfg.ts_target_bitrate[0] = cfg.rc_target_bitrate;
    return;
  }
  const int layers = spatialLayersFor(m_config.frameSize());
  cfg.ss_number_layers = unsigned(layers);
  cfg.temporal_layering_mode = 0;
  // Each layer gets four times the bitrate of the one below it, in parts of 5 or 21. For 512 in
  // three layers, step 0 gives 512 * 16 / 21 = 390 to index 2, step 1 gives 97 to index 1 and step
  // 2 gives 24 to index 0. Shares below 5 become 4.
  static const unsigned numerators[] = {1, 4, 16};
  static const unsigned divisors[] = {1, 5, 21};
  const unsigned c = numerators[layers - 1];
  const unsigned d = divisors[layers - 1];
  const unsigned total = m_config.targetBitrate();
  const auto atLeastFour = [](unsigned value) { return value < 5 ? 4u : value; };
  for (int step = 0; step < layers; ++step) {
    const int index = layers - 1 - step;
    const unsigned share = atLeastFour(total * c / (d << (2 * step)));
    cfg.ss_target_bitrate[index] = share;
    cfg.layer_target_bitrate[index] = share;
    svc.scaling_factor_num[index] = 1;
    // The top layer has full size, and those below it a half and a quarter of each side.
    svc.scaling_factor_den[index] = 1 << step;
    svc.speed_per_layer[index] = step == 0 ? 9 : 7;
    svc.min_quantizers[index] = int(cfg.rc_min_quantizer) + 4 * step;
    svc.max_quantizers[index] = int(cfg.rc_max_quantizer);
  }
}

bool VpxEncoderConfigurator::configureEncoder(vpx_codec_ctx* context) {
  if (m_lastError != VPX_CODEC_OK) return false;
  const vpx_codec_enc_cfg& cfg = *m_encCfg;
  if (context->priv)
    m_lastError = vpx_codec_enc_config_set(context, &cfg);
  else
    // The library's own ABI version: these headers are libvpx 1.12's.
    m_lastError = vpx_codec_enc_init_ver(context, vpx_codec_vp9_cx(), &cfg, 2, VPX_ENCODER_ABI_VERSION);
  if (m_lastError != VPX_CODEC_OK) return false;
  const bool scalable = m_config.isSvcEnabled() && cfg.ss_number_layers >= 2;
  // After a first failure the remaining controls are skipped, so m_lastError keeps that code.
  // vpx_codec_control_ is variadic, so each value must have the type libvpx reads for its id,
  // which is why some are unsigned and others int.
  const auto control = [&](int id, auto value) {
    if (m_lastError != VPX_CODEC_OK) return;
    m_lastError = vpx_codec_control_(context, id, value);
  };
  control(VP9E_SET_SVC, scalable ? 1 : 0);
  if (scalable) control(VP9E_SET_SVC_PARAMETERS, m_svcParams.get());
  control(VP8E_SET_CPUUSED, 9);
  control(VP8E_SET_STATIC_THRESHOLD, 0u);
  control(VP8E_SET_MAX_INTRA_BITRATE_PCT, 100u);
  control(VP9E_SET_MAX_INTER_BITRATE_PCT, 50u);
  control(VP9E_SET_COLOR_SPACE, int(VPX_CS_BT_601));
  control(VP9E_SET_COLOR_RANGE, int(VPX_CR_STUDIO_RANGE));
  control(VP9E_SET_TUNE_CONTENT, m_config.tuneForScreenSharing() ? int(VP9E_CONTENT_SCREEN) : int(VP9E_CONTENT_DEFAULT));
  if (cfg.g_h >= 512) {
    control(VP9E_SET_ROW_MT, 1u);
    // Tile counts are given as log2: 1 asks for two tile rows, and the 4 for columns asks for up
    // to 16, as far as the width allows.
    control(VP9E_SET_TILE_ROWS, 1);
  }
  control(VP9E_SET_TILE_COLUMNS, 4);
  control(VP9E_SET_DISABLE_LOOPFILTER, 0);
  control(VP8E_SET_TUNING, int(VP8_TUNE_PSNR));
  control(VP9E_SET_FRAME_PERIODIC_BOOST, 0u);
  control(VP9E_SET_NOISE_SENSITIVITY, 1u);
  if (m_lastError != VPX_CODEC_OK) return false;
  m_appliedConfig = VideoFramesEncoderConfig(VideoCodecType::VP9, QSize(int(cfg.g_w), int(cfg.g_h)),
                                             FrameRate(cfg.g_timebase.den, cfg.g_timebase.num), cfg.rc_target_bitrate,
                                             cfg.kf_max_dist, m_config.isSvcEnabled(), m_config.tuneForScreenSharing());
  return true;
}

}  // namespace video_stream_kit_impl
