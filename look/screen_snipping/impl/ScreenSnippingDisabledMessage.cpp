#include "look/screen_snipping/impl/ScreenSnippingDisabledMessage.h"

#include <QDebug>
#include <QWidget>

namespace screen_snipping_impl {

namespace {

const QString kScreenRecordingDisabledText =
    QStringLiteral("Screen Recording permission is not granted for this application.\n"
                   "Check your System Preferences --> Security & Privacy section to grant it.");

}  // namespace

// Until the kit's message box and tool windows exist, the user is told in the log only.
void popupScreenSnippingDisabledMessage(QWidget* parent) {
  qWarning().noquote() << "Feature Disabled:" << kScreenRecordingDisabledText << "(over" << parent->windowTitle()
                       << ")";
}

}  // namespace screen_snipping_impl
