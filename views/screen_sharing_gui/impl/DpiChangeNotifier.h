#pragma once
// Tells the widgets of one top-level window when the DPI they convert their dips with has changed:
// the window moved to another screen, or its screen's logical DPI or pixel ratio changed.
#include <QMetaObject>
#include <QObject>

#include "look/DpiInfo.h"

class QScreen;
class QWidget;

namespace screen_sharing_gui_impl {

class DpiChangeNotifier : public QObject {
  Q_OBJECT

 public:
  // The one notifier of the widget's window, a direct child of that window, made on first use.
  static DpiChangeNotifier* instance(QWidget* widget);

  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  void changed();

 private:
  explicit DpiChangeNotifier(QWidget* window);
  void onScreenChanged(QScreen* screen);
  void checkDpiUpdated();

  QWidget* m_window;
  QMetaObject::Connection m_screenConnection;
  DpiInfo m_dpiInfo;
};

}  // namespace screen_sharing_gui_impl
