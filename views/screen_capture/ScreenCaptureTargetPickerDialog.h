#pragma once
// The window in which the user picks a screen or a window to share from moving previews. It is
// made hidden for a widget it is placed over, shown once by popup() and deletes itself when it
// closes; callers learn of the end through its destroyed() signal.
#include <QWidget>

#include "views/screen_capture/ScreenCaptureTarget.h"

class ScreenCaptureTargetPickerDialog : public QWidget {
  Q_OBJECT

 public:
  // The widget must not be null: the dialog takes its DPI and its place from it, and closes when
  // it is destroyed.
  static ScreenCaptureTargetPickerDialog* create(QWidget* widget);

  // Makes the previews, places the window over the widget and shows it; called once.
  virtual void popup() = 0;

 signals:
  // Once, when the user confirms a target that is still valid, just before the dialog closes.
  void screenCaptureTargetPicked(const ScreenCaptureTarget& target);

 protected:
  ScreenCaptureTargetPickerDialog() : QWidget(nullptr) {}
};
