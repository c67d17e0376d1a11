#pragma once
// Sends the user's camera to the rooms the intercom streams it to, for as long as that set is not
// empty, and feeds the local preview. One per profile, a child of its main widget. The profile's
// "VideoStreamer" settings choose between the layered VP9 streamer (the default) and the
// experimental one of the media kit; any change of them starts over with a fresh streamer.
#include <QObject>
#include <QPointer>

class OptionsPage;
class OptionsWidget;
class ProfileUpdatedEvent;
class ViewContext;

class VideoStreamer : public QObject {
  Q_OBJECT

 public:
  VideoStreamer(ViewContext* viewContext, QObject* parent);
  ~VideoStreamer() override;

  // The page of these settings for the options window; the caller adds it.
  static OptionsPage* createOptionsPage(OptionsWidget* optionsWidget);

  // The running implementation (video_streamer_impl::VideoStreamerImpl or VideoStreamerImplOld).
  QObject* implementation() const { return m_implementation.data(); }

 private slots:
  void onProfileUpdated(const ProfileUpdatedEvent& event);

 private:
  void init();

  ViewContext* m_viewContext;
  QPointer<QObject> m_implementation;
};
