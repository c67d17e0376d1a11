#pragma once
// What a user does on the intercom of a room, as small glyphs with a white outline: headphones
// (receiving audio), microphone (sending audio), eye (watching camera video) and video camera
// (sending camera video); green and red while active, dark otherwise. Stateless apart from its
// values: safe on worker threads.
#include <QColor>
#include <QImage>
#include <QList>

#include "model_types/UserIntercomSummary.h"

class QSize;
class SvgIcon;

class UserIntercomSummaryDrawer {
 public:
  static const QColor colorGreen;
  static const QColor colorRed;
  static const QColor colorDark;

  // The glyphs are in their active colours when userId equals activeUserId.
  UserIntercomSummaryDrawer(qint64 roomId, qint64 userId, qint64 activeUserId, const UserIntercomSummary& summary);

  // The eight glyphs, size × ratio pixels each: headphones green and dark, microphone red and
  // dark, eye green and dark, video camera red and dark.
  static QList<QImage> createAllIcons(int size, double ratio);
  // The glyph in the colour with a one-pixel white outline, on a transparent image of the size.
  static QImage createIconImage(const SvgIcon& icon, const QSize& size, const QColor& color);

  // The glyphs of the room's activities in a row, each a quarter of the width; null for a size
  // that is not positive.
  QImage createImage(const QSize& size, double ratio) const;
  // Each glyph the whole size, as many side by side as activities; null when there is none.
  QImage createImage(const QSize& size, double ratio, bool active) const;

 private:
  struct Activity {
    const SvgIcon* icon;
    QColor activeColor;
  };
  QList<Activity> activities() const;

  qint64 m_roomId;
  qint64 m_userId;
  qint64 m_activeUserId;
  UserIntercomSummary m_summary;
};
