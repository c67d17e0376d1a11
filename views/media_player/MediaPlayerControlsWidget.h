/*
 * Declares the parts of the control bar, which all work on one player they do not own. The
 * container creates the parts, links the progress slider's value to the time label and lays
 * everything out. Beyond that link the parts do not know each other: the toggle button and
 * progress slider follow the player's signals, while volume is only sent to it.
 */
#pragma once
// The controls of the media player: play/pause button, volume control, progress slider, the
// file's name and the time. They talk to a player only through MediaPlayer's operations.
#include <QHBoxLayout>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleBase.h"
#include "widgets/mlabel/MLabel.h"

class MediaPlayer;

// Ignores the button it is asked about, so checked, hovered and disabled buttons get the same
// values; the mute button uses it too.
class MediaPlayerToggleButtonStyle : public MButtonStyleBase {
 public:
  // One instance for the whole process.
  static const MediaPlayerToggleButtonStyle* instance();

  QColor iconColor(const MButton* button) const override;
  QColor bgColor(const MButton* button) const override;
  QSize iconSizeInDip() const override;
  QSize minSizeInDip() const override;
  QMargins paddingInDip() const override;
  double borderWidthInDip() const override;
  double borderRadiusInDip() const override;
};

class MediaPlayerToggleButton : public MButton {
 public:
  MediaPlayerToggleButton(MediaPlayer* player, QWidget* parent);

 private:
  void updateState();
  void updateIcon();
  void onClicked();

  MediaPlayer* m_player;
};

class MediaPlayerVolumeControl : public QWidget {
 public:
  MediaPlayerVolumeControl(MediaPlayer* player, QWidget* parent);

  void setMuteButtonStyle(const MButtonStyleBase* style);
  MButton* muteButton() const { return m_muteButton; }
  QSlider* volumeSlider() const { return m_volumeSlider; }

  void onUnderMouseChanged(bool under);

 private:
  void onMuteButtonClicked();
  void onVolumeValueChanged(int value);
  void updateMuteButtonIcon(int value);

  MediaPlayer* m_player;
  MButton* m_muteButton;
  QSlider* m_volumeSlider;
  // The value before the current slider change, compared with the new one to see whether the mute
  // icon must change. The start value matches the slider's 100 and the volume3 icon.
  int m_lastVolume = 100;
  // Set only when the button mutes. A slider dragged from 40 to 0 leaves it alone, so a click then
  // brings back 100, or the value of the last mute.
  int m_volumeBeforeMute = 100;
};

class MediaPlayerMediaNameLabel : public MLabel {
 public:
  MediaPlayerMediaNameLabel(MediaPlayer* player, QWidget* parent);

 protected:
  bool event(QEvent* event) override;

 private:
  void updateText();
  void updateFont();

  MediaPlayer* m_player;
};

class MediaPlayerPlayProgressSlider : public QSlider {
 public:
  MediaPlayerPlayProgressSlider(MediaPlayer* player, QWidget* parent);

  QSize sizeHint() const override;
  QTimer* resumeTimer() { return &m_resumeTimer; }

  // Press and release belong together: the first notes the player's state, the second acts on it.
  void onPressed();
  void onReleased();

 private:
  void updateValue();

  MediaPlayer* m_player;
  QTimer m_resumeTimer;
};

// Does not listen to the player; the time shown is whatever was last passed to setPlayTime().
class MediaPlayerPlayTimeLabel : public MLabel {
 public:
  MediaPlayerPlayTimeLabel(MediaPlayer* player, QWidget* parent);

  void setPlayTime(int playTimeMillis);

 private:
  MediaPlayer* m_player;
};

class MediaPlayerControlsWidget : public QWidget {
 public:
  MediaPlayerControlsWidget(MediaPlayer* player, QWidget* parent);

  MediaPlayerToggleButton* toggleButton() const { return m_toggleButton; }
  MediaPlayerVolumeControl* volumeControl() const { return m_volumeControl; }
  MediaPlayerMediaNameLabel* nameLabel() const { return m_nameLabel; }
  MediaPlayerPlayTimeLabel* timeLabel() const { return m_timeLabel; }
  MediaPlayerPlayProgressSlider* progressSlider() const { return m_progressSlider; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // To be called first, as the two steps below use the pointers it sets.
  void createControls();
  void connectControls();
  void layoutControls();

  MediaPlayer* m_player;
  MediaPlayerToggleButton* m_toggleButton = nullptr;
  MediaPlayerVolumeControl* m_volumeControl = nullptr;
  MediaPlayerMediaNameLabel* m_nameLabel = nullptr;
  MediaPlayerPlayTimeLabel* m_timeLabel = nullptr;
  MediaPlayerPlayProgressSlider* m_progressSlider = nullptr;
};
