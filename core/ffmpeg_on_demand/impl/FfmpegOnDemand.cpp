/*
 * Defines FFmpeg functions under their own names and forwards each call to the real one in a
 * library opened at run time. A first call goes through the library's accessor, which opens the
 * file, and then through resolve(), which finds the symbol; both results stay in function-local
 * statics, so later calls go straight through a stored pointer. C++ initialises such statics once
 * even when threads race, so first calls may come from several threads. load() opens the libraries
 * but looks up no functions, and a library or symbol that cannot be found ends the process.
 */
#include "core/ffmpeg_on_demand/FfmpegOnDemand.h"

#include <dlfcn.h>

#include <QtGlobal>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/hwcontext.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace {

// The library's file by the major version of the headers compiled against, as the linker would
// have recorded it.
#define QUELDA_SONAME(library, major) "lib" library ".so." AV_STRINGIFY(major)

// A missing library or function is a broken installation, as it would have been for the linker:
// the process cannot go on without it.
void* openLibrary(const char* soname) {
  // RTLD_NOW binds the library's symbols while it is opened, so an unusable library fails here and
  // not in the middle of playback. RTLD_LOCAL keeps its symbols from serving libraries loaded
  // later.
  void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  // dlerror() describes the latest failure, so it is read before any other dl call. qFatal() does
  // not return.
  if (!handle) qFatal("%s cannot be loaded: %s", soname, dlerror());
  return handle;
}

void* codecs() {
  // The name is pasted together from adjacent literals: major version N gives "libavcodec.so.N".
  // The handle is never closed, which keeps the function pointers taken from it valid for the rest
  // of the process.
  static void* const handle = openLibrary(QUELDA_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR));
  return handle;
}

void* formats() {
  // Opening libavformat also brings in the libraries it depends on, libavcodec and libavutil among
  // them. Their functions are still looked up through their own accessors.
  static void* const handle = openLibrary(QUELDA_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR));
  return handle;
}

void* utilities() {
  static void* const handle = openLibrary(QUELDA_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR));
  return handle;
}

void* scaling() {
  static void* const handle = openLibrary(QUELDA_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR));
  return handle;
}

void* resampling() {
  // Each library has its own accessor, so code that only resamples audio does not open libswscale.
  static void* const handle = openLibrary(QUELDA_SONAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR));
  return handle;
}

// Every library, in the order of their dependencies.
const char* const kLibraries[] = {
    QUELDA_SONAME("avutil", LIBAVUTIL_VERSION_MAJOR), QUELDA_SONAME("swscale", LIBSWSCALE_VERSION_MAJOR),
    QUELDA_SONAME("swresample", LIBSWRESAMPLE_VERSION_MAJOR), QUELDA_SONAME("avcodec", LIBAVCODEC_VERSION_MAJOR),
    QUELDA_SONAME("avformat", LIBAVFORMAT_VERSION_MAJOR)};

void* resolve(void* handle, const char* name) {
  // The search is bound to the library's handle. A search of the global scope could find the
  // forwarding function of the same name in this program, which would then call itself without
  // end.
  void* function = dlsym(handle, name);
  if (!function) qFatal("FFmpeg has no function %s: %s", name, dlerror());
  return function;
}

}  // namespace

// May be called repeatedly and from several threads: an accessor that has its handle just returns
// it. Libraries that others depend on come first.
void FfmpegOnDemand::load() {
  utilities();
  scaling();
  resampling();
  codecs();
  formats();
}

bool FfmpegOnDemand::isLoaded() {
  for (const char* soname : kLibraries) {
    // RTLD_NOLOAD yields a handle only if the library is already in the process, whoever opened
    // it, and never loads it. One absent library, even with the other four open, makes the answer
    // false.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!handle) return false;
    // A successful dlopen() raises the reference count even with RTLD_NOLOAD; this gives that
    // reference back and leaves the library open.
    dlclose(handle);
  }
  return true;
}

// Each function finds the library's own once, on its first call.
#define QUELDA_FROM(library, name) \
  static const auto real = reinterpret_cast<decltype(&name)>(resolve(library(), #name))

// Only the functions this code base calls; one more fails at link time until it is added here.
extern "C" {

// libavcodec

int av_codec_is_decoder(const AVCodec* codec) {
  // The pattern of all the definitions below: the macro declares the static pointer "real" with
  // the type of the enclosing function, and the arguments go on unchanged. A definition that
  // strays from the header's declaration does not compile, because C linkage allows no overloads.
  QUELDA_FROM(codecs, av_codec_is_decoder);
  return real(codec);
}

int av_codec_is_encoder(const AVCodec* codec) {
  QUELDA_FROM(codecs, av_codec_is_encoder);
  return real(codec);
}

// The position of the iteration lives in the caller's opaque pointer, which starts as null, so no
// state is kept here. A null result ends the list.
const AVCodec* av_codec_iterate(void** opaque) {
  QUELDA_FROM(codecs, av_codec_iterate);
  return real(opaque);
}

int av_new_packet(AVPacket* pkt, int size) {
  QUELDA_FROM(codecs, av_new_packet);
  return real(pkt, size);
}

// Once this succeeds the packet owns the data; after a failure the caller still has to free it.
int av_packet_add_side_data(AVPacket* pkt, enum AVPacketSideDataType type, uint8_t* data, size_t size) {
  QUELDA_FROM(codecs, av_packet_add_side_data);
  return real(pkt, type, data, size);
}

AVPacket* av_packet_alloc(void) {
  QUELDA_FROM(codecs, av_packet_alloc);
  return real();
}

// Takes the address of the pointer so that the library can set it to null. Returning a void
// expression is valid C++ and lets void functions share the common pattern.
void av_packet_free(AVPacket** pkt) {
  QUELDA_FROM(codecs, av_packet_free);
  return real(pkt);
}

// The packet takes the data over and later frees it with FFmpeg's allocator, so the buffer must
// come from av_malloc() and include the input padding beyond size.
int av_packet_from_data(AVPacket* pkt, uint8_t* data, int size) {
  QUELDA_FROM(codecs, av_packet_from_data);
  return real(pkt, data, size);
}

uint8_t* av_packet_new_side_data(AVPacket* pkt, enum AVPacketSideDataType type, size_t size) {
  QUELDA_FROM(codecs, av_packet_new_side_data);
  return real(pkt, type, size);
}

int av_packet_ref(AVPacket* dst, const AVPacket* src) {
  QUELDA_FROM(codecs, av_packet_ref);
  return real(dst, src);
}

// Converts the packet's timestamps and duration together: a pts of 90000 in units of 1/90000
// becomes 1000 in units of 1/1000.
void av_packet_rescale_ts(AVPacket* pkt, AVRational tb_src, AVRational tb_dst) {
  QUELDA_FROM(codecs, av_packet_rescale_ts);
  return real(pkt, tb_src, tb_dst);
}

// Drops the payload and resets the fields but keeps the packet itself for reuse, unlike
// av_packet_free().
void av_packet_unref(AVPacket* pkt) {
  QUELDA_FROM(codecs, av_packet_unref);
  return real(pkt);
}

AVCodecContext* avcodec_alloc_context3(const AVCodec* codec) {
  QUELDA_FROM(codecs, avcodec_alloc_context3);
  return real(codec);
}

enum AVPixelFormat avcodec_default_get_format(struct AVCodecContext* s, const enum AVPixelFormat* fmt) {
  QUELDA_FROM(codecs, avcodec_default_get_format);
  return real(s, fmt);
}

// Null means that the installed FFmpeg was built without a decoder for this id, which is an
// ordinary result and not a loading failure.
const AVCodec* avcodec_find_decoder(enum AVCodecID id) {
  QUELDA_FROM(codecs, avcodec_find_decoder);
  return real(id);
}

const AVCodec* avcodec_find_decoder_by_name(const char* name) {
  QUELDA_FROM(codecs, avcodec_find_decoder_by_name);
  return real(name);
}

const AVCodec* avcodec_find_encoder(enum AVCodecID id) {
  QUELDA_FROM(codecs, avcodec_find_encoder);
  return real(id);
}

const AVCodec* avcodec_find_encoder_by_name(const char* name) {
  QUELDA_FROM(codecs, avcodec_find_encoder_by_name);
  return real(name);
}

// Needed after a seek, so that frames buffered from the old position do not come out at the new
// one.
void avcodec_flush_buffers(AVCodecContext* avctx) {
  QUELDA_FROM(codecs, avcodec_flush_buffers);
  return real(avctx);
}

void avcodec_free_context(AVCodecContext** avctx) {
  QUELDA_FROM(codecs, avcodec_free_context);
  return real(avctx);
}

// Callers count index up from 0 until the result is null.
const AVCodecHWConfig* avcodec_get_hw_config(const AVCodec* codec, int index) {
  QUELDA_FROM(codecs, avcodec_get_hw_config);
  return real(codec, index);
}

const char* avcodec_get_name(enum AVCodecID id) {
  QUELDA_FROM(codecs, avcodec_get_name);
  return real(id);
}

int avcodec_is_open(AVCodecContext* s) {
  QUELDA_FROM(codecs, avcodec_is_open);
  return real(s);
}

// Options that were recognised are removed from the dictionary; those left over were not used, and
// the caller still frees the dictionary.
int avcodec_open2(AVCodecContext* avctx, const AVCodec* codec, AVDictionary** options) {
  QUELDA_FROM(codecs, avcodec_open2);
  return real(avctx, codec, options);
}

// The destination is the first argument here and in avcodec_parameters_to_context(), so the two
// types change places between the calls.
int avcodec_parameters_from_context(AVCodecParameters* par, const AVCodecContext* codec) {
  QUELDA_FROM(codecs, avcodec_parameters_from_context);
  return real(par, codec);
}

int avcodec_parameters_to_context(AVCodecContext* codec, const AVCodecParameters* par) {
  QUELDA_FROM(codecs, avcodec_parameters_to_context);
  return real(codec, par);
}

// AVERROR(EAGAIN) asks for more packets and AVERROR_EOF marks a drained decoder. Neither is a real
// failure, so callers must tell them from other negative codes.
int avcodec_receive_frame(AVCodecContext* avctx, AVFrame* frame) {
  QUELDA_FROM(codecs, avcodec_receive_frame);
  return real(avctx, frame);
}

int avcodec_receive_packet(AVCodecContext* avctx, AVPacket* avpkt) {
  QUELDA_FROM(codecs, avcodec_receive_packet);
  return real(avctx, avpkt);
}

// The encoding counterpart of avcodec_send_packet(): a null frame starts the draining, after which
// the remaining packets are fetched with avcodec_receive_packet().
int avcodec_send_frame(AVCodecContext* avctx, const AVFrame* frame) {
  QUELDA_FROM(codecs, avcodec_send_frame);
  return real(avctx, frame);
}

// A null packet starts the draining of the decoder. AVERROR(EAGAIN) means the packet was not
// taken: receive frames first, then send the same packet again.
int avcodec_send_packet(AVCodecContext* avctx, const AVPacket* avpkt) {
  QUELDA_FROM(codecs, avcodec_send_packet);
  return real(avctx, avpkt);
}

// libavformat

int av_find_best_stream(AVFormatContext* ic, enum AVMediaType type, int wanted_stream_nb, int related_stream,
                        const AVCodec** decoder_ret, int flags) {
  // The result is a stream index, where 0 is valid, or a negative error. Passing -1 for the wanted
  // or related stream leaves that choice open.
  QUELDA_FROM(formats, av_find_best_stream);
  return real(ic, type, wanted_stream_nb, related_stream, decoder_ret, flags);
}

const AVOutputFormat* av_muxer_iterate(void** opaque) {
  QUELDA_FROM(formats, av_muxer_iterate);
  return real(opaque);
}

// Each packet read holds a reference that the caller must drop with av_packet_unref() before or
// after reuse. A negative result covers both the end of the file and errors.
int av_read_frame(AVFormatContext* s, AVPacket* pkt) {
  QUELDA_FROM(formats, av_read_frame);
  return real(s, pkt);
}

// With a stream_index of -1 the timestamp counts microseconds (AV_TIME_BASE), so two seconds are
// 2000000; otherwise it is in that stream's own time base.
int av_seek_frame(AVFormatContext* s, int stream_index, int64_t timestamp, int flags) {
  QUELDA_FROM(formats, av_seek_frame);
  return real(s, stream_index, timestamp, flags);
}

// Writes the packet as it comes, without interleaving the streams, so the caller has to supply
// packets in the right order.
int av_write_frame(AVFormatContext* s, AVPacket* pkt) {
  QUELDA_FROM(formats, av_write_frame);
  return real(s, pkt);
}

// Valid only after the header was written successfully, and needed before the context is freed.
int av_write_trailer(AVFormatContext* s) {
  QUELDA_FROM(formats, av_write_trailer);
  return real(s);
}

AVFormatContext* avformat_alloc_context(void) {
  QUELDA_FROM(formats, avformat_alloc_context);
  return real();
}

int avformat_alloc_output_context2(AVFormatContext** ctx, const AVOutputFormat* oformat, const char* format_name,
                                   const char* filename) {
  QUELDA_FROM(formats, avformat_alloc_output_context2);
  return real(ctx, oformat, format_name, filename);
}

// Frees the context and sets the caller's pointer to null. An I/O context that the caller supplied
// remains the caller's to release.
void avformat_close_input(AVFormatContext** s) {
  QUELDA_FROM(formats, avformat_close_input);
  return real(s);
}

// May read ahead in the input to learn the stream parameters; the packets read are kept and still
// come out of av_read_frame().
int avformat_find_stream_info(AVFormatContext* ic, AVDictionary** options) {
  QUELDA_FROM(formats, avformat_find_stream_info);
  return real(ic, options);
}

void avformat_free_context(AVFormatContext* s) {
  QUELDA_FROM(formats, avformat_free_context);
  return real(s);
}

int avformat_init_output(AVFormatContext* s, AVDictionary** options) {
  QUELDA_FROM(formats, avformat_init_output);
  return real(s, options);
}

// The stream belongs to the format context and is freed with it, so callers must not free it
// themselves.
AVStream* avformat_new_stream(AVFormatContext* s, const AVCodec* c) {
  QUELDA_FROM(formats, avformat_new_stream);
  return real(s, c);
}

// On failure a context that the caller passed in is freed and its pointer set to null, so it must
// not be used or closed afterwards.
int avformat_open_input(AVFormatContext** ps, const char* url, const AVInputFormat* fmt, AVDictionary** options) {
  QUELDA_FROM(formats, avformat_open_input);
  return real(ps, url, fmt, options);
}

// The muxer may change a stream's time base here, so packet timestamps have to be converted to the
// value that the stream holds after this call.
int avformat_write_header(AVFormatContext* s, AVDictionary** options) {
  QUELDA_FROM(formats, avformat_write_header);
  return real(s, options);
}

// The buffer must come from av_malloc(), since the library may replace it. The three callbacks are
// called from inside later library calls, on the thread that makes those calls.
AVIOContext* avio_alloc_context(unsigned char* buffer, int buffer_size, int write_flag, void* opaque,
                                int (*read_packet)(void* opaque, uint8_t* buf, int buf_size),
                                int (*write_packet)(void* opaque, uint8_t* buf, int buf_size),
                                int64_t (*seek)(void* opaque, int64_t offset, int whence)) {
  QUELDA_FROM(formats, avio_alloc_context);
  return real(buffer, buffer_size, write_flag, opaque, read_packet, write_packet, seek);
}

// Frees only the context: the buffer it holds at that time has to be freed by the caller
// beforehand.
void avio_context_free(AVIOContext** s) {
  QUELDA_FROM(formats, avio_context_free);
  return real(s);
}

// libavutil

AVRational av_add_q(AVRational b, AVRational c) {
  QUELDA_FROM(utilities, av_add_q);
  return real(b, c);
}

// Counts in samples per channel, in this and the other FIFO functions, so a stereo block of 1024
// has nb_samples 1024 and not 2048.
AVAudioFifo* av_audio_fifo_alloc(enum AVSampleFormat sample_fmt, int channels, int nb_samples) {
  QUELDA_FROM(utilities, av_audio_fifo_alloc);
  return real(sample_fmt, channels, nb_samples);
}

int av_audio_fifo_drain(AVAudioFifo* af, int nb_samples) {
  QUELDA_FROM(utilities, av_audio_fifo_drain);
  return real(af, nb_samples);
}

void av_audio_fifo_free(AVAudioFifo* af) {
  QUELDA_FROM(utilities, av_audio_fifo_free);
  return real(af);
}

// Leaves the samples in the FIFO, where av_audio_fifo_read() removes them.
int av_audio_fifo_peek(AVAudioFifo* af, void** data, int nb_samples) {
  QUELDA_FROM(utilities, av_audio_fifo_peek);
  return real(af, data, nb_samples);
}

int av_audio_fifo_read(AVAudioFifo* af, void** data, int nb_samples) {
  QUELDA_FROM(utilities, av_audio_fifo_read);
  return real(af, data, nb_samples);
}

void av_audio_fifo_reset(AVAudioFifo* af) {
  QUELDA_FROM(utilities, av_audio_fifo_reset);
  return real(af);
}

int av_audio_fifo_size(AVAudioFifo* af) {
  QUELDA_FROM(utilities, av_audio_fifo_size);
  return real(af);
}

int av_audio_fifo_space(AVAudioFifo* af) {
  QUELDA_FROM(utilities, av_audio_fifo_space);
  return real(af);
}

// Grows the FIFO when the samples do not fit, so av_audio_fifo_space() tells the room left without
// a reallocation and is no upper limit.
int av_audio_fifo_write(AVAudioFifo* af, void** data, int nb_samples) {
  QUELDA_FROM(utilities, av_audio_fifo_write);
  return real(af, data, nb_samples);
}

AVBufferRef* av_buffer_ref(const AVBufferRef* buf) {
  QUELDA_FROM(utilities, av_buffer_ref);
  return real(buf);
}

// Drops one reference and sets the caller's pointer to null; the data goes with the last
// reference.
void av_buffer_unref(AVBufferRef** buf) {
  QUELDA_FROM(utilities, av_buffer_unref);
  return real(buf);
}

int av_channel_layout_check(const AVChannelLayout* channel_layout) {
  QUELDA_FROM(utilities, av_channel_layout_check);
  return real(channel_layout);
}

// Not a yes-or-no answer: 0 means equal, 1 means different, and a negative value is an error.
int av_channel_layout_compare(const AVChannelLayout* chl, const AVChannelLayout* chl1) {
  QUELDA_FROM(utilities, av_channel_layout_compare);
  return real(chl, chl1);
}

int av_channel_layout_copy(AVChannelLayout* dst, const AVChannelLayout* src) {
  QUELDA_FROM(utilities, av_channel_layout_copy);
  return real(dst, src);
}

void av_channel_layout_default(AVChannelLayout* ch_layout, int nb_channels) {
  QUELDA_FROM(utilities, av_channel_layout_default);
  return real(ch_layout, nb_channels);
}

// Returns the size the full text needs, so a result larger than buf_size tells that the text was
// cut.
int av_channel_layout_describe(const AVChannelLayout* channel_layout, char* buf, size_t buf_size) {
  QUELDA_FROM(utilities, av_channel_layout_describe);
  return real(channel_layout, buf, buf_size);
}

int av_channel_layout_from_mask(AVChannelLayout* channel_layout, uint64_t mask) {
  QUELDA_FROM(utilities, av_channel_layout_from_mask);
  return real(channel_layout, mask);
}

void av_channel_layout_uninit(AVChannelLayout* channel_layout) {
  QUELDA_FROM(utilities, av_channel_layout_uninit);
  return real(channel_layout);
}

AVRational av_d2q(double d, int max) {
  QUELDA_FROM(utilities, av_d2q);
  return real(d, max);
}

// Adds the entries to whatever dst already holds and does not empty it first.
int av_dict_copy(AVDictionary** dst, const AVDictionary* src, int flags) {
  QUELDA_FROM(utilities, av_dict_copy);
  return real(dst, src, flags);
}

int av_dict_count(const AVDictionary* m) {
  QUELDA_FROM(utilities, av_dict_count);
  return real(m);
}

void av_dict_free(AVDictionary** m) {
  QUELDA_FROM(utilities, av_dict_free);
  return real(m);
}

// The entry belongs to the dictionary. Passing the previous result as prev continues the search
// after it.
AVDictionaryEntry* av_dict_get(const AVDictionary* m, const char* key, const AVDictionaryEntry* prev, int flags) {
  QUELDA_FROM(utilities, av_dict_get);
  return real(m, key, prev, flags);
}

// A null value deletes the key. The first argument is a double pointer because the dictionary is
// created by its first entry.
int av_dict_set(AVDictionary** pm, const char* key, const char* value, int flags) {
  QUELDA_FROM(utilities, av_dict_set);
  return real(pm, key, value, flags);
}

int av_dict_set_int(AVDictionary** pm, const char* key, int64_t value, int flags) {
  QUELDA_FROM(utilities, av_dict_set_int);
  return real(pm, key, value, flags);
}

AVRational av_div_q(AVRational b, AVRational c) {
  QUELDA_FROM(utilities, av_div_q);
  return real(b, c);
}

AVFrame* av_frame_alloc(void) {
  QUELDA_FROM(utilities, av_frame_alloc);
  return real();
}

// Makes a new frame that shares the source's reference-counted buffers, so
// av_frame_make_writable() has to come before changing the pixels or samples of either.
AVFrame* av_frame_clone(const AVFrame* src) {
  QUELDA_FROM(utilities, av_frame_clone);
  return real(src);
}

// Copies only the data, into buffers that dst must already have in the same format and size;
// timestamps and other properties need av_frame_copy_props().
int av_frame_copy(AVFrame* dst, const AVFrame* src) {
  QUELDA_FROM(utilities, av_frame_copy);
  return real(dst, src);
}

int av_frame_copy_props(AVFrame* dst, const AVFrame* src) {
  QUELDA_FROM(utilities, av_frame_copy_props);
  return real(dst, src);
}

void av_frame_free(AVFrame** frame) {
  QUELDA_FROM(utilities, av_frame_free);
  return real(frame);
}

// Format and dimensions, or the sample count and channel layout for audio, must be set in the
// frame first, as they decide the size.
int av_frame_get_buffer(AVFrame* frame, int align) {
  QUELDA_FROM(utilities, av_frame_get_buffer);
  return real(frame, align);
}

int av_frame_make_writable(AVFrame* frame) {
  QUELDA_FROM(utilities, av_frame_make_writable);
  return real(frame);
}

int av_frame_ref(AVFrame* dst, const AVFrame* src) {
  QUELDA_FROM(utilities, av_frame_ref);
  return real(dst, src);
}

void av_frame_unref(AVFrame* frame) {
  QUELDA_FROM(utilities, av_frame_unref);
  return real(frame);
}

void av_free(void* ptr) {
  QUELDA_FROM(utilities, av_free);
  return real(ptr);
}

// Expects the address of a pointer variable, although void* lets the compiler accept the pointer
// itself. The variable is null afterwards.
void av_freep(void* ptr) {
  QUELDA_FROM(utilities, av_freep);
  return real(ptr);
}

AVRational av_gcd_q(AVRational a, AVRational b, int max_den, AVRational def) {
  QUELDA_FROM(utilities, av_gcd_q);
  return real(a, b, max_den, def);
}

int av_get_bytes_per_sample(enum AVSampleFormat sample_fmt) {
  QUELDA_FROM(utilities, av_get_bytes_per_sample);
  return real(sample_fmt);
}

const char* av_get_pix_fmt_name(enum AVPixelFormat pix_fmt) {
  QUELDA_FROM(utilities, av_get_pix_fmt_name);
  return real(pix_fmt);
}

int av_hwdevice_ctx_create(AVBufferRef** device_ctx, enum AVHWDeviceType type, const char* device, AVDictionary* opts,
                           int flags) {
  QUELDA_FROM(utilities, av_hwdevice_ctx_create);
  return real(device_ctx, type, device, opts, flags);
}

AVHWFramesConstraints* av_hwdevice_get_hwframe_constraints(AVBufferRef* ref, const void* hwconfig) {
  QUELDA_FROM(utilities, av_hwdevice_get_hwframe_constraints);
  return real(ref, hwconfig);
}

const char* av_hwdevice_get_type_name(enum AVHWDeviceType type) {
  QUELDA_FROM(utilities, av_hwdevice_get_type_name);
  return real(type);
}

// Starts from AV_HWDEVICE_TYPE_NONE and returns the same value at the end of the list.
enum AVHWDeviceType av_hwdevice_iterate_types(enum AVHWDeviceType prev) {
  QUELDA_FROM(utilities, av_hwdevice_iterate_types);
  return real(prev);
}

void av_hwframe_constraints_free(AVHWFramesConstraints** constraints) {
  QUELDA_FROM(utilities, av_hwframe_constraints_free);
  return real(constraints);
}

// First of three steps: the caller fills in the frames context, then calls av_hwframe_ctx_init(),
// and only then can av_hwframe_get_buffer() hand out surfaces.
AVBufferRef* av_hwframe_ctx_alloc(AVBufferRef* device_ctx) {
  QUELDA_FROM(utilities, av_hwframe_ctx_alloc);
  return real(device_ctx);
}

int av_hwframe_ctx_init(AVBufferRef* ref) {
  QUELDA_FROM(utilities, av_hwframe_ctx_init);
  return real(ref);
}

int av_hwframe_get_buffer(AVBufferRef* hwframe_ctx, AVFrame* frame, int flags) {
  QUELDA_FROM(utilities, av_hwframe_get_buffer);
  return real(hwframe_ctx, frame, flags);
}

int av_hwframe_transfer_data(AVFrame* dst, const AVFrame* src, int flags) {
  QUELDA_FROM(utilities, av_hwframe_transfer_data);
  return real(dst, src, flags);
}

// On success the caller gets a list ended by AV_PIX_FMT_NONE and frees it with av_free().
int av_hwframe_transfer_get_formats(AVBufferRef* hwframe_ctx, enum AVHWFrameTransferDirection dir,
                                    enum AVPixelFormat** formats, int flags) {
  QUELDA_FROM(utilities, av_hwframe_transfer_get_formats);
  return real(hwframe_ctx, dir, formats, flags);
}

void av_image_copy(uint8_t* dst_data[4], int dst_linesizes[4], const uint8_t* src_data[4], const int src_linesizes[4],
                   enum AVPixelFormat pix_fmt, int width, int height) {
  QUELDA_FROM(utilities, av_image_copy);
  return real(dst_data, dst_linesizes, src_data, src_linesizes, pix_fmt, width, height);
}

void av_image_copy_plane(uint8_t* dst, int dst_linesize, const uint8_t* src, int src_linesize, int bytewidth,
                         int height) {
  QUELDA_FROM(utilities, av_image_copy_plane);
  return real(dst, dst_linesize, src, src_linesize, bytewidth, height);
}

int av_image_fill_black(uint8_t* dst_data[4], const ptrdiff_t dst_linesize[4], enum AVPixelFormat pix_fmt,
                        enum AVColorRange range, int width, int height) {
  QUELDA_FROM(utilities, av_image_fill_black);
  return real(dst_data, dst_linesize, pix_fmt, range, width, height);
}

void av_log_format_line(void* ptr, int level, const char* fmt, va_list vl, char* line, int line_size,
                        int* print_prefix) {
  // A va_list can be handed on like any other argument, which a function declared with "..." could
  // not do with its own arguments. The caller must not read from vl afterwards.
  QUELDA_FROM(utilities, av_log_format_line);
  return real(ptr, level, fmt, vl, line, line_size, print_prefix);
}

int av_log_get_level(void) {
  QUELDA_FROM(utilities, av_log_get_level);
  return real();
}

// The callback can run on any thread on which FFmpeg logs. Installing it opens libavutil, so
// calling this early in a program brings that cost forward.
void av_log_set_callback(void (*callback)(void*, int, const char*, va_list)) {
  QUELDA_FROM(utilities, av_log_set_callback);
  return real(callback);
}

void av_log_set_level(int level) {
  QUELDA_FROM(utilities, av_log_set_level);
  return real(level);
}

void* av_malloc(size_t size) {
  QUELDA_FROM(utilities, av_malloc);
  return real(size);
}

AVRational av_mul_q(AVRational b, AVRational c) {
  QUELDA_FROM(utilities, av_mul_q);
  return real(b, c);
}

int av_opt_get_chlayout(void* obj, const char* name, int search_flags, AVChannelLayout* layout) {
  QUELDA_FROM(utilities, av_opt_get_chlayout);
  return real(obj, name, search_flags, layout);
}

int av_opt_get_int(void* obj, const char* name, int search_flags, int64_t* out_val) {
  QUELDA_FROM(utilities, av_opt_get_int);
  return real(obj, name, search_flags, out_val);
}

int av_opt_get_sample_fmt(void* obj, const char* name, int search_flags, enum AVSampleFormat* out_fmt) {
  QUELDA_FROM(utilities, av_opt_get_sample_fmt);
  return real(obj, name, search_flags, out_fmt);
}

// The object must start with a pointer to its AVClass, through which the name is looked up; this
// applies to all the option functions here.
int av_opt_set(void* obj, const char* name, const char* val, int search_flags) {
  QUELDA_FROM(utilities, av_opt_set);
  return real(obj, name, val, search_flags);
}

int av_opt_set_int(void* obj, const char* name, int64_t val, int search_flags) {
  QUELDA_FROM(utilities, av_opt_set_int);
  return real(obj, name, val, search_flags);
}

int av_opt_set_double(void* obj, const char* name, double val, int search_flags) {
  QUELDA_FROM(utilities, av_opt_set_double);
  return real(obj, name, val, search_flags);
}

int av_pix_fmt_count_planes(enum AVPixelFormat pix_fmt) {
  QUELDA_FROM(utilities, av_pix_fmt_count_planes);
  return real(pix_fmt);
}

// Returns 1 when the reduced fraction is exact and 0 when it was rounded to fit max: 1920/1080
// with max 255 gives exactly 16/9.
int av_reduce(int* dst_num, int* dst_den, int64_t num, int64_t den, int64_t max) {
  QUELDA_FROM(utilities, av_reduce);
  return real(dst_num, dst_den, num, den, max);
}

// Computes a * bq / cq without overflow in the intermediate product: 48000 in units of 1/48000 is
// 1000 in units of 1/1000.
int64_t av_rescale_q(int64_t a, AVRational bq, AVRational cq) {
  QUELDA_FROM(utilities, av_rescale_q);
  return real(a, bq, cq);
}

int av_sample_fmt_is_planar(enum AVSampleFormat sample_fmt) {
  QUELDA_FROM(utilities, av_sample_fmt_is_planar);
  return real(sample_fmt);
}

char* av_strdup(const char* s) {
  QUELDA_FROM(utilities, av_strdup);
  return real(s);
}

int av_strerror(int errnum, char* errbuf, size_t errbuf_size) {
  QUELDA_FROM(utilities, av_strerror);
  return real(errnum, errbuf, errbuf_size);
}

AVRational av_sub_q(AVRational b, AVRational c) {
  QUELDA_FROM(utilities, av_sub_q);
  return real(b, c);
}

// libswscale

void sws_freeContext(struct SwsContext* swsContext) {
  // Takes the pointer by value, so unlike avcodec_free_context() it leaves the caller's variable
  // pointing at freed memory.
  QUELDA_FROM(scaling, sws_freeContext);
  return real(swsContext);
}

// Returns the given context if its parameters still match; otherwise it frees that one and makes
// another. Callers must therefore store the result over the old pointer.
struct SwsContext* sws_getCachedContext(struct SwsContext* context, int srcW, int srcH, enum AVPixelFormat srcFormat,
                                        int dstW, int dstH, enum AVPixelFormat dstFormat, int flags,
                                        SwsFilter* srcFilter, SwsFilter* dstFilter, const double* param) {
  QUELDA_FROM(scaling, sws_getCachedContext);
  return real(context, srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter, dstFilter, param);
}

struct SwsContext* sws_getContext(int srcW, int srcH, enum AVPixelFormat srcFormat, int dstW, int dstH,
                                  enum AVPixelFormat dstFormat, int flags, SwsFilter* srcFilter, SwsFilter* dstFilter,
                                  const double* param) {
  QUELDA_FROM(scaling, sws_getContext);
  return real(srcW, srcH, srcFormat, dstW, dstH, dstFormat, flags, srcFilter, dstFilter, param);
}

int sws_isSupportedInput(enum AVPixelFormat pix_fmt) {
  QUELDA_FROM(scaling, sws_isSupportedInput);
  return real(pix_fmt);
}

int sws_isSupportedOutput(enum AVPixelFormat pix_fmt) {
  QUELDA_FROM(scaling, sws_isSupportedOutput);
  return real(pix_fmt);
}

// Takes a horizontal slice, so a whole picture is srcSliceY 0 with srcSliceH equal to the source
// height. The result is the height of the output written.
int sws_scale(struct SwsContext* c, const uint8_t* const srcSlice[], const int srcStride[], int srcSliceY,
              int srcSliceH, uint8_t* const dst[], const int dstStride[]) {
  QUELDA_FROM(scaling, sws_scale);
  return real(c, srcSlice, srcStride, srcSliceY, srcSliceH, dst, dstStride);
}

int sws_scale_frame(struct SwsContext* c, AVFrame* dst, const AVFrame* src) {
  QUELDA_FROM(scaling, sws_scale_frame);
  return real(c, dst, src);
}

// libswresample

int swr_alloc_set_opts2(struct SwrContext** ps, AVChannelLayout* out_ch_layout, enum AVSampleFormat out_sample_fmt,
                        int out_sample_rate, AVChannelLayout* in_ch_layout, enum AVSampleFormat in_sample_fmt,
                        int in_sample_rate, int log_offset, void* log_ctx) {
  // The output side comes before the input side. The resampler still needs swr_init() before it
  // converts.
  QUELDA_FROM(resampling, swr_alloc_set_opts2);
  return real(ps, out_ch_layout, out_sample_fmt, out_sample_rate, in_ch_layout, in_sample_fmt, in_sample_rate,
              log_offset, log_ctx);
}

// Counts are samples per channel. Input that does not fit the output is buffered inside, and a
// null input with count 0 fetches what is left.
int swr_convert(struct SwrContext* s, uint8_t** out, int out_count, const uint8_t** in, int in_count) {
  QUELDA_FROM(resampling, swr_convert);
  return real(s, out, out_count, in, in_count);
}

int swr_convert_frame(SwrContext* swr, AVFrame* output, const AVFrame* input) {
  QUELDA_FROM(resampling, swr_convert_frame);
  return real(swr, output, input);
}

void swr_free(struct SwrContext** s) {
  QUELDA_FROM(resampling, swr_free);
  return real(s);
}

// Gives an upper bound that includes samples already buffered, which suits sizing the output
// before swr_convert(); the real count is what the conversion returns.
int swr_get_out_samples(struct SwrContext* s, int in_samples) {
  QUELDA_FROM(resampling, swr_get_out_samples);
  return real(s, in_samples);
}

// Has to be called again after options were changed, as they take effect only here.
int swr_init(struct SwrContext* s) {
  QUELDA_FROM(resampling, swr_init);
  return real(s);
}

int swr_is_initialized(struct SwrContext* s) {
  QUELDA_FROM(resampling, swr_is_initialized);
  return real(s);
}

}  // extern "C"
