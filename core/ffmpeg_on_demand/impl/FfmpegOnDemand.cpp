#include "core/ffmpeg_on_demand/FfmpegOnDemand.h"

#include <dlfcn.h>

#include <QtGlobal>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// The library's file by the major version of the headers compiled against, as the linker would
// have recorded it.
#define QUELDA_SONAME(library, major) "lib" library ".so." AV_STRINGIFY(major)

// A missing library or function is a broken installation, as it would have been for the linker:
// the process cannot go on without it.
void* openLibrary(const char* soname) {
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!handle) qFatal("%s cannot be loaded: %s", soname, dlerror());
  return handle;
}

void* codecs() {
  static void* const handle = openLibrary(QUELDA_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR));
  return handle;
}

void* formats() {
  static void* const handle = openLibrary(QUELDA_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR));
  return handle;
}

void* resolve(void* handle, const char* name) {
  void* function = dlsym(handle, name);
  if (!function) qFatal("FFmpeg has no function %s: %s", name, dlerror());
  return function;
}

}  // namespace

void FfmpegOnDemand::load() {
  codecs();
  formats();
}

bool FfmpegOnDemand::isLoaded() {
  for (const char* soname :
       {QUELDA_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR), QUELDA_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR)}) {
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!handle) return false;
    dlclose(handle);
  }
  return true;
}

// Each function finds the library's own once, on its first call.
#define QUELDA_FROM_CODECS(name) static const auto real = reinterpret_cast<decltype(&name)>(resolve(codecs(), #name))
#define QUELDA_FROM_FORMATS(name) static const auto real = reinterpret_cast<decltype(&name)>(resolve(formats(), #name))

// Only the functions this code base calls; one more fails at link time until it is added here.
extern "C" {

// libavcodec

int av_codec_is_decoder(const AVCodec* codec) {
  QUELDA_FROM_CODECS(av_codec_is_decoder);
  return real(codec);
}

int av_codec_is_encoder(const AVCodec* codec) {
  QUELDA_FROM_CODECS(av_codec_is_encoder);
  return real(codec);
}

const AVCodec* av_codec_iterate(void** opaque) {
  QUELDA_FROM_CODECS(av_codec_iterate);
  return real(opaque);
}

int av_new_packet(AVPacket* pkt, int size) {
  QUELDA_FROM_CODECS(av_new_packet);
  return real(pkt, size);
}

int av_packet_add_side_data(AVPacket* pkt, enum AVPacketSideDataType type, uint8_t* data, size_t size) {
  QUELDA_FROM_CODECS(av_packet_add_side_data);
  return real(pkt, type, data, size);
}

AVPacket* av_packet_alloc(void) {
  QUELDA_FROM_CODECS(av_packet_alloc);
  return real();
}

void av_packet_free(AVPacket** pkt) {
  QUELDA_FROM_CODECS(av_packet_free);
  return real(pkt);
}

int av_packet_from_data(AVPacket* pkt, uint8_t* data, int size) {
  QUELDA_FROM_CODECS(av_packet_from_data);
  return real(pkt, data, size);
}

uint8_t* av_packet_new_side_data(AVPacket* pkt, enum AVPacketSideDataType type, size_t size) {
  QUELDA_FROM_CODECS(av_packet_new_side_data);
  return real(pkt, type, size);
}

int av_packet_ref(AVPacket* dst, const AVPacket* src) {
  QUELDA_FROM_CODECS(av_packet_ref);
  return real(dst, src);
}

void av_packet_rescale_ts(AVPacket* pkt, AVRational tb_src, AVRational tb_dst) {
  QUELDA_FROM_CODECS(av_packet_rescale_ts);
  return real(pkt, tb_src, tb_dst);
}

void av_packet_unref(AVPacket* pkt) {
  QUELDA_FROM_CODECS(av_packet_unref);
  return real(pkt);
}

AVCodecContext* avcodec_alloc_context3(const AVCodec* codec) {
  QUELDA_FROM_CODECS(avcodec_alloc_context3);
  return real(codec);
}

enum AVPixelFormat avcodec_default_get_format(struct AVCodecContext* s, const enum AVPixelFormat* fmt) {
  QUELDA_FROM_CODECS(avcodec_default_get_format);
  return real(s, fmt);
}

const AVCodec* avcodec_find_decoder(enum AVCodecID id) {
  QUELDA_FROM_CODECS(avcodec_find_decoder);
  return real(id);
}

const AVCodec* avcodec_find_decoder_by_name(const char* name) {
  QUELDA_FROM_CODECS(avcodec_find_decoder_by_name);
  return real(name);
}

const AVCodec* avcodec_find_encoder(enum AVCodecID id) {
  QUELDA_FROM_CODECS(avcodec_find_encoder);
  return real(id);
}

const AVCodec* avcodec_find_encoder_by_name(const char* name) {
  QUELDA_FROM_CODECS(avcodec_find_encoder_by_name);
  return real(name);
}

void avcodec_flush_buffers(AVCodecContext* avctx) {
  QUELDA_FROM_CODECS(avcodec_flush_buffers);
  return real(avctx);
}

void avcodec_free_context(AVCodecContext** avctx) {
  QUELDA_FROM_CODECS(avcodec_free_context);
  return real(avctx);
}

const AVCodecHWConfig* avcodec_get_hw_config(const AVCodec* codec, int index) {
  QUELDA_FROM_CODECS(avcodec_get_hw_config);
  return real(codec, index);
}

const char* avcodec_get_name(enum AVCodecID id) {
  QUELDA_FROM_CODECS(avcodec_get_name);
  return real(id);
}

int avcodec_is_open(AVCodecContext* s) {
  QUELDA_FROM_CODECS(avcodec_is_open);
  return real(s);
}

int avcodec_open2(AVCodecContext* avctx, const AVCodec* codec, AVDictionary** options) {
  QUELDA_FROM_CODECS(avcodec_open2);
  return real(avctx, codec, options);
}

int avcodec_parameters_from_context(AVCodecParameters* par, const AVCodecContext* codec) {
  QUELDA_FROM_CODECS(avcodec_parameters_from_context);
  return real(par, codec);
}

int avcodec_parameters_to_context(AVCodecContext* codec, const AVCodecParameters* par) {
  QUELDA_FROM_CODECS(avcodec_parameters_to_context);
  return real(codec, par);
}

int avcodec_receive_frame(AVCodecContext* avctx, AVFrame* frame) {
  QUELDA_FROM_CODECS(avcodec_receive_frame);
  return real(avctx, frame);
}

int avcodec_receive_packet(AVCodecContext* avctx, AVPacket* avpkt) {
  QUELDA_FROM_CODECS(avcodec_receive_packet);
  return real(avctx, avpkt);
}

int avcodec_send_frame(AVCodecContext* avctx, const AVFrame* frame) {
  QUELDA_FROM_CODECS(avcodec_send_frame);
  return real(avctx, frame);
}

int avcodec_send_packet(AVCodecContext* avctx, const AVPacket* avpkt) {
  QUELDA_FROM_CODECS(avcodec_send_packet);
  return real(avctx, avpkt);
}

// libavformat

int av_find_best_stream(AVFormatContext* ic, enum AVMediaType type, int wanted_stream_nb, int related_stream,
                        const AVCodec** decoder_ret, int flags) {
  QUELDA_FROM_FORMATS(av_find_best_stream);
  return real(ic, type, wanted_stream_nb, related_stream, decoder_ret, flags);
}

const AVOutputFormat* av_muxer_iterate(void** opaque) {
  QUELDA_FROM_FORMATS(av_muxer_iterate);
  return real(opaque);
}

int av_read_frame(AVFormatContext* s, AVPacket* pkt) {
  QUELDA_FROM_FORMATS(av_read_frame);
  return real(s, pkt);
}

int av_seek_frame(AVFormatContext* s, int stream_index, int64_t timestamp, int flags) {
  QUELDA_FROM_FORMATS(av_seek_frame);
  return real(s, stream_index, timestamp, flags);
}

int av_write_frame(AVFormatContext* s, AVPacket* pkt) {
  QUELDA_FROM_FORMATS(av_write_frame);
  return real(s, pkt);
}

int av_write_trailer(AVFormatContext* s) {
  QUELDA_FROM_FORMATS(av_write_trailer);
  return real(s);
}

AVFormatContext* avformat_alloc_context(void) {
  QUELDA_FROM_FORMATS(avformat_alloc_context);
  return real();
}

int avformat_alloc_output_context2(AVFormatContext** ctx, const AVOutputFormat* oformat, const char* format_name,
                                   const char* filename) {
  QUELDA_FROM_FORMATS(avformat_alloc_output_context2);
  return real(ctx, oformat, format_name, filename);
}

void avformat_close_input(AVFormatContext** s) {
  QUELDA_FROM_FORMATS(avformat_close_input);
  return real(s);
}

int avformat_find_stream_info(AVFormatContext* ic, AVDictionary** options) {
  QUELDA_FROM_FORMATS(avformat_find_stream_info);
  return real(ic, options);
}

void avformat_free_context(AVFormatContext* s) {
  QUELDA_FROM_FORMATS(avformat_free_context);
  return real(s);
}

int avformat_init_output(AVFormatContext* s, AVDictionary** options) {
  QUELDA_FROM_FORMATS(avformat_init_output);
  return real(s, options);
}

AVStream* avformat_new_stream(AVFormatContext* s, const AVCodec* c) {
  QUELDA_FROM_FORMATS(avformat_new_stream);
  return real(s, c);
}

int avformat_open_input(AVFormatContext** ps, const char* url, const AVInputFormat* fmt, AVDictionary** options) {
  QUELDA_FROM_FORMATS(avformat_open_input);
  return real(ps, url, fmt, options);
}

int avformat_write_header(AVFormatContext* s, AVDictionary** options) {
  QUELDA_FROM_FORMATS(avformat_write_header);
  return real(s, options);
}

AVIOContext* avio_alloc_context(unsigned char* buffer, int buffer_size, int write_flag, void* opaque,
                                int (*read_packet)(void* opaque, uint8_t* buf, int buf_size),
                                int (*write_packet)(void* opaque, uint8_t* buf, int buf_size),
                                int64_t (*seek)(void* opaque, int64_t offset, int whence)) {
  QUELDA_FROM_FORMATS(avio_alloc_context);
  return real(buffer, buffer_size, write_flag, opaque, read_packet, write_packet, seek);
}

void avio_context_free(AVIOContext** s) {
  QUELDA_FROM_FORMATS(avio_context_free);
  return real(s);
}

}  // extern "C"
