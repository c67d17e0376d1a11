/*
 * Keeps a process-wide log of the requests to hide and to restore the menu and dock, in call
 * order; nothing on the screen changes here.
 */
#include "widgets/screen_snipping/AppPresentationOptionsHandler.h"

namespace {

// Built on first use, so it is ready whatever the order of static initialisation.
QList<AppPresentationOptionsHandler::Call>& recordedPresentationCalls() {
  static QList<AppPresentationOptionsHandler::Call> calls;
  return calls;
}

}  // namespace

void AppPresentationOptionsHandler::disableMenuAndDock() {
  recordedPresentationCalls().append(Call::DisableMenuAndDock);
}

void AppPresentationOptionsHandler::restoreDefault() {
  recordedPresentationCalls().append(Call::RestoreDefault);
}

QList<AppPresentationOptionsHandler::Call> AppPresentationOptionsHandler::recordedCalls() {
  return recordedPresentationCalls();
}

void AppPresentationOptionsHandler::clearRecordedCalls() {
  recordedPresentationCalls().clear();
}
