/*
 * Keeps the policy and the badge text in one process-wide record, read and written under its mutex
 * so that calls may come from different threads.
 */
#include "platform/dock/PlatformDock.h"

#include <QCoreApplication>
#include <QMutex>

namespace {

struct DockState {
  QMutex mutex;
  PlatformDock::ActivationPolicy policy = PlatformDock::ActivationPolicy::Foreground;
  QString badge;
};

// Built on first use, so it is ready even for callers that run during static initialisation.
DockState& state() {
  static DockState s;
  return s;
}

}  // namespace

void PlatformDock::setActivationPolicy(ActivationPolicy policy) {
  QMutexLocker lock(&state().mutex);
  state().policy = policy;
}

PlatformDock::ActivationPolicy PlatformDock::activationPolicy() {
  QMutexLocker lock(&state().mutex);
  return state().policy;
}

void PlatformDock::setBadgeLabelText(const QString& text) {
  // The badge set before stays as it was.
  if (!QCoreApplication::instance()) return;
  QMutexLocker lock(&state().mutex);
  state().badge = text;
}

QString PlatformDock::badgeLabelText() {
  QMutexLocker lock(&state().mutex);
  return state().badge;
}
