#pragma once
// The video side of a player: a handler on the video thread that decodes ahead and paces frames
// by their time stamps (following the audio clock when there is sound), and the surface on the
// GUI thread that shows the newest frame.
#include <QList>
#include <QWidget>

#include <memory>

#include "views/media_player/impl/ffmpeg/MediaContext.h"

struct AVFrame;
class QTimer;

namespace ffmpeg_toolkit {
class AVDecoder;
}

namespace media_player_impl {

class VideoView;

class VideoHandler : public MediaInterface {
  Q_OBJECT

 public:
  static constexpr int kFullCache = 5;
  static constexpr int kLowMark = 3;
  static constexpr int kSyncWindowMs = 40;
  static constexpr double kSlowDownFactor = 1.5;

  VideoHandler(MediaContext* context, QObject* parent);
  ~VideoHandler() override;

  void setState(State state) override;

  // For tests: the pacing timer and the frames decoded ahead.
  QTimer* serviceTimer() const { return m_timer; }
  int cachedFrames() const { return int(m_cache.size()); }

 public slots:
  void init() override;
  void start() override { setState(Playing); }
  void pause() override { setState(Paused); }
  void seek(int msecs) override;
  void setVolume(int) override {}
  void sync(qint64 pts);
  void onServiceTimerTimeout();

 signals:
  void frameChanged(media_player_impl::SharedAVFrame frame);

 private:
  void setup();
  void fillCache(int count);
  void freeCache();
  qint64 frameTime(const AVFrame* frame) const;
  qint64 frameDuration(const AVFrame* frame) const;
  void emitCopyOf(const AVFrame* frame);

  MediaContext* m_context;
  std::unique_ptr<ffmpeg_toolkit::AVDecoder> m_decoder;
  QList<AVFrame*> m_cache;
  QTimer* m_timer = nullptr;
};

class VideoSurface : public QWidget {
  Q_OBJECT

 public:
  VideoSurface(MediaContext* context, QWidget* parent);
  ~VideoSurface() override;

  // The drawing goes through OpenGL when a context can be made, else through the software view;
  // tests may force the software view.
  static bool openGLAvailable();
  static void setForceSoftwareRendering(bool force);

  const AVFrame* videoFrame() const { return m_frame.get(); }
  QWidget* view() const { return m_view; }

 public slots:
  void setVideoFrame(const media_player_impl::SharedAVFrame& frame);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  MediaContext* m_context;
  QWidget* m_view = nullptr;
  SharedAVFrame m_frame;
};

}  // namespace media_player_impl
