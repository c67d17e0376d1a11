#pragma once
#include <QPointer>
#include <QTimer>

#include "views/media_player/MediaPlayer.h"

class MLabel;

namespace media_player_impl {

class MediaContext;

class MediaPlayerImpl : public MediaPlayer {
  Q_OBJECT

 public:
  MediaPlayerImpl(const QString& filePath, MediaPlayerNeeds* needs, QWidget* parent);

  MediaPlayerMediaInfo mediaInfo() const override;
  State state() const override;
  int playbackPosition() const override { return m_playbackPosition; }
  bool atPlaybackEnd() const override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  MediaContext* context() const { return m_context; }
  QWidget* controls() const { return m_controls; }
  // Shown while the sound plays to nobody, since no audio output could be opened.
  MLabel* soundOffLine() const { return m_soundOffLine; }

 public slots:
  void play() override;
  void pause() override;
  void toggle() override;
  void setPlaybackPosition(int playbackPosition) override;
  void setVolume(int volume) override;

 private:
  void onPtsChanged(qint64 pts);
  void buildLayout();

  MediaPlayerNeeds* m_needs;
  MediaContext* m_context;
  QWidget* m_controls = nullptr;
  MLabel* m_soundOffLine = nullptr;
  int m_playbackPosition = 0;
};

// Shows the controls over a video on mouse activity and hides them 5 s after the last.
class MediaPlayerControlsWatcher : public QObject {
  Q_OBJECT

 public:
  MediaPlayerControlsWatcher(MediaPlayer* player, QWidget* controls, QObject* parent);

  QTimer* hideTimer() { return &m_hideTimer; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onHideTimeout();
  void placeControls();

  MediaPlayer* m_player;
  QPointer<QWidget> m_controls;
  QTimer m_hideTimer;
};

}  // namespace media_player_impl
