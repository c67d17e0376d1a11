/*
 * Answers permission queries from stored values that setters and requests change. Capture requests
 * are asynchronous: they queue until answerCaptureRequests settles them together, while screen
 * capture and post-event requests take their preset answer at once. One mutex guards this state,
 * and completions run only after it is released.
 */
#include "platform/permissions/VirtualPermissionsBackend.h"

#include <QMutexLocker>

void VirtualPermissionsBackend::setCaptureAuthorization(CaptureMediaType type, CaptureAuthorization authorization) {
  QMutexLocker lock(&m_mutex);
  (type == CaptureMediaType::Video ? m_video : m_audio) = authorization;
}

void VirtualPermissionsBackend::setScreenCaptureAccess(bool granted) {
  QMutexLocker lock(&m_mutex);
  m_screenCapture = granted;
}

void VirtualPermissionsBackend::setPostEventAccess(bool granted) {
  QMutexLocker lock(&m_mutex);
  m_postEvent = granted;
}

void VirtualPermissionsBackend::setScreenCaptureRequestAnswer(bool granted) {
  QMutexLocker lock(&m_mutex);
  // Takes effect at the next requestScreenCaptureAccess; until then the preflight keeps reporting
  // the current access.
  m_screenCaptureAnswer = granted;
}

void VirtualPermissionsBackend::setPostEventRequestAnswer(bool granted) {
  QMutexLocker lock(&m_mutex);
  m_postEventAnswer = granted;
}

void VirtualPermissionsBackend::setRemoteInputEnabled(bool enabled) {
  QMutexLocker lock(&m_mutex);
  m_remoteInputEnabled = enabled;
}

void VirtualPermissionsBackend::setCaptureRequestException(const QString& name, const QString& reason) {
  QMutexLocker lock(&m_mutex);
  // Holds for both media types and for every later request, since requestCaptureAccess does not
  // clear it.
  m_throwOnCaptureRequest = true;
  m_exceptionName = name;
  m_exceptionReason = reason;
}

void VirtualPermissionsBackend::answerCaptureRequests(bool granted) {
  QList<PendingRequest> pending;
  {
    QMutexLocker lock(&m_mutex);
    // Taking the whole queue empties m_pending, so a request made from a completion waits for the
    // next answer. With two video requests and one audio request pending, granted = false first
    // sets both types to Denied, then runs three completions with false.
    pending.swap(m_pending);
    for (const PendingRequest& request : pending) {
      (request.type == CaptureMediaType::Video ? m_video : m_audio) =
          granted ? CaptureAuthorization::Authorized : CaptureAuthorization::Denied;
    }
  }
  // Outside the lock: a completion may ask the back end again.
  for (const PendingRequest& request : pending) {
    // A request may come without a completion; its status was still updated above.
    if (request.completion) {
      request.completion(granted);
    }
  }
}

int VirtualPermissionsBackend::pendingCaptureRequestCount() const {
  QMutexLocker lock(&m_mutex);
  return int(m_pending.size());
}

int VirtualPermissionsBackend::captureRequestCount() const {
  QMutexLocker lock(&m_mutex);
  return m_captureRequests;
}

int VirtualPermissionsBackend::screenCaptureRequestCount() const {
  QMutexLocker lock(&m_mutex);
  return m_screenCaptureRequests;
}

int VirtualPermissionsBackend::postEventRequestCount() const {
  QMutexLocker lock(&m_mutex);
  return m_postEventRequests;
}

CaptureAuthorization VirtualPermissionsBackend::captureAuthorizationStatus(CaptureMediaType type) {
  QMutexLocker lock(&m_mutex);
  return type == CaptureMediaType::Video ? m_video : m_audio;
}

void VirtualPermissionsBackend::requestCaptureAccess(CaptureMediaType type, CaptureCompletion completion) {
  QMutexLocker lock(&m_mutex);
  // Counted before the throw, so a refused request shows in captureRequestCount but not in
  // pendingCaptureRequestCount.
  ++m_captureRequests;
  if (m_throwOnCaptureRequest) {
    throw PermissionsBackendException(m_exceptionName, m_exceptionReason);
  }
  m_pending.append({type, std::move(completion)});
}

bool VirtualPermissionsBackend::preflightScreenCaptureAccess() {
  QMutexLocker lock(&m_mutex);
  return m_screenCapture;
}

bool VirtualPermissionsBackend::requestScreenCaptureAccess() {
  QMutexLocker lock(&m_mutex);
  ++m_screenCaptureRequests;
  // The answer replaces the current access, so a false one also withdraws access granted earlier.
  m_screenCapture = m_screenCaptureAnswer;
  return m_screenCapture;
}

bool VirtualPermissionsBackend::preflightPostEventAccess() {
  QMutexLocker lock(&m_mutex);
  return m_postEvent;
}

bool VirtualPermissionsBackend::requestPostEventAccess() {
  QMutexLocker lock(&m_mutex);
  ++m_postEventRequests;
  m_postEvent = m_postEventAnswer;
  return m_postEvent;
}

bool VirtualPermissionsBackend::isRemoteInputEnabled() {
  QMutexLocker lock(&m_mutex);
  return m_remoteInputEnabled;
}
