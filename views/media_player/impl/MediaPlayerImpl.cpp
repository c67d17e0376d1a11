/*
 * Builds the player widget around a MediaContext and turns the context's reports into the player's
 * own position, state and signals. Commands such as play, pause and seek go down to the context;
 * the position comes back through ptsChanged, is stored in onPtsChanged() and then announced. The
 * layout is chosen once, in the constructor, from the media info: a lone label, a video surface
 * with floating controls, or controls in the layout. A separate event filter shows, places and
 * hides controls that float over a player.
 */
#include "views/media_player/impl/MediaPlayerImpl.h"

#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/internationalization/Tr.h"
#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "views/media_player/impl/ffmpeg/MediaContext.h"
#include "views/media_player/impl/ffmpeg/VideoHandler.h"
#include "widgets/mlabel/MLabel.h"

MediaPlayer* MediaPlayer::createInstance(const QString& filePath, MediaPlayerNeeds* needs, QWidget* parent) {
  return new media_player_impl::MediaPlayerImpl(filePath, needs, parent);
}

namespace media_player_impl {

namespace {

const QString& soundOffText() {
  static const Tr tr({.de = "Keine Audioausgabe: Wiedergabe ohne Ton.",
                      .en = "No audio output: playing without sound.",
                      .es = "No hay salida de audio: reproducción sin sonido.",
                      .fr = "Aucune sortie audio : lecture sans son.",
                      .hu = "Nincs hangkimenet: lejátszás hang nélkül.",
                      .ro = "Nicio ieșire audio: redare fără sunet.",
                      .ru = "Нет вывода звука: воспроизведение без звука.",
                      .tr = "Ses çıkışı yok: sessiz oynatılıyor.",
                      .uk = "Немає виведення звуку: відтворення без звуку.",
                      .zh = "没有音频输出：无声播放。"});
  return tr.text();
}

}  // namespace

MediaPlayerImpl::MediaPlayerImpl(const QString& filePath, MediaPlayerNeeds* needs, QWidget* parent)
    : MediaPlayer(parent), m_needs(needs), m_context(new MediaContext(filePath, this)) {
  // The player becomes the parent of needs and deletes it with itself; a null needs means no
  // controls and no autoplay.
  if (m_needs) m_needs->setParent(this);
  connect(m_context, &MediaContext::stateChanged, this, &MediaPlayer::stateChanged);
  connect(m_context, &MediaInterface::ptsChanged, this, [this](qint64 pts) { onPtsChanged(pts); });
  buildLayout();
  // Runs after the connections above and those in buildLayout(), so whatever init() emits already
  // finds its receivers.
  m_context->init();
  if (m_needs && m_needs->autoplay()) QTimer::singleShot(100, this, &MediaPlayerImpl::play);
}

void MediaPlayerImpl::buildLayout() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  const MediaPlayerMediaInfo& info = m_context->mediaInfo();
  if (info.isNull()) {
    // Not translated.
    auto* label = new QLabel(QStringLiteral("No Media"), this);
    QPalette palette = label->palette();
    palette.setBrush(QPalette::All, QPalette::Text, Qt::white);
    palette.setBrush(QPalette::All, QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    FontUtil::stepFontSize(3, label);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    return;
  }
  m_soundOffLine = new MLabel(soundOffText(), this);
  m_soundOffLine->setTextElidingEnabled(true);
  m_soundOffLine->setTextContrastLevel(1);
  m_soundOffLine->setContentsMargins(DpiInfo(this).dipToLogicalMargins(8, 4, 8, 4));
  // Ignored keeps the text's length out of the player's width hints; a narrow player elides the
  // line instead of being forced wider.
  m_soundOffLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  m_soundOffLine->hide();
  connect(m_context, &MediaContext::soundOffChanged, m_soundOffLine, &QWidget::setVisible);
  layout->addWidget(m_soundOffLine);
  const bool hasVideo = !info.videoFormat().isNull();
  if (hasVideo) layout->addWidget(new VideoSurface(m_context, this));
  m_controls = m_needs ? m_needs->createMediaPlayerControls(this) : nullptr;
  if (!m_controls) return;
  m_controls->setParent(this);
  // Over a video the controls stay out of the layout and take no height from the picture; without
  // one they get a row of their own.
  if (hasVideo)
    m_controls->show();
  else
    layout->addWidget(m_controls);
}

MediaPlayerMediaInfo MediaPlayerImpl::mediaInfo() const { return m_context->mediaInfo(); }

MediaPlayer::State MediaPlayerImpl::state() const {
  if (m_context->mediaInfo().isNull()) return NoMedia;
  switch (m_context->state()) {
    case MediaInterface::Playing:
      return Playing;
    case MediaInterface::Paused:
      return Paused;
  }
  return NoMedia;
}

bool MediaPlayerImpl::atPlaybackEnd() const {
  // Seconds against milliseconds: a duration of 12 matches position 12000 only. Positions near the
  // end do not count, so this relies on a final report of the same product, as
  // AudioBuffer::finalizePts() sends it.
  return m_context->mediaInfo().duration() * 1000 == qint64(m_playbackPosition);
}

void MediaPlayerImpl::onPtsChanged(qint64 pts) {
  m_playbackPosition = int(pts);
  // Pausing comes before the signal, so listeners that ask for the state find the pause already
  // requested.
  if (atPlaybackEnd()) pause();
  emit playbackPositionChanged();
}

void MediaPlayerImpl::play() { m_context->start(); }
void MediaPlayerImpl::pause() { m_context->pause(); }

void MediaPlayerImpl::toggle() {
  switch (m_context->state()) {
    case MediaInterface::Playing:
      pause();
      break;
    case MediaInterface::Paused:
      // At the end there is nothing left to play, so the player rewinds first; elsewhere it goes
      // on from where it paused.
      if (atPlaybackEnd()) setPlaybackPosition(0);
      play();
      break;
  }
}

void MediaPlayerImpl::setPlaybackPosition(int playbackPosition) { m_context->seek(playbackPosition); }
void MediaPlayerImpl::setVolume(int volume) { m_context->setVolume(volume); }

QSize MediaPlayerImpl::sizeHint() const {
  const MediaPlayerMediaInfo& info = m_context->mediaInfo();
  if (info.isNull()) return DpiInfo(this).dipToLogicalSize(160, 90);
  if (info.videoFormat().isNull()) return QWidget::sizeHint();
  return info.videoFormat().frameSize();
}

QSize MediaPlayerImpl::minimumSizeHint() const {
  const QSize hint = sizeHint();
  if (m_context->mediaInfo().isNull() || m_context->mediaInfo().videoFormat().isNull()) return hint;
  // A third of the frame, rounded per side: 1000x500 gives 333x167.
  return QSize(qRound(hint.width() / 3.0), qRound(hint.height() / 3.0));
}

// --- MediaPlayerControlsWatcher

MediaPlayerControlsWatcher::MediaPlayerControlsWatcher(MediaPlayer* player, QWidget* controls, QObject* parent)
    : QObject(parent), m_player(player), m_controls(controls) {
  // Without tracking, Qt sends move events only while a button is held, and mere movement would
  // not bring the controls back.
  m_player->setMouseTracking(true);
  m_player->installEventFilter(this);
  m_hideTimer.setParent(this);
  m_hideTimer.setSingleShot(true);
  m_hideTimer.setInterval(5000);
  connect(&m_hideTimer, &QTimer::timeout, this, &MediaPlayerControlsWatcher::onHideTimeout);
  m_hideTimer.start();
}

bool MediaPlayerControlsWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_player || !m_controls) return false;
  switch (event->type()) {
    case QEvent::MouseMove:
      m_controls->show();
      m_hideTimer.start();
      break;
    case QEvent::MouseButtonPress: {
      auto* press = static_cast<QMouseEvent*>(event);
      if (press->button() != Qt::LeftButton) break;
      m_controls->show();
      m_hideTimer.start();
      // The position and the geometry are both in the player's coordinates. A press the controls
      // leave unhandled travels up to the player, and must not toggle playback.
      if (!m_controls->geometry().contains(press->position().toPoint())) m_player->toggle();
      break;
    }
    case QEvent::Resize:
      placeControls();
      break;
    default:
      break;
  }
  return false;
}

void MediaPlayerControlsWatcher::placeControls() {
  // The bar spans the full width at the bottom: a player of 640x360 and a hint of 40 give y 320.
  const int height = m_controls->sizeHint().height();
  m_controls->setGeometry(0, m_player->height() - height, m_player->width(), height);
}

void MediaPlayerControlsWatcher::onHideTimeout() {
  if (!m_controls) return;
  // While the cursor rests on the controls they stay, and the timer asks again 5 s later.
  if (m_controls->geometry().contains(m_player->mapFromGlobal(QCursor::pos())))
    m_hideTimer.start();
  else
    m_controls->hide();
}

}  // namespace media_player_impl

#include "views/media_player/impl/moc_MediaPlayerImpl.cpp"
#include "views/media_player/moc_MediaPlayer.cpp"
