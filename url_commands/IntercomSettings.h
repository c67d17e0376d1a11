#pragma once
// The intercom switches a Login command turns on in the room it opens: listen ("l"), talk ("t"),
// watch video ("w") and stream video ("s").
class IntercomSettings {
 public:
  IntercomSettings() = default;
  IntercomSettings(bool listen, bool talk, bool watchVideo, bool streamVideo)
      : m_listen(listen), m_talk(talk), m_watchVideo(watchVideo), m_streamVideo(streamVideo) {}

  bool listen() const { return m_listen; }
  bool talk() const { return m_talk; }
  bool watchVideo() const { return m_watchVideo; }
  bool streamVideo() const { return m_streamVideo; }
  // All four off.
  bool isNull() const { return !m_listen && !m_talk && !m_watchVideo && !m_streamVideo; }

  bool operator==(const IntercomSettings& other) const {
    return m_listen == other.m_listen && m_talk == other.m_talk && m_watchVideo == other.m_watchVideo &&
           m_streamVideo == other.m_streamVideo;
  }
  bool operator!=(const IntercomSettings& other) const { return !(*this == other); }

 private:
  bool m_listen = false;
  bool m_talk = false;
  bool m_watchVideo = false;
  bool m_streamVideo = false;
};
