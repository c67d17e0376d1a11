/*
 * Decodes video frames a few ahead, releases them one at a time and paints the newest with its
 * aspect ratio kept. A single-shot timer drives playback: a timeout while playing emits the oldest
 * cached frame and re-arms the timer with the gap to the next time stamp, and sync shortens or
 * stretches that wait. The cache owns its frames; receivers get clones. init has to run before
 * playback, since it makes the decoder and the timer.
 */
#include "views/media_player/impl/ffmpeg/VideoHandler.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

extern "C" {
#include <libavutil/frame.h>
}

#include "media/video/AVDecoder.h"
#include "views/media_player/impl/ffmpeg/OpenGLWidget.h"

namespace media_player_impl {

namespace {
bool g_videoForceSoftware = false;
}

VideoHandler::VideoHandler(MediaContext* context, QObject* parent) : MediaInterface(parent), m_context(context) {}

VideoHandler::~VideoHandler() {
  setState(Paused);
  if (m_timer) m_timer->deleteLater();
  freeCache();
}

void VideoHandler::setup() {
  if (m_timer) {
    // The old timer lives on until the event loop deletes it; disconnecting keeps a last timeout
    // from reaching this handler.
    m_timer->disconnect(this);
    m_timer->deleteLater();
    m_timer = nullptr;
  }
  m_decoder.reset();
  freeCache();
  m_decoder.reset(ffmpeg_toolkit::AVDecoder::openFromUrl(m_context->mediaInfo().name().toUtf8().constData(),
                                                         AVMEDIA_TYPE_VIDEO));
  m_timer = new QTimer(this);
  m_timer->setSingleShot(true);
  m_timer->setTimerType(Qt::PreciseTimer);
  connect(m_timer, &QTimer::timeout, this, &VideoHandler::onServiceTimerTimeout);
}

void VideoHandler::init() {
  setup();
  pause();
  fillCache(kFullCache);
  // The frame stays in the cache, so the still picture shown while paused is also the first one
  // played.
  if (!m_cache.isEmpty()) emitCopyOf(m_cache.first());
}

void VideoHandler::fillCache(int count) {
  // Without a decoder (the file went away after it was probed) nothing is read: the picture stays.
  if (!m_decoder) return;
  while (m_cache.size() < count) {
    AVFrame* frame = m_decoder->next();
    if (!frame) return;
    m_cache.append(frame);
  }
}

void VideoHandler::freeCache() {
  for (AVFrame* frame : std::as_const(m_cache)) av_frame_free(&frame);
  m_cache.clear();
}

qint64 VideoHandler::frameTime(const AVFrame* frame) const {
  const qint64 stamp = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts;
  return qint64(double(stamp) * (m_decoder ? m_decoder->streamTimeBaseInMs() : 0));
}

qint64 VideoHandler::frameDuration(const AVFrame* frame) const {
  // FFmpeg 5.1 keeps a frame's duration in pkt_duration.
  return qint64(double(frame->pkt_duration) * (m_decoder ? m_decoder->streamTimeBaseInMs() : 0));
}

void VideoHandler::emitCopyOf(const AVFrame* frame) {
  // The clone shares the picture buffers by reference count, so the cached frame can be freed
  // while the receiver still holds its copy.
  emit frameChanged(SharedAVFrame(av_frame_clone(frame), [](AVFrame* copy) { av_frame_free(&copy); }));
}

void VideoHandler::setState(State state) {
  if (state == m_state) return;
  m_state = state;
  if (!m_timer) return;
  if (state == Paused)
    m_timer->stop();
  else
    m_timer->start(0);
}

void VideoHandler::onServiceTimerTimeout() {
  if (m_state != Playing) return;
  if (m_cache.isEmpty()) fillCache(kFullCache);
  // Still empty after a refill means that no more frames come: playback pauses and the position
  // jumps to the full duration.
  if (m_cache.isEmpty()) {
    pause();
    emit ptsChanged(m_context->mediaInfo().duration() * 1000);
    return;
  }
  AVFrame* frame = m_cache.takeFirst();
  const qint64 time = frameTime(frame);
  emit ptsChanged(time);
  emitCopyOf(frame);
  if (m_cache.isEmpty()) {
    m_timer->start(int(frameDuration(frame)));
  } else {
    // With frames at 40 and 80 ms the wait is 40 ms; a next stamp that lies earlier gives 0.
    // Refilling after the timer has started lets the decoding time count towards the wait.
    m_timer->start(int(qMax<qint64>(0, frameTime(m_cache.first()) - time)));
    if (m_cache.size() < kLowMark) fillCache(kFullCache);
  }
  av_frame_free(&frame);
}

void VideoHandler::sync(qint64 pts) {
  if (m_state != Playing || m_cache.isEmpty() || !m_timer) return;
  const int remaining = qMax(0, m_timer->remainingTime());
  // The media time on show now: a next frame at 1000 ms with 20 ms left gives 980. A pts of 1030
  // is more than 40 ms ahead, so the next frame is due at once; a pts of 930 is more than 40 ms
  // behind, so the 20 ms become 30.
  const qint64 videoClock = frameTime(m_cache.first()) - remaining;
  if (videoClock + kSyncWindowMs < pts)
    m_timer->start(0);
  else if (videoClock - kSyncWindowMs > pts)
    m_timer->start(int(remaining * kSlowDownFactor));
}

void VideoHandler::seek(int msecs) {
  const State before = m_state;
  pause();
  if (m_state != Paused) return;
  if (m_timer) m_timer->stop();
  freeCache();
  AVFrame* found = m_decoder ? m_decoder->seek(msecs) : nullptr;
  if (!found) return;
  m_cache.append(found);
  // Three frames are enough to go on: the first timeout takes one and tops the cache up to five.
  fillCache(kLowMark);
  if (before == Paused)
    emitCopyOf(m_cache.first());
  else
    start();
}

// --- VideoSurface

bool VideoSurface::openGLAvailable() {
  if (g_videoForceSoftware) return false;
  static const bool available = [] {
    QOpenGLContext context;
    if (!context.create()) return false;
    QOffscreenSurface surface;
    surface.create();
    const bool current = surface.isValid() && context.makeCurrent(&surface);
    if (current) context.doneCurrent();
    return current;
  }();
  return available;
}

void VideoSurface::setForceSoftwareRendering(bool force) { g_videoForceSoftware = force; }

VideoSurface::VideoSurface(MediaContext* context, QWidget* parent) : QWidget(parent), m_context(context) {
  if (openGLAvailable())
    m_view = new OpenGLWidget(this);
  else
    m_view = new SoftwareVideoView(this);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  connect(context, &MediaContext::videoFrameChanged, this, &VideoSurface::setVideoFrame);
  // The view is placed by resizeEvent (centred, aspect kept), not by a layout.
}

VideoSurface::~VideoSurface() {
  m_frame.reset();
  m_view->update();
}

void VideoSurface::setVideoFrame(const SharedAVFrame& frame) {
  m_frame = frame;
  m_view->update();
}

void VideoSurface::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::black);
}

void VideoSurface::resizeEvent(QResizeEvent* event) {
  const QSize area = event->size();
  const QSize video = m_context->mediaInfo().videoFormat().frameSize();
  // A default QSize is -1 by -1; with such a size there is no aspect to keep and the view takes
  // the whole area.
  if (video.width() < 0 || video.height() < 0) {
    m_view->setGeometry(QRect(QPoint(0, 0), area));
  } else {
    // 1280x720 in an area of 800x600 becomes 800x450 at (0, 75); paintEvent leaves the bars black.
    const QSize fitted = video.scaled(area, Qt::KeepAspectRatio);
    m_view->setGeometry(QRect(QPoint((area.width() - fitted.width()) / 2, (area.height() - fitted.height()) / 2), fitted));
  }
  QWidget::resizeEvent(event);
}

}  // namespace media_player_impl

#include "views/media_player/impl/ffmpeg/moc_VideoHandler.cpp"
