/*
 * Owns the one running streamer and decides which of the two kinds it is. init() runs at
 * construction and again whenever the settings section differs after a profile update.
 */
#include "views/video_streamer/VideoStreamer.h"

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "config/ProfileUpdatedEvent.h"
#include "view_util/ViewContext.h"
#include "views/video_streamer/impl/VideoStreamerConfig.h"
#include "views/video_streamer/impl/VideoStreamerImpl.h"
#include "views/video_streamer/impl/VideoStreamerImplOld.h"
#include "views/video_streamer/impl/VideoStreamerOptionsPage.h"

using video_streamer_impl::VideoStreamerConfig;

VideoStreamer::VideoStreamer(ViewContext* viewContext, QObject* parent) : QObject(parent), m_viewContext(viewContext) {
  // Comes before init(), which reads this section from the profile.
  ApplicationConfig::global()->registerProfileConfigSection(VideoStreamerConfig());
  connect(m_viewContext->profile(), &Profile::profileUpdated, this, &VideoStreamer::onProfileUpdated);
  init();
}

VideoStreamer::~VideoStreamer() = default;

OptionsPage* VideoStreamer::createOptionsPage(OptionsWidget* optionsWidget) {
  return new video_streamer_impl::VideoStreamerOptionsPage(optionsWidget);
}

void VideoStreamer::init() {
  // The old streamer goes first, so that two are not alive side by side. On the first call the
  // pointer is null and nothing happens.
  delete m_implementation.data();
  if (VideoStreamerConfig::getFrom(m_viewContext->profile()).m_isUseNewVideoStreamer)
    m_implementation = new video_streamer_impl::VideoStreamerImpl(m_viewContext, this);
  else
    m_implementation = new video_streamer_impl::VideoStreamerImplOld(m_viewContext, this);
}

void VideoStreamer::onProfileUpdated(const ProfileUpdatedEvent& event) {
  // Updates that leave this section equal do not interrupt a running stream.
  if (VideoStreamerConfig::getFrom(event.oldConfigSections()) != VideoStreamerConfig::getFrom(event.newConfigSections()))
    init();
}

#include "views/video_streamer/moc_VideoStreamer.cpp"
