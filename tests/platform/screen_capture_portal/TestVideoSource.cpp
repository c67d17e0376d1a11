/*
 * Publishes a PipeWire stream node that paints a two-colour picture on a timer, and links that
 * node to the client's node itself. The constructor starts the loop thread, connects over the
 * given descriptor and registers the callbacks. From then on the registry and stream callbacks
 * gather the node and port ids of both ends, in whatever order they arrive, until the link can be
 * made. Each timer tick triggers the stream, which then asks onProcess to fill a buffer. The
 * test's thread touches the shared state under the loop's lock once the loop runs.
 */
#include "TestVideoSource.h"

#include <QDeadlineTimer>
#include <QList>

#include <mutex>

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>

namespace screen_capture_portal_test {

struct TestVideoSource::Private {
  uint32_t format = 0;
  QSize size;
  QColor left;
  QColor right;
  QRect crop;
  pw_thread_loop* loop = nullptr;
  pw_context* context = nullptr;
  pw_core* core = nullptr;
  pw_registry* registry = nullptr;
  pw_stream* stream = nullptr;
  spa_source* timer = nullptr;
  // PipeWire links the hooks into its listener lists and keeps pointers to the event tables, so
  // all four must live as long as the listeners do.
  spa_hook streamListener{};
  spa_hook registryListener{};
  pw_stream_events streamEvents{};
  pw_registry_events registryEvents{};
  pw_proxy* link = nullptr;
  // Touched on PipeWire's thread only.
  uint32_t ownNodeId = SPA_ID_INVALID;
  uint32_t clientNodeId = SPA_ID_INVALID;
  struct Port {
    uint32_t id;
    uint32_t nodeId;
    bool output;
  };
  // Ports of all nodes are kept, because a port may be announced before its node is known to be
  // ours or the client's.
  QList<Port> ports;

  uint32_t portOf(uint32_t nodeId, bool output) const {
    for (const Port& port : ports) {
      if (port.nodeId == nodeId && port.output == output) {
        return port.id;
      }
    }
    return SPA_ID_INVALID;
  }

  // Writes the four bytes in memory order: red 10, green 20, blue 30 becomes 30, 20, 10, 0 in BGRx
  // and 10, 20, 30, 255 in RGBA.
  void pixelBytes(const QColor& colour, uchar* out) const {
    const uchar r = uchar(colour.red());
    const uchar g = uchar(colour.green());
    const uchar b = uchar(colour.blue());
    switch (format) {
      case SPA_VIDEO_FORMAT_BGRx:
      case SPA_VIDEO_FORMAT_BGRA:
        out[0] = b, out[1] = g, out[2] = r;
        break;
      default:
        out[0] = r, out[1] = g, out[2] = b;
        break;
    }
    // The unused byte is 0, so a reader that took it for alpha would show a transparent picture.
    out[3] = (format == SPA_VIDEO_FORMAT_BGRA || format == SPA_VIDEO_FORMAT_RGBA) ? 255 : 0;
  }

  // Called after each registry or stream event that may have supplied an id; it does nothing until
  // all four are there, and a link already made stops a second one.
  void linkWhenBothPortsAreKnown() {
    const uint32_t ownPortId = portOf(ownNodeId, true);
    const uint32_t clientPortId = portOf(clientNodeId, false);
    if (link || ownNodeId == SPA_ID_INVALID || ownPortId == SPA_ID_INVALID || clientNodeId == SPA_ID_INVALID ||
        clientPortId == SPA_ID_INVALID) {
      return;
    }
    // Without lingering, the daemon drops the link when this connection ends.
    pw_properties* properties = pw_properties_new(PW_KEY_OBJECT_LINGER, "false", nullptr);
    pw_properties_setf(properties, PW_KEY_LINK_OUTPUT_NODE, "%u", ownNodeId);
    pw_properties_setf(properties, PW_KEY_LINK_OUTPUT_PORT, "%u", ownPortId);
    pw_properties_setf(properties, PW_KEY_LINK_INPUT_NODE, "%u", clientNodeId);
    pw_properties_setf(properties, PW_KEY_LINK_INPUT_PORT, "%u", clientPortId);
    link = static_cast<pw_proxy*>(
        pw_core_create_object(core, "link-factory", PW_TYPE_INTERFACE_Link, PW_VERSION_LINK, &properties->dict, 0));
    pw_properties_free(properties);
  }

  // The registry also announces objects that existed before the listener was added, so the client
  // may appear before or after this source.
  static void onGlobal(void* data, uint32_t id, uint32_t, const char* type, uint32_t, const spa_dict* props) {
    auto* self = static_cast<Private*>(data);
    if (props == nullptr) {
      return;
    }
    if (strcmp(type, PW_TYPE_INTERFACE_Node) == 0) {
      const char* name = spa_dict_lookup(props, PW_KEY_NODE_NAME);
      if (name && strcmp(name, ClientNodeName) == 0) {
        self->clientNodeId = id;
      }
    } else if (strcmp(type, PW_TYPE_INTERFACE_Port) == 0) {
      const char* node = spa_dict_lookup(props, PW_KEY_NODE_ID);
      const char* direction = spa_dict_lookup(props, PW_KEY_PORT_DIRECTION);
      if (!node || !direction) {
        return;
      }
      self->ports.append(Port{id, uint32_t(atoi(node)), strcmp(direction, "out") == 0});
    }
    self->linkWhenBothPortsAreKnown();
  }

  static void onStateChanged(void* data, pw_stream_state, pw_stream_state state, const char*) {
    auto* self = static_cast<Private*>(data);
    // The stream has its node id from the paused state on; earlier states would give an invalid
    // one.
    if (state == PW_STREAM_STATE_PAUSED || state == PW_STREAM_STATE_STREAMING) {
      self->ownNodeId = pw_stream_get_node_id(self->stream);
      self->linkWhenBothPortsAreKnown();
    }
    // Signalled on every state change, not just the useful ones; waitForNodeId checks the id again
    // after each wake-up.
    pw_thread_loop_signal(self->loop, false);
  }

  // Answers the agreed format with the buffers it needs: 640 x 480 pixels give a stride of 2560
  // and a size of 1228800 bytes. A null param means the format was cleared.
  static void onParamChanged(void* data, uint32_t id, const spa_pod* param) {
    auto* self = static_cast<Private*>(data);
    if (id != SPA_PARAM_Format || param == nullptr) {
      return;
    }
    const int stride = self->size.width() * 4;
    uint8_t buffer[256];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
    const spa_pod* params[2];
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers, SPA_POD_CHOICE_RANGE_Int(4, 2, 8),
        SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1), SPA_PARAM_BUFFERS_size, SPA_POD_Int(stride * self->size.height()),
        SPA_PARAM_BUFFERS_stride, SPA_POD_Int(stride), SPA_PARAM_BUFFERS_dataType,
        SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
    params[1] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamMeta, SPA_PARAM_Meta, SPA_PARAM_META_type, SPA_POD_Id(SPA_META_VideoCrop),
        SPA_PARAM_META_size, SPA_POD_Int(sizeof(spa_meta_region))));
    // Without a crop only the first param is offered, so the buffers carry no crop region and
    // onProcess finds none to fill.
    pw_stream_update_params(self->stream, params, self->crop.isEmpty() ? 1 : 2);
  }

  static void onProcess(void* data) {
    auto* self = static_cast<Private*>(data);
    pw_buffer* buffer = pw_stream_dequeue_buffer(self->stream);
    // No buffer is free while the client still holds them all; this picture is then skipped.
    if (!buffer) {
      return;
    }
    spa_data& plane = buffer->buffer->datas[0];
    const int stride = self->size.width() * 4;
    if (plane.data && plane.maxsize >= uint32_t(stride * self->size.height())) {
      uchar left[4];
      uchar right[4];
      self->pixelBytes(self->left, left);
      self->pixelBytes(self->right, right);
      auto* bytes = static_cast<uchar*>(plane.data);
      for (int y = 0; y < self->size.height(); ++y) {
        for (int x = 0; x < self->size.width(); ++x) {
          // An odd width gives the extra column to the right half: with width 5, columns 0 and 1
          // are left, 2 to 4 right.
          memcpy(bytes + y * stride + x * 4, x < self->size.width() / 2 ? left : right, 4);
        }
      }
      plane.chunk->offset = 0;
      plane.chunk->stride = stride;
      plane.chunk->size = uint32_t(stride * self->size.height());
      if (auto* region = static_cast<spa_meta_region*>(
              spa_buffer_find_meta_data(buffer->buffer, SPA_META_VideoCrop, sizeof(spa_meta_region)))) {
        region->region.position = SPA_POINT(self->crop.x(), self->crop.y());
        region->region.size = SPA_RECTANGLE(uint32_t(self->crop.width()), uint32_t(self->crop.height()));
      }
    }
    // Queued even when it was not filled, since a dequeued buffer that is not given back is lost
    // to the stream.
    pw_stream_queue_buffer(self->stream, buffer);
  }

  static void onTimer(void* data, uint64_t) {
    auto* self = static_cast<Private*>(data);
    pw_stream_trigger_process(self->stream);
  }
};

TestVideoSource::TestVideoSource(int fd, uint32_t videoFormat, QSize size, QColor left, QColor right, QRect crop)
    : d(std::make_unique<Private>()) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { pw_init(nullptr, nullptr); });
  d->format = videoFormat;
  d->size = size;
  d->left = left;
  d->right = right;
  d->crop = crop;
  d->streamEvents.version = PW_VERSION_STREAM_EVENTS;
  d->streamEvents.state_changed = &Private::onStateChanged;
  d->streamEvents.param_changed = &Private::onParamChanged;
  d->streamEvents.process = &Private::onProcess;
  d->registryEvents.version = PW_VERSION_REGISTRY_EVENTS;
  d->registryEvents.global = &Private::onGlobal;

  d->loop = pw_thread_loop_new("test-video-source", nullptr);
  d->context = pw_context_new(pw_thread_loop_get_loop(d->loop), nullptr, 0);
  pw_thread_loop_start(d->loop);
  // The loop's thread runs callbacks only while it holds this lock, so none of them sees a
  // half-built source.
  pw_thread_loop_lock(d->loop);
  d->core = pw_context_connect_fd(d->context, fd, nullptr, 0);
  // Stream, registry and timer stay null here; the destructor and waitForNodeId test for that.
  if (!d->core) {
    pw_thread_loop_unlock(d->loop);
    return;
  }
  d->registry = pw_core_get_registry(d->core, PW_VERSION_REGISTRY, 0);
  pw_registry_add_listener(d->registry, &d->registryListener, &d->registryEvents, d.get());
  d->stream = pw_stream_new(d->core, "test-desktop", pw_properties_new(PW_KEY_MEDIA_CLASS, "Video/Source", nullptr));
  pw_stream_add_listener(d->stream, &d->streamListener, &d->streamEvents, d.get());

  uint8_t buffer[512];
  spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
  spa_rectangle pictureSize{uint32_t(size.width()), uint32_t(size.height())};
  spa_fraction rate{30, 1};
  const spa_pod* params[1];
  params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
      &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
      SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format, SPA_POD_Id(videoFormat),
      SPA_FORMAT_VIDEO_size, SPA_POD_Rectangle(&pictureSize), SPA_FORMAT_VIDEO_framerate, SPA_POD_Fraction(&rate)));
  // As a driver the stream starts its own graph cycles, and mapped buffers give onProcess a
  // pointer to write through. No automatic connection is asked for, as the link is made by hand.
  pw_stream_connect(d->stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                    static_cast<pw_stream_flags>(PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_MAP_BUFFERS), params, 1);
  // The desktop's frame clock: a picture every 10 ms.
  d->timer = pw_loop_add_timer(pw_thread_loop_get_loop(d->loop), &Private::onTimer, d.get());
  timespec first{0, 10 * 1000 * 1000};
  timespec interval{0, 10 * 1000 * 1000};
  pw_loop_update_timer(pw_thread_loop_get_loop(d->loop), d->timer, &first, &interval, false);
  pw_thread_loop_unlock(d->loop);
}

// The timer goes first so that it cannot trigger a destroyed stream, and the proxies and the
// stream go before the core they belong to.
TestVideoSource::~TestVideoSource() {
  pw_thread_loop_lock(d->loop);
  if (d->timer) {
    pw_loop_destroy_source(pw_thread_loop_get_loop(d->loop), d->timer);
  }
  if (d->link) {
    pw_proxy_destroy(d->link);
  }
  if (d->registry) {
    spa_hook_remove(&d->registryListener);
    pw_proxy_destroy(reinterpret_cast<pw_proxy*>(d->registry));
  }
  if (d->stream) {
    pw_stream_destroy(d->stream);
  }
  if (d->core) {
    pw_core_disconnect(d->core);
  }
  // Stopping joins the loop's thread, which needs the lock to finish, so the lock must be released
  // first.
  pw_thread_loop_unlock(d->loop);
  pw_thread_loop_stop(d->loop);
  pw_context_destroy(d->context);
  pw_thread_loop_destroy(d->loop);
}

quint32 TestVideoSource::waitForNodeId(int timeoutMs) {
  pw_thread_loop_lock(d->loop);
  QDeadlineTimer deadline(timeoutMs);
  // Without a stream no id can ever come, so a failed connection returns 0 at once instead of
  // using up the timeout.
  while (d->ownNodeId == SPA_ID_INVALID && d->stream && !deadline.hasExpired()) {
    timespec until{};
    // The wait takes an absolute time, made anew from what is left, so early wake-ups do not
    // lengthen the total. It releases the lock meanwhile, which lets the callbacks run.
    pw_thread_loop_get_time(d->loop, &until, deadline.remainingTimeNSecs());
    pw_thread_loop_timed_wait_full(d->loop, &until);
  }
  const uint32_t id = d->ownNodeId;
  pw_thread_loop_unlock(d->loop);
  return id == SPA_ID_INVALID ? 0 : id;
}

}  // namespace screen_capture_portal_test
