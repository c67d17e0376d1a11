#pragma once
// The sounds of the call windows, played on the profile's ringing device. They live and stop
// with their window.
#include <QObject>

class GreenTimer;
class ViewContext;

namespace call_actions_impl {

// A double beep: after 1 s, then every 3 s, each beep followed by another 700 ms later.
class DialingSoundPlayer : public QObject {
  Q_OBJECT

 public:
  DialingSoundPlayer(ViewContext* viewContext, QObject* parent);

 private:
  void playDoubleBeep();
  void playBeep();

  ViewContext* m_viewContext;
  GreenTimer* m_repeatTimer;
};

// A ringtone every 3 s, from the start, each louder than the one before up to full volume.
class RingingSoundPlayer : public QObject {
  Q_OBJECT

 public:
  RingingSoundPlayer(ViewContext* viewContext, QObject* parent);

  int nextVolume() const { return m_volume; }

 private:
  void play();

  ViewContext* m_viewContext;
  int m_volume = 10;
};

// The ringing device's name of the profile, read anew for every sound.
void playCallSound(ViewContext* viewContext, const QString& soundFile, int volumePercent);

}  // namespace call_actions_impl
