#include "TestCamera.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>

#include <pipewire/pipewire.h>
#include <spa/param/video/format-utils.h>

namespace pipewire_test {

namespace {

constexpr int kFramesPerSecond = 30;

}  // namespace

struct TestCamera::Private {
  QList<QSize> sizes;
  uchar y = 0, u = 0, v = 0;
  QSize size;
  pw_thread_loop* loop = nullptr;
  pw_context* context = nullptr;
  pw_core* core = nullptr;
  pw_stream* stream = nullptr;
  spa_source* timer = nullptr;
  spa_hook streamListener{};
  pw_stream_events streamEvents{};
  bool published = false;
  std::atomic<int> sent{0};

  static void onStateChanged(void* data, pw_stream_state, pw_stream_state state, const char*) {
    auto* self = static_cast<Private*>(data);
    if (state == PW_STREAM_STATE_PAUSED || state == PW_STREAM_STATE_STREAMING) self->published = true;
    pw_thread_loop_signal(self->loop, false);
  }

  static void onParamChanged(void* data, uint32_t id, const spa_pod* param) {
    auto* self = static_cast<Private*>(data);
    if (id != SPA_PARAM_Format || param == nullptr) return;
    spa_video_info_raw info{};
    if (spa_format_video_raw_parse(param, &info) < 0) return;
    self->size = QSize(int(info.size.width), int(info.size.height));
    const int stride = self->size.width() * 2;
    uint8_t buffer[256];
    spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof(buffer));
    const spa_pod* params[1];
    params[0] = static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_ParamBuffers, SPA_PARAM_Buffers, SPA_PARAM_BUFFERS_buffers,
        SPA_POD_CHOICE_RANGE_Int(4, 2, 8), SPA_PARAM_BUFFERS_blocks, SPA_POD_Int(1), SPA_PARAM_BUFFERS_size,
        SPA_POD_Int(stride * self->size.height()), SPA_PARAM_BUFFERS_stride, SPA_POD_Int(stride),
        SPA_PARAM_BUFFERS_dataType, SPA_POD_CHOICE_FLAGS_Int((1 << SPA_DATA_MemPtr) | (1 << SPA_DATA_MemFd))));
    pw_stream_update_params(self->stream, params, 1);
  }

  static void onProcess(void* data) {
    auto* self = static_cast<Private*>(data);
    pw_buffer* buffer = pw_stream_dequeue_buffer(self->stream);
    if (!buffer) return;
    spa_data& plane = buffer->buffer->datas[0];
    const int stride = self->size.width() * 2;
    const uint32_t bytes = uint32_t(stride * self->size.height());
    if (plane.data && bytes > 0 && plane.maxsize >= bytes) {
      auto* out = static_cast<uchar*>(plane.data);
      for (uint32_t i = 0; i + 3 < bytes; i += 4) {
        out[i] = self->y;
        out[i + 1] = self->u;
        out[i + 2] = self->y;
        out[i + 3] = self->v;
      }
      plane.chunk->offset = 0;
      plane.chunk->stride = stride;
      plane.chunk->size = bytes;
      ++self->sent;
    }
    pw_stream_queue_buffer(self->stream, buffer);
  }

  static void onTimer(void* data, uint64_t) {
    auto* self = static_cast<Private*>(data);
    pw_stream_trigger_process(self->stream);
  }
};

TestCamera::TestCamera(int fd, const QString& nodeName, const QString& description, const QList<QSize>& sizes,
                       QColor colour)
    : d(std::make_unique<Private>()) {
  static std::once_flag initialised;
  std::call_once(initialised, [] { pw_init(nullptr, nullptr); });
  d->sizes = sizes;
  // BT.601, limited range: what a camera's YUY2 holds.
  const double r = colour.redF(), g = colour.greenF(), b = colour.blueF();
  d->y = uchar(std::clamp(16.0 + 65.481 * r + 128.553 * g + 24.966 * b, 0.0, 255.0));
  d->u = uchar(std::clamp(128.0 - 37.797 * r - 74.203 * g + 112.0 * b, 0.0, 255.0));
  d->v = uchar(std::clamp(128.0 + 112.0 * r - 93.786 * g - 18.214 * b, 0.0, 255.0));
  d->streamEvents.version = PW_VERSION_STREAM_EVENTS;
  d->streamEvents.state_changed = &Private::onStateChanged;
  d->streamEvents.param_changed = &Private::onParamChanged;
  d->streamEvents.process = &Private::onProcess;

  d->loop = pw_thread_loop_new("test-camera", nullptr);
  d->context = pw_context_new(pw_thread_loop_get_loop(d->loop), nullptr, 0);
  pw_thread_loop_start(d->loop);
  pw_thread_loop_lock(d->loop);
  d->core = fd >= 0 ? pw_context_connect_fd(d->context, fd, nullptr, 0) : nullptr;
  if (!d->core) {
    pw_thread_loop_unlock(d->loop);
    return;
  }
  d->stream = pw_stream_new(d->core, "test-camera",
                            pw_properties_new(PW_KEY_MEDIA_CLASS, "Video/Source", PW_KEY_NODE_NAME,
                                              nodeName.toUtf8().constData(), PW_KEY_NODE_DESCRIPTION,
                                              description.toUtf8().constData(), nullptr));
  pw_stream_add_listener(d->stream, &d->streamListener, &d->streamEvents, d.get());

  // One fixed format per size: readers list each as a capture mode of the camera.
  QByteArray buffer(1024, '\0');
  spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer.data(), uint32_t(buffer.size()));
  QList<const spa_pod*> params;
  for (const QSize& size : sizes) {
    spa_rectangle pictureSize{uint32_t(size.width()), uint32_t(size.height())};
    spa_fraction rate{kFramesPerSecond, 1};
    params.append(static_cast<const spa_pod*>(spa_pod_builder_add_object(
        &builder, SPA_TYPE_OBJECT_Format, SPA_PARAM_EnumFormat, SPA_FORMAT_mediaType, SPA_POD_Id(SPA_MEDIA_TYPE_video),
        SPA_FORMAT_mediaSubtype, SPA_POD_Id(SPA_MEDIA_SUBTYPE_raw), SPA_FORMAT_VIDEO_format,
        SPA_POD_Id(SPA_VIDEO_FORMAT_YUY2), SPA_FORMAT_VIDEO_size, SPA_POD_Rectangle(&pictureSize),
        SPA_FORMAT_VIDEO_framerate, SPA_POD_Fraction(&rate))));
  }
  pw_stream_connect(d->stream, PW_DIRECTION_OUTPUT, PW_ID_ANY,
                    static_cast<pw_stream_flags>(PW_STREAM_FLAG_DRIVER | PW_STREAM_FLAG_MAP_BUFFERS), params.data(),
                    uint32_t(params.size()));
  d->timer = pw_loop_add_timer(pw_thread_loop_get_loop(d->loop), &Private::onTimer, d.get());
  timespec interval{0, 1000L * 1000 * 1000 / kFramesPerSecond};
  pw_loop_update_timer(pw_thread_loop_get_loop(d->loop), d->timer, &interval, &interval, false);
  pw_thread_loop_unlock(d->loop);
}

TestCamera::~TestCamera() {
  pw_thread_loop_lock(d->loop);
  if (d->timer) pw_loop_destroy_source(pw_thread_loop_get_loop(d->loop), d->timer);
  if (d->stream) pw_stream_destroy(d->stream);
  if (d->core) pw_core_disconnect(d->core);
  pw_thread_loop_unlock(d->loop);
  pw_thread_loop_stop(d->loop);
  pw_context_destroy(d->context);
  pw_thread_loop_destroy(d->loop);
}

bool TestCamera::waitUntilPublished(int timeoutMs) {
  pw_thread_loop_lock(d->loop);
  QDeadlineTimer deadline(timeoutMs);
  while (!d->published && d->stream && !deadline.hasExpired()) {
    timespec until{};
    pw_thread_loop_get_time(d->loop, &until, deadline.remainingTimeNSecs());
    pw_thread_loop_timed_wait_full(d->loop, &until);
  }
  const bool published = d->published;
  pw_thread_loop_unlock(d->loop);
  return published;
}

int TestCamera::picturesSent() const { return d->sent.load(); }

}  // namespace pipewire_test
