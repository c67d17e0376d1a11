#pragma once
// The picture of a user without a usable one: a white head-and-shoulders outline on the tag colour
// of the user's display name, so a name always gets the same colour. Safe on any thread.
#include <QImage>
#include <QSize>
#include <QString>

namespace user_picture_kit_impl {

class UserPicturePlaceholderDrawer {
 public:
  UserPicturePlaceholderDrawer() = delete;

  // size in pixels; the result has ratio 1, the callers set their own.
  static QImage draw(const QString& text, const QSize& size);
};

}  // namespace user_picture_kit_impl
