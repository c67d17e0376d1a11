/*
 * Receives video buffers from a PipeWire node on a loop thread of its own and keeps the newest as
 * a QImage. The constructor connects and offers formats; onParamChanged then settles the format
 * and asks for buffers, and onProcess turns them into pictures by way of imageOf. Failures and the
 * node's departure meet in end(), which tells the listener at most once. PipeWire's callbacks run
 * with the loop's lock held, so other threads take that lock before they touch its objects, while
 * the picture has a mutex of its own.
 */
#include "platform/screen_capture/impl/portal/PipeWireVideoStream.h"

#include <QDebug>
#include <QMutex>

#include <atomic>
#include <mutex>

#include <pipewire/pipewire.h>
#include <spa/buffer/meta.h>
#include <spa/param/video/format-utils.h>

#include "platform/screen_capture/impl/portal/VideoFrameImage.h"

namespace platform_screen_capture_impl {

namespace {

// Used twice: as the upper bound of the sizes offered to the node, and again on the size it
// settles on.
constexpr int kMaxScreenCastSide = 16384;

// The accepted formats all take four bytes a pixel, which the stride fallback in imageOf relies
// on. A format added here must also be offered in the constructor.
std::optional<VideoPixelLayout> pixelLayoutOf(uint32_t format) {
  switch (format) {
    case SPA_VIDEO_FORMAT_BGRx:
      return VideoPixelLayout::Bgrx;
    case SPA_VIDEO_FORMAT_RGBx:
      return VideoPixelLayout::Rgbx;
    case SPA_VIDEO_FORMAT_BGRA:
      return VideoPixelLayout::Bgra;
    case SPA_VIDEO_FORMAT_RGBA:
      return VideoPixelLayout::Rgba;
    default:
      return std::nullopt;
  }
}

}  // namespace

struct PipeWireVideoStream::Private {
  Listener listener;
  pw_thread_loop* loop = nullptr;
  pw_context* context = nullptr;
  pw_core* core = nullptr;
  pw_stream* stream = nullptr;
  spa_hook coreListener{};
  spa_hook streamListener{};
  pw_core_events coreEvents{};
  pw_stream_events streamEvents{};

  // Touched only on PipeWire's thread.
  QSize pictureSize;
  // Empty until a usable format is settled; imageOf gives no picture while it is.
  std::optional<VideoPixelLayout> layout;

  // Guards only `latest`, so that reading a picture need not wait for the loop's lock.
  mutable QMutex frameMutex;
  QImage latest;
  std::atomic<bool> ended{false};

  // The exchange lets one caller through, whichever thread it is on: an error often brings several
  // events, such as a core error followed by a state change, and the listener must hear of the end
  // once.
  void end(const char* why) {
    if (ended.exchange(true)) {
      return;
    }
    qWarning() << "Screen cast stream ended:" << why;
    if (listener.ended) {
      listener.ended();
    }
  }

  static void onCoreError(void* data, uint32_t id, int, int res, const char* message) {
    // Errors about other objects do not end the cast here; the stream's own come through
    // onStateChanged.
    if (id == PW_ID_CORE) {
      qWarning() << "PipeWire error" << res << message;
      static_cast<Private*>(data)->end("the daemon reported an error");
    }
  }

  static void onStateChanged(void* data, pw_stream_state, pw_stream_state state, const char* error) {
    auto* self = static_cast<Private*>(data);
    if (state == PW_STREAM_STATE_ERROR) {
      qWarning() << "PipeWire stream error:" << (error ? error : "");
      self->end("stream error");
    } else if (state == PW_STREAM_STATE_UNCONNECTED) {
      self->end("the node went away");
    }
  }

  static void onParamChanged(void* data, uint32_t id, const spa_pod* param) {
    auto* self = static_cast<Private*>(data);
    // A null param means that the format was cleared; the last one stays until another is settled.
    if (id != SPA_PARAM_Format || param == nullptr) {
      return;
    }
    uint32_t mediaType = 0;
    uint32_t mediaSubtype = 0;
    spa_video_info_raw info{};
    if (spa_format_parse(param, &mediaType, &mediaSubtype) < 0 || mediaType != SPA_MEDIA_TYPE_video ||
        mediaSubtype != SPA_MEDIA_SUBTYPE_raw || spa_format_video_raw_parse(param, &info) < 0) {
      return;
    }
    self->layout = pixelLayoutOf(info.format);
    self->pictureSize = QSize(int(info.size.width), int(info.size.height));
    if (!self->layout || self->pictureSize.isEmpty() || self->pictureSize.width() > kMaxScreenCastSide ||
        self->pictureSize.height() > kMaxScreenCastSide) {
      // Without a layout, buffers that still arrive are not read by the rejected format. Setting
      // the error moves the stream to its error state, and onStateChanged then ends it.
      self->layout.reset();
      pw_stream_set_error(self->stream, -EINVAL, "unusable video format");
      return;
    }
    // The pods are built inside this array and `params` points into it, so it has to outlive the
    // update call below.
    uint8_t buffer[512];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
    const spa_pod* params[3];
    // Memory the stream can map; no DMA buffers, which would need a GPU to read back.
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_dataType,
        SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
    params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_Header),
        SPA_PARAM_META_size, SPA_POD_Int(sizeof(spa_meta_header))));
    // A window's picture may be a part of a larger buffer.
    params[2] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_VideoCrop),
        SPA_PARAM_META_size, SPA_POD_Int(sizeof(spa_meta_region))));
    pw_stream_update_params(self->stream, params, 3);
  }

  static void onProcess(void* data) {
    auto* self = static_cast<Private*>(data);
    // Only the newest buffer matters; older ones go straight back.
    pw_buffer* newest = nullptr;
    // Every dequeued buffer must be queued again or the node runs out of them. With A, B and C
    // waiting, A and B go back unread and C is left in `newest`.
    while (pw_buffer* next = pw_stream_dequeue_buffer(self->stream)) {
      if (newest) {
        pw_stream_queue_buffer(self->stream, newest);
      }
      newest = next;
    }
    if (!newest) {
      return;
    }
    // The picture is made before the buffer goes back, because the node may write into the buffer
    // as soon as it is queued.
    QImage image = self->imageOf(newest->buffer);
    pw_stream_queue_buffer(self->stream, newest);
    if (image.isNull()) {
      return;
    }
    {
      // The lock ends with this block, before the listener runs: a listener that calls latestFrame
      // would otherwise wait for itself.
      QMutexLocker lock(&self->frameMutex);
      self->latest = std::move(image);
    }
    if (self->listener.frameArrived) {
      self->listener.frameArrived();
    }
  }

  QImage imageOf(const spa_buffer* buffer) const {
    if (!layout || buffer == nullptr || buffer->n_datas < 1) {
      return {};
    }
    const auto* header = static_cast<const spa_meta_header*>(spa_buffer_find_meta_data(buffer, SPA_META_Header, sizeof(spa_meta_header)));
    if (header && (header->flags & SPA_META_HEADER_FLAG_CORRUPTED)) {
      return {};
    }
    const spa_data& plane = buffer->datas[0];
    // An empty chunk carries no new picture (only a cursor move, for instance).
    if (plane.data == nullptr || plane.chunk == nullptr || plane.chunk->size == 0 || plane.maxsize == 0) {
      return {};
    }
    // Stays null when the buffer names no valid crop region.
    QRect crop;
    const auto* region = static_cast<const spa_meta_region*>(spa_buffer_find_meta_data(buffer, SPA_META_VideoCrop, sizeof(spa_meta_region)));
    if (region && spa_meta_region_is_valid(region)) {
      crop = QRect(region->region.position.x, region->region.position.y, int(region->region.size.width),
                   int(region->region.size.height));
    }
    // Where the chunk gives no positive stride, rows are taken as tightly packed: a width of 1920
    // gives 7680 bytes.
    const qsizetype stride = plane.chunk->stride > 0 ? plane.chunk->stride : qsizetype(pictureSize.width()) * 4;
    // The offset is taken modulo the buffer's size, as PipeWire asks, so it starts inside the
    // memory: 4100 in a buffer of 4096 bytes becomes 4. The check for a zero maxsize above keeps
    // this division valid.
    return imageFromVideoBuffer(static_cast<const uchar*>(plane.data), qsizetype(plane.maxsize),
                                qsizetype(plane.chunk->offset % plane.maxsize), stride, pictureSize, *layout, crop);
  }
};

PipeWireVideoStream::PipeWireVideoStream(int fd, quint32 nodeId, Listener listener) : d(std::make_unique<Private>()) {
  static std::once_flag initialised;
  // PipeWire's global state is set up once for the process, however many streams are made.
  std::call_once(initialised, [] { pw_init(nullptr, nullptr); });
  d->listener = std::move(listener);
  d->coreEvents.version = PW_VERSION_CORE_EVENTS;
  d->coreEvents.error = &Private::onCoreError;
  d->streamEvents.version = PW_VERSION_STREAM_EVENTS;
  d->streamEvents.state_changed = &Private::onStateChanged;
  d->streamEvents.param_changed = &Private::onParamChanged;
  d->streamEvents.process = &Private::onProcess;

  d->loop = pw_thread_loop_new("quelda-screen-cast", nullptr);
  d->context = d->loop ? pw_context_new(pw_thread_loop_get_loop(d->loop), nullptr, 0) : nullptr;
  if (!d->context || pw_thread_loop_start(d->loop) < 0) {
    d->end("PipeWire cannot start");
    return;
  }
  // The loop thread is running by now, so everything up to the unlock is done under its lock; no
  // callback can run between adding a listener and connecting the stream.
  pw_thread_loop_lock(d->loop);
  d->core = pw_context_connect_fd(d->context, fd, nullptr, 0);
  if (!d->core) {
    pw_thread_loop_unlock(d->loop);
    // Reported after unlocking, as are the failures below, so the listener is not called with the
    // loop's lock held by this thread.
    d->end("cannot connect to the PipeWire daemon");
    return;
  }
  pw_core_add_listener(d->core, &d->coreListener, &d->coreEvents, d.get());
  d->stream = pw_stream_new(d->core, "quelda-screen-cast",
                            pw_properties_new(PW_KEY_NODE_NAME, "quelda-screen-cast", PW_KEY_MEDIA_TYPE, "Video",
                                              PW_KEY_MEDIA_CATEGORY, "Capture", PW_KEY_MEDIA_ROLE, "Screen", nullptr));
  if (!d->stream) {
    pw_thread_loop_unlock(d->loop);
    d->end("cannot make a stream");
    return;
  }
  pw_stream_add_listener(d->stream, &d->streamListener, &d->streamEvents, d.get());

  uint8_t buffer[1024];
  spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
  spa_rectangle defaultSize{1920, 1080};
  spa_rectangle minSize{1, 1};
  spa_rectangle maxSize{kMaxScreenCastSide, kMaxScreenCastSide};
  spa_fraction defaultRate{30, 1};
  // A rate of 0/1 lets a node with no fixed rate match, such as one that sends a picture only when
  // something changes.
  spa_fraction minRate{0, 1};
  spa_fraction maxRate{240, 1};
  const spa_pod* params[1];
  // The first value of an enum choice is its default, and the alternatives follow; BGRx therefore
  // stands twice and four formats make a count of 5.
  params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
      &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
      SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
      SPA_POD_CHOICE_ENUM_Id(5, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_BGRx, SPA_VIDEO_FORMAT_RGBx,
                             SPA_VIDEO_FORMAT_BGRA, SPA_VIDEO_FORMAT_RGBA),
      SPA_FORMAT_VIDEO_size, SPA_POD_CHOICE_RANGE_Rectangle(&defaultSize, &minSize, &maxSize),
      SPA_FORMAT_VIDEO_framerate, SPA_POD_CHOICE_RANGE_Fraction(&defaultRate, &minRate, &maxRate)));
  // MAP_BUFFERS has memory passed as a file descriptor mapped, so imageOf finds a pointer in
  // plane.data. As RT_PROCESS is not asked for, onProcess runs on the loop thread and not on the
  // realtime one, and may lock and allocate.
  const int connected = pw_stream_connect(d->stream, PW_DIRECTION_INPUT, nodeId,
                                          static_cast<pw_stream_flags>(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS),
                                          params, 1);
  pw_thread_loop_unlock(d->loop);
  if (connected < 0) {
    d->end("cannot connect the stream");
  }
}

// Takes things down in the reverse order of making them; the null checks cover a constructor that
// gave up halfway.
PipeWireVideoStream::~PipeWireVideoStream() {
  if (d->loop) {
    pw_thread_loop_lock(d->loop);
    // Going away is not the stream ending on its own: nobody is told.
    d->listener = {};
    // Destroying the stream can report it as unconnected; with the flag already set, end() returns
    // at once and logs nothing.
    d->ended = true;
    if (d->stream) {
      pw_stream_destroy(d->stream);
    }
    if (d->core) {
      pw_core_disconnect(d->core);
    }
    pw_thread_loop_unlock(d->loop);
    // Stopping waits for the loop thread to finish, and that thread may need the lock, so the lock
    // is released first.
    pw_thread_loop_stop(d->loop);
  }
  if (d->context) {
    // The context uses the loop, so it goes before the loop does.
    pw_context_destroy(d->context);
  }
  if (d->loop) {
    pw_thread_loop_destroy(d->loop);
  }
}

QImage PipeWireVideoStream::latestFrame() const {
  QMutexLocker lock(&d->frameMutex);
  // The returned QImage shares its pixels with `latest`. onProcess replaces `latest` and never
  // paints into it, so the caller's picture does not change.
  return d->latest;
}

bool PipeWireVideoStream::hasEnded() const {
  return d->ended.load();
}

quint32 PipeWireVideoStream::ownNodeId() const {
  if (!d->loop || !d->stream) {
    return 0;
  }
  pw_thread_loop_lock(d->loop);
  const uint32_t id = pw_stream_get_node_id(d->stream);
  pw_thread_loop_unlock(d->loop);
  // PipeWire gives SPA_ID_INVALID while the node is not there yet.
  return id == SPA_ID_INVALID ? 0 : id;
}

}  // namespace platform_screen_capture_impl
