/*
 * Turns a list of flat colours into compressed video, either through libvpx directly or through a
 * libavcodec encoder chosen by name. Both paths paint one reusable 4:2:0 picture with fillPlanes,
 * which gets its sample values from rgbToYuv, and collect the output after each picture. They run
 * with one thread and ask for no look-ahead, so that a picture's data is available right after it
 * is submitted. When the encoder cannot be set up, the result is an empty list.
 */
#include "VideoTestEncoders.h"

#include <QImage>

#include <vpx/vp8cx.h>
#include <vpx/vpx_encoder.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

namespace {

// BT.601 studio range, as the decoders convert back.
void rgbToYuv(const QColor& color, int* y, int* u, int* v) {
  // The added 0.5 makes the truncating int() round to nearest, which works because the sums are
  // positive. White gives 16 + 219.045 + 0.5, so y is 235 with u and v at 128; pure red gives 82,
  // 90, 240.
  const double r = color.red(), g = color.green(), b = color.blue();
  *y = int(16 + 0.257 * r + 0.504 * g + 0.098 * b + 0.5);
  *u = int(128 - 0.148 * r - 0.291 * g + 0.439 * b + 0.5);
  *v = int(128 + 0.439 * r - 0.368 * g - 0.071 * b + 0.5);
}

// Strides can exceed the visible width, so each row is addressed through its stride and only
// visible samples are written. Chroma sizes round up: a 5x3 picture has 3x2 chroma samples, and
// rounding down would leave its last column and row unpainted.
void fillPlanes(uint8_t* const planes[3], const int strides[3], const QSize& size, const QColor& color) {
  int y = 0, u = 0, v = 0;
  rgbToYuv(color, &y, &u, &v);
  for (int row = 0; row < size.height(); ++row) memset(planes[0] + row * strides[0], y, size_t(size.width()));
  for (int row = 0; row < (size.height() + 1) / 2; ++row) {
    memset(planes[1] + row * strides[1], u, size_t((size.width() + 1) / 2));
    memset(planes[2] + row * strides[2], v, size_t((size.width() + 1) / 2));
  }
}

}  // namespace

QList<QByteArray> encodeVp9Frames(const QSize& size, const QList<QColor>& colors) {
  QList<QByteArray> frames;
  vpx_codec_enc_cfg_t config;
  if (vpx_codec_enc_config_default(vpx_codec_vp9_cx(), &config, 0) != VPX_CODEC_OK) return frames;
  config.g_w = unsigned(size.width());
  config.g_h = unsigned(size.height());
  config.g_timebase = {1, 30};
  // With no lag the encoder does not hold pictures back, so the packet loop below finds the data
  // of the picture just submitted and no flush is needed at the end.
  config.g_lag_in_frames = 0;
  config.g_threads = 1;
  config.rc_target_bitrate = 500;
  vpx_codec_ctx_t codec;
  if (vpx_codec_enc_init(&codec, vpx_codec_vp9_cx(), &config, 0) != VPX_CODEC_OK) return frames;
  vpx_codec_control(&codec, VP8E_SET_CPUUSED, 8);
  vpx_image_t image;
  vpx_img_alloc(&image, VPX_IMG_FMT_I420, unsigned(size.width()), unsigned(size.height()), 1);
  vpx_codec_pts_t pts = 0;
  for (const QColor& color : colors) {
    uint8_t* planes[3] = {image.planes[0], image.planes[1], image.planes[2]};
    const int strides[3] = {image.stride[0], image.stride[1], image.stride[2]};
    fillPlanes(planes, strides, size, color);
    const vpx_enc_frame_flags_t flags = pts == 0 ? VPX_EFLAG_FORCE_KF : 0;
    vpx_codec_encode(&codec, &image, pts, 1, flags, VPX_DL_REALTIME);
    ++pts;
    // The iterator must start at null after each encode call; libvpx uses it to walk that call's
    // packets.
    vpx_codec_iter_t iterator = nullptr;
    QByteArray frame;
    while (const vpx_codec_cx_pkt_t* packet = vpx_codec_get_cx_data(&codec, &iterator)) {
      if (packet->kind == VPX_CODEC_CX_FRAME_PKT)
        frame.append(static_cast<const char*>(packet->data.frame.buf), qsizetype(packet->data.frame.sz));
    }
    // Appended even if no frame packet came, so entry i belongs to colors[i].
    frames.append(frame);
  }
  vpx_img_free(&image);
  vpx_codec_destroy(&codec);
  return frames;
}

QList<av_media_kit::VideoPacket> encodeWithFFmpeg(const char* encoderName, const QSize& size,
                                                  const QList<QColor>& colors) {
  QList<av_media_kit::VideoPacket> packets;
  const AVCodec* codec = avcodec_find_encoder_by_name(encoderName);
  if (!codec) return packets;
  AVCodecContext* context = avcodec_alloc_context3(codec);
  context->width = size.width();
  context->height = size.height();
  // One tick is one picture, so the pts counter below simply counts frames. The packets built in
  // drain repeat this 1/30 as their time base.
  context->time_base = AVRational{1, 30};
  context->framerate = AVRational{30, 1};
  context->pix_fmt = AV_PIX_FMT_YUV420P;
  context->gop_size = 100;
  context->max_b_frames = 0;
  context->thread_count = 1;
  // Private options are named by each encoder: preset and tune belong to x264, while the other
  // branch uses libvpx names.
  if (codec->id == AV_CODEC_ID_H264) {
    av_opt_set(context->priv_data, "preset", "ultrafast", 0);
    av_opt_set(context->priv_data, "tune", "zerolatency", 0);
  } else {
    av_opt_set(context->priv_data, "deadline", "realtime", 0);
    av_opt_set(context->priv_data, "lag-in-frames", "0", 0);
    av_opt_set_int(context->priv_data, "cpu-used", 8, 0);
  }
  if (avcodec_open2(context, codec, nullptr) < 0) {
    avcodec_free_context(&context);
    return packets;
  }
  AVFrame* frame = av_frame_alloc();
  frame->format = AV_PIX_FMT_YUV420P;
  frame->width = size.width();
  frame->height = size.height();
  av_frame_get_buffer(frame, 0);
  AVPacket* packet = av_packet_alloc();
  // Takes packets until the encoder wants more input or has ended. The QByteArray copies the data,
  // which has to happen before the unref releases it.
  auto drain = [&] {
    while (avcodec_receive_packet(context, packet) == 0) {
      packets.append(av_media_kit::VideoPacket(
          QByteArray(reinterpret_cast<const char*>(packet->data), packet->size), 0,
          (packet->flags & AV_PKT_FLAG_KEY) != 0, packet->duration, packet->pts, packet->dts, QSize(1, 30),
          av_media_kit::VideoPacketExtraDataList()));
      av_packet_unref(packet);
    }
  };
  qint64 pts = 0;
  for (const QColor& color : colors) {
    // The encoder may still hold a reference to the previous picture's buffer. This call gives the
    // frame its own buffer in that case, so painting the next colour cannot alter a picture
    // already submitted.
    av_frame_make_writable(frame);
    uint8_t* planes[3] = {frame->data[0], frame->data[1], frame->data[2]};
    const int strides[3] = {frame->linesize[0], frame->linesize[1], frame->linesize[2]};
    fillPlanes(planes, strides, size, color);
    frame->pts = pts++;
    avcodec_send_frame(context, frame);
    drain();
  }
  // A null frame switches the encoder to draining, and the last drain then collects whatever it
  // still held.
  avcodec_send_frame(context, nullptr);
  drain();
  av_packet_free(&packet);
  av_frame_free(&frame);
  avcodec_free_context(&context);
  return packets;
}
