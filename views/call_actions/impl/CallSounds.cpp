/*
 * Plays the sounds of a call through one function that looks up the ringing device and hands the
 * file to the sound effect player. Both players run on repeating timers that are their own
 * children, so deleting a player ends its sound loop.
 */
#include "views/call_actions/impl/CallSounds.h"

#include <QtGlobal>

#include "core/time/GreenTimer.h"
#include "media/audio_devices/SoundEffectPlayer.h"
#include "view_util/AudioDevicesConfig.h"
#include "view_util/ViewContext.h"
#include "views/call_actions/impl/CallWidgets.h"

namespace call_actions_impl {

void playCallSound(ViewContext* viewContext, const QString& soundFile, int volumePercent) {
  const QString device = AudioDevicesConfig::getFrom(viewContext->profile()).ringingDeviceName();
  SoundEffectPlayer::play(soundFile, device, volumePercent);
}

DialingSoundPlayer::DialingSoundPlayer(ViewContext* viewContext, QObject* parent)
    : QObject(parent), m_viewContext(viewContext), m_repeatTimer(new GreenTimer(this)) {
  m_repeatTimer->setInterval(3000);
  connect(m_repeatTimer, &GreenTimer::timeout, this, &DialingSoundPlayer::playDoubleBeep);
  // The repeat timer starts only inside this shot, so the double beeps fall at about 1 s, 4 s and
  // 7 s after construction.
  GreenTimer::singleShot(1000, this, [this] {
    m_repeatTimer->start();
    playDoubleBeep();
  });
}

void DialingSoundPlayer::playDoubleBeep() {
  playBeep();
  // With this object as the context, the second beep is dropped if the player is deleted within
  // the 700 ms.
  GreenTimer::singleShot(700, this, &DialingSoundPlayer::playBeep);
}

void DialingSoundPlayer::playBeep() { playCallSound(m_viewContext, Resources::global().beep500msSound, 10); }

RingingSoundPlayer::RingingSoundPlayer(ViewContext* viewContext, QObject* parent)
    : QObject(parent), m_viewContext(viewContext) {
  auto* timer = new GreenTimer(this);
  timer->setInterval(3000);
  connect(timer, &GreenTimer::timeout, this, &RingingSoundPlayer::play);
  timer->start();
  play();
}

void RingingSoundPlayer::play() {
  // Clamped before playing because the step below can overshoot: the volumes run 10, 16, 25, 40,
  // 64, then 102 is cut to 100 and stays there.
  m_volume = qBound(0, m_volume, 100);
  playCallSound(m_viewContext, Resources::global().ringtoneSound, m_volume);
  m_volume = int(m_volume * 1.6);
}

}  // namespace call_actions_impl

#include "views/call_actions/impl/moc_CallSounds.cpp"
