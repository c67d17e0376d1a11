#pragma once
// Drawing conventions several views share: the dotted accent frame that marks the item the user
// is pointed to, its pen, and the small round icon tag on user pictures.
#include <QImage>
#include <QMargins>
#include <QPen>

class DpiInfo;
class QWidget;
class SvgIcon;

class ViewUtil {
 public:
  ViewUtil() = delete;

  // A round tag size × size dips with a white ring and a soft shadow around the icon.
  static QImage drawIconTag(int size, const SvgIcon& icon, const DpiInfo& dpiInfo);
  // The palette's accent made lighter, dotted, 2 dips wide.
  static QPen accentPen(QWidget* widget);
  // From the widget's paintEvent: the frame inside the widget, inset by the margins.
  static void drawAccentRect(QWidget* widget, const QMargins& margins);
  static void drawAccentRect(QWidget* widget);
};
