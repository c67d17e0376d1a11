/*
 * Builds the control bar and keeps it in step with the player. The position runs from the player
 * to the progress slider and on to the time label, so a drag changes the time at once, while the
 * player is told the new place only on release. The play state returns through stateChanged,
 * whoever caused it. Volume goes one way, from the slider to the player, and the mute button works
 * by moving that slider.
 */
#include "views/media_player/MediaPlayerControlsWidget.h"

#include <QFileInfo>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTime>

#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "look/MPalette.h"
#include "views/media_player/MediaPlayer.h"
#include "views/media_player/impl/MediaPlayerImpl.h"
#include "widgets/event_watchers/MouseClickWatcher.h"

namespace media_player_impl {

// Lays out one row of controls and sets the two labels above the progress slider, across exactly
// its width. The label row is not an item of the outer layout, so it does not count in the size
// hint; the room for it comes from the space above the slider.
class MediaPlayerControlsWidgetLayout : public QHBoxLayout {
 public:
  MediaPlayerControlsWidgetLayout(QWidget* toggleButton, QWidget* volumeControl, QWidget* progressSlider,
                                  QWidget* nameLabel, QWidget* timeLabel, QWidget* parent)
      : QHBoxLayout(parent), m_progressSlider(progressSlider) {
    const DpiInfo dpi(parent);
    setContentsMargins(dpi.dipToLogicalMargins(8, 14, 8, 10));
    setSpacing(0);
    addWidget(toggleButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    addSpacing(dpi.dipToLogicalX(10));
    addWidget(volumeControl, 0, Qt::AlignVCenter);
    addSpacing(dpi.dipToLogicalX(6));
    addWidget(progressSlider, 1, Qt::AlignVCenter);
    m_labels = new QHBoxLayout;
    // Ownership without membership: the row is deleted with this layout, but addLayout() would
    // have made it another item beside the slider.
    m_labels->setParent(this);
    m_labels->setContentsMargins(0, 0, 0, 0);
    m_labels->setSpacing(dpi.dipToLogicalX(6));
    // When the space above the slider is taller than the labels, this keeps them at its lower
    // edge, next to the slider.
    m_labels->setAlignment(Qt::AlignBottom);
    m_labels->addWidget(nameLabel, 0, Qt::AlignLeft | Qt::AlignBaseline);
    m_labels->addStretch();
    m_labels->addWidget(timeLabel, 0, Qt::AlignRight | Qt::AlignBaseline);
  }

  void setGeometry(const QRect& rect) override {
    // Has to run first, as the slider's new geometry is read below. With rect.top() 0 and a slider
    // at left 50, top 30 and 200 wide, right() is 249 and the labels get x 50 to 249, y 0 to 29.
    QHBoxLayout::setGeometry(rect);
    const QRect slider = m_progressSlider->geometry();
    m_labels->setGeometry(QRect(QPoint(slider.left(), rect.top()), QPoint(slider.right(), slider.top() - 1)));
  }

  void invalidate() override {
    QHBoxLayout::invalidate();
    // The base class does not know the label row, whose cached sizes would otherwise go stale when
    // a text changes. The test is needed because the constructor's margin and spacing calls come
    // here before m_labels is set.
    if (m_labels) m_labels->invalidate();
  }

 private:
  QWidget* m_progressSlider;
  QHBoxLayout* m_labels = nullptr;
};

}  // namespace media_player_impl

// --- MediaPlayerToggleButtonStyle

const MediaPlayerToggleButtonStyle* MediaPlayerToggleButtonStyle::instance() {
  // Never deleted, so buttons may keep the pointer until the process ends.
  static const auto* style = new MediaPlayerToggleButtonStyle;
  return style;
}

QColor MediaPlayerToggleButtonStyle::iconColor(const MButton*) const { return Qt::white; }
QColor MediaPlayerToggleButtonStyle::bgColor(const MButton*) const { return Qt::transparent; }
QSize MediaPlayerToggleButtonStyle::iconSizeInDip() const { return {24, 24}; }
QSize MediaPlayerToggleButtonStyle::minSizeInDip() const { return iconSizeInDip(); }
QMargins MediaPlayerToggleButtonStyle::paddingInDip() const { return {}; }
double MediaPlayerToggleButtonStyle::borderWidthInDip() const { return 0; }
double MediaPlayerToggleButtonStyle::borderRadiusInDip() const { return 0; }

// --- MediaPlayerToggleButton

MediaPlayerToggleButton::MediaPlayerToggleButton(MediaPlayer* player, QWidget* parent)
    : MButton(parent), m_player(player) {
  setCheckable(true);
  setChecked(false);
  setStyle(MediaPlayerToggleButtonStyle::instance());
  updateState();
  updateIcon();
  connect(player, &MediaPlayer::stateChanged, this, [this] {
    // The order matters: updateIcon() picks the icon from the check state that updateState() has
    // just set.
    updateState();
    updateIcon();
  });
  // Bound to clicked and not to toggled, which setChecked() in updateState() also emits; that
  // would send the player a toggle for its own state change.
  connect(this, &QAbstractButton::clicked, this, [this] { onClicked(); });
}

void MediaPlayerToggleButton::updateState() { setChecked(m_player->state() == MediaPlayer::Playing); }
void MediaPlayerToggleButton::updateIcon() { setIcon(isChecked() ? Glyphs::circlePause() : Glyphs::circleStart()); }

// A checkable button has already flipped itself when clicked arrives. updateState() takes that
// back, and stateChanged flips it again if toggle() has an effect; if not, the button still shows
// the truth.
void MediaPlayerToggleButton::onClicked() {
  // The check state follows the player, not the click.
  updateState();
  m_player->toggle();
}

// --- MediaPlayerVolumeControl

MediaPlayerVolumeControl::MediaPlayerVolumeControl(MediaPlayer* player, QWidget* parent)
    : QWidget(parent), m_player(player), m_muteButton(new MButton(Glyphs::volume3(), this)),
      m_volumeSlider(new QSlider(Qt::Horizontal, this)) {
  m_muteButton->setStyle(MediaPlayerToggleButtonStyle::instance());
  // The range comes before the value, since a slider's default maximum of 99 would cut 100 down.
  // Both come before the connect below, so building the control does not set the player's volume.
  m_volumeSlider->setRange(0, 100);
  m_volumeSlider->setValue(100);
  m_volumeSlider->setAttribute(Qt::WA_MacMiniSize);
  m_volumeSlider->setCursor(Qt::PointingHandCursor);
  // Folded away until the mouse enters; onUnderMouseChanged() animates this maximum.
  m_volumeSlider->setMaximumWidth(0);
  auto* watcher = new MouseClickWatcher(this);
  connect(watcher, &MouseClickWatcher::underMouseChanged, this, [this](bool under) { onUnderMouseChanged(under); });
  // Fixed ties the width to the size hint, which grows with the slider's maximum width, so the
  // control widens as the slider opens.
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(DpiInfo(this).dipToLogicalX(4));
  layout->addWidget(m_muteButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
  layout->addWidget(m_volumeSlider, 0, Qt::AlignLeft | Qt::AlignVCenter);
  connect(m_muteButton, &QAbstractButton::clicked, this, [this] { onMuteButtonClicked(); });
  connect(m_volumeSlider, &QSlider::valueChanged, this, [this](int value) { onVolumeValueChanged(value); });
}

void MediaPlayerVolumeControl::setMuteButtonStyle(const MButtonStyleBase* style) { m_muteButton->setStyle(style); }

// Only moves the slider; valueChanged then updates player and icon. At 60, a click stores 60 and
// sets 0, and the next click finds 0 and sets 60 again.
void MediaPlayerVolumeControl::onMuteButtonClicked() {
  if (m_volumeSlider->value() == 0) {
    m_volumeSlider->setValue(m_volumeBeforeMute);
  } else {
    m_volumeBeforeMute = m_volumeSlider->value();
    m_volumeSlider->setValue(0);
  }
}

void MediaPlayerVolumeControl::onVolumeValueChanged(int value) {
  m_player->setVolume(value);
  updateMuteButtonIcon(value);
  // Stays last: updateMuteButtonIcon() still needs the previous value.
  m_lastVolume = value;
}

void MediaPlayerVolumeControl::updateMuteButtonIcon(int value) {
  // Bands are 0, 1 to 33, 34 to 66, and 67 up. Going from 60 to 50 stays in band 2 and leaves the
  // icon alone; going from 60 to 70 enters band 3 and sets volume3.
  auto band = [](int volume) { return volume <= 0 ? 0 : volume <= 33 ? 1 : volume <= 66 ? 2 : 3; };
  if (band(value) == band(m_lastVolume)) return;
  static const SvgIcon* const icons[] = {&Glyphs::volume0(), &Glyphs::volume1(), &Glyphs::volume2(),
                                         &Glyphs::volume3()};
  m_muteButton->setIcon(*icons[band(value)]);
}

void MediaPlayerVolumeControl::onUnderMouseChanged(bool under) {
  int endValue = DpiInfo(this).dipToLogicalX(70);
  if (auto* earlier = findChild<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly)) {
    endValue = m_volumeSlider->maximumWidth();
    earlier->stop();
    // stop() only schedules the deletion asked for by DeleteWhenStopped; until the event loop ran,
    // findChild() would still find the old animation.
    delete earlier;
  }
  auto* animation = new QPropertyAnimation(m_volumeSlider, "maximumWidth", this);
  animation->setDuration(300);
  animation->setEasingCurve(QEasingCurve::InOutQuad);
  animation->setStartValue(0);
  animation->setEndValue(endValue);
  // Backward runs from the end value to the start value, so the same 0 to 70 dip span also closes
  // the slider.
  animation->setDirection(under ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
  // A finished animation deletes itself, so finding no child above means that none is under way.
  animation->start(QAbstractAnimation::DeleteWhenStopped);
}

// --- MediaPlayerMediaNameLabel

MediaPlayerMediaNameLabel::MediaPlayerMediaNameLabel(MediaPlayer* player, QWidget* parent)
    : MLabel(parent), m_player(player) {
  updateText();
  updateFont();
}

void MediaPlayerMediaNameLabel::updateText() { setText(QFileInfo(m_player->mediaInfo().name()).fileName()); }

void MediaPlayerMediaNameLabel::updateFont() {
  QFont medium = font();
  // Ends a recursion: setFont() sends FontChange, event() calls back here, and the second call
  // finds the weight already medium.
  if (medium.weight() == QFont::Medium) return;
  medium.setWeight(QFont::Medium);
  setFont(medium);
}

bool MediaPlayerMediaNameLabel::event(QEvent* event) {
  // A font inherited anew from the parent or set from outside may bring another weight, so medium
  // is put back each time.
  if (event->type() == QEvent::FontChange) updateFont();
  return MLabel::event(event);
}

// --- MediaPlayerPlayProgressSlider

MediaPlayerPlayProgressSlider::MediaPlayerPlayProgressSlider(MediaPlayer* player, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), m_player(player) {
  // A member with a parent is not deleted twice: it is destroyed before the QObject base deletes
  // its children, and takes itself off their list.
  m_resumeTimer.setParent(this);
  m_resumeTimer.setSingleShot(true);
  m_resumeTimer.setInterval(100);
  connect(&m_resumeTimer, &QTimer::timeout, player, &MediaPlayer::play);
  // In milliseconds, from a duration cut to whole seconds: a file of 12.7 s gives 0 to 12000, and
  // later positions rest at the end. Without media the range is 0 to 0.
  setRange(0, int(player->mediaInfo().duration() * 1000));
  setAttribute(Qt::WA_MacMiniSize);
  setCursor(Qt::PointingHandCursor);
  setMinimumWidth(DpiInfo(this).dipToLogicalX(100));
  setValue(player->playbackPosition());
  // Moving the handle this way does not seek, because the player is given a position only in
  // onReleased().
  connect(player, &MediaPlayer::playbackPositionChanged, this, [this] { updateValue(); });
  connect(this, &QSlider::sliderPressed, this, [this] { onPressed(); });
  connect(this, &QSlider::sliderReleased, this, [this] { onReleased(); });
}

QSize MediaPlayerPlayProgressSlider::sizeHint() const {
  return QSize(DpiInfo(this).dipToLogicalX(480), QSlider::sizeHint().height());
}

void MediaPlayerPlayProgressSlider::updateValue() { setValue(m_player->playbackPosition()); }

void MediaPlayerPlayProgressSlider::onPressed() {
  // A new press within 100 ms of a release would otherwise have playback start in the middle of
  // the drag.
  m_resumeTimer.stop();
  // Read before pause(), after which a playing player would no longer report Playing. Pausing
  // keeps playback from pulling the handle away during the drag.
  setProperty("MediaPlayerStateBeforeSeek", int(m_player->state()));
  m_player->pause();
}

void MediaPlayerPlayProgressSlider::onReleased() {
  // Seeks first and resumes 100 ms later, and only if the press interrupted playback; a player
  // that was paused stays paused at the new place.
  m_player->setPlaybackPosition(value());
  if (property("MediaPlayerStateBeforeSeek").toInt() == MediaPlayer::Playing) m_resumeTimer.start();
}

// --- MediaPlayerPlayTimeLabel

MediaPlayerPlayTimeLabel::MediaPlayerPlayTimeLabel(MediaPlayer* player, QWidget* parent)
    : MLabel(parent), m_player(player) {
  setPlayTime(0);
}

void MediaPlayerPlayTimeLabel::setPlayTime(int playTimeMillis) {
  // Each half picks its own format: 75000 ms in a file of 3725 s gives "01:15 / 01:02:05". QTime
  // wraps at 24 hours, so a full day would read 00:00.
  const QTime position = QTime(0, 0, 0, 0).addMSecs(playTimeMillis);
  const QTime duration = QTime(0, 0, 0, 0).addSecs(m_player->mediaInfo().duration());
  auto format = [](const QTime& time) {
    return time.toString(time.hour() != 0 ? QStringLiteral("hh:mm:ss") : QStringLiteral("mm:ss"));
  };
  setText(format(position) + " / " + format(duration));
}

// --- MediaPlayerControlsWidget

MediaPlayerControlsWidget::MediaPlayerControlsWidget(MediaPlayer* player, QWidget* parent)
    : QWidget(parent), m_player(player) {
  createControls();
  connectControls();
  layoutControls();
  // An audio file has a null video format, so its controls get no watcher.
  if (!player->mediaInfo().videoFormat().isNull())
    new media_player_impl::MediaPlayerControlsWatcher(player, this, this);
}

void MediaPlayerControlsWidget::createControls() {
  m_toggleButton = new MediaPlayerToggleButton(m_player, this);
  m_volumeControl = new MediaPlayerVolumeControl(m_player, this);
  m_volumeControl->show();
  m_nameLabel = new MediaPlayerMediaNameLabel(m_player, this);
  m_nameLabel->setTextElidingEnabled(true);
  m_nameLabel->setTextColor(Qt::white);
  m_progressSlider = new MediaPlayerPlayProgressSlider(m_player, this);
  m_timeLabel = new MediaPlayerPlayTimeLabel(m_player, this);
  m_timeLabel->setTextColor(Qt::white);
}

void MediaPlayerControlsWidget::connectControls() {
  MediaPlayerPlayTimeLabel* label = m_timeLabel;
  // Fires for playback and dragging alike, so during a drag the label shows the time under the
  // handle, not the player's position.
  connect(m_progressSlider, &QSlider::valueChanged, this, [label](int value) { label->setPlayTime(value); });
}

void MediaPlayerControlsWidget::layoutControls() {
  // Passing the widget as parent installs the layout on it, so no pointer is kept.
  new media_player_impl::MediaPlayerControlsWidgetLayout(m_toggleButton, m_volumeControl, m_progressSlider,
                                                         m_nameLabel, m_timeLabel, this);
}

void MediaPlayerControlsWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QColor colour = MPalette::global()->gray2();
  // About half opaque, so what lies beneath shows through behind the white icons and texts.
  colour.setAlpha(128);
  painter.fillRect(rect(), colour);
}
