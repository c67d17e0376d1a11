#pragma once
// What a decorated user picture shows besides the picture: rounding, margin, the name along the
// bottom and the intercom, ping and status marks.
#include <QString>

class UserPictureOptions {
 public:
  // Dips; 0 is square, at least half the side (the widgets use 32767) round.
  int m_cornerRadiusInDip = 0;
  // Dips of transparent margin on all four sides.
  int m_paddingInDip = 0;
  bool m_isUserDisplayNameVisible = false;
  bool m_isUserIntercomSummaryVisible = false;
  bool m_isUserPingScoresVisible = false;
  bool m_isUserStatusIndicatorsVisible = false;

  QString toString() const;

  friend bool operator==(const UserPictureOptions& a, const UserPictureOptions& b) {
    return a.m_cornerRadiusInDip == b.m_cornerRadiusInDip && a.m_paddingInDip == b.m_paddingInDip &&
           a.m_isUserDisplayNameVisible == b.m_isUserDisplayNameVisible &&
           a.m_isUserIntercomSummaryVisible == b.m_isUserIntercomSummaryVisible &&
           a.m_isUserPingScoresVisible == b.m_isUserPingScoresVisible &&
           a.m_isUserStatusIndicatorsVisible == b.m_isUserStatusIndicatorsVisible;
  }
  friend bool operator!=(const UserPictureOptions& a, const UserPictureOptions& b) { return !(a == b); }
};
