#pragma once
// A scripted system for tests: statuses are set by hand, capture requests of an undetermined
// permission wait until answerCaptureRequests() plays the user's answer (from any thread, like the
// system's own completion queue).
#include <QList>
#include <QMutex>

#include "platform/permissions/PermissionsBackend.h"

class VirtualPermissionsBackend : public PermissionsBackend {
 public:
  void setCaptureAuthorization(CaptureMediaType type, CaptureAuthorization authorization);
  void setScreenCaptureAccess(bool granted);
  void setPostEventAccess(bool granted);
  // What the user answers when asked for screen capture or input events; the answer sticks.
  void setScreenCaptureRequestAnswer(bool granted);
  void setPostEventRequestAnswer(bool granted);
  // The application's own switch for remote input, as a desktop without a system permission for
  // posting events has it; on unless switched off.
  void setRemoteInputEnabled(bool enabled);
  // The next capture requests fail with this exception, as a broken system framework would.
  void setCaptureRequestException(const QString& name, const QString& reason);

  // Answers every waiting capture request on the calling thread; the status follows the answer.
  void answerCaptureRequests(bool granted);
  int pendingCaptureRequestCount() const;
  int captureRequestCount() const;
  int screenCaptureRequestCount() const;
  int postEventRequestCount() const;

  CaptureAuthorization captureAuthorizationStatus(CaptureMediaType type) override;
  void requestCaptureAccess(CaptureMediaType type, CaptureCompletion completion) override;
  bool preflightScreenCaptureAccess() override;
  bool requestScreenCaptureAccess() override;
  bool preflightPostEventAccess() override;
  bool requestPostEventAccess() override;
  bool isRemoteInputEnabled() override;

 private:
  struct PendingRequest {
    CaptureMediaType type;
    CaptureCompletion completion;
  };

  mutable QMutex m_mutex;
  CaptureAuthorization m_video = CaptureAuthorization::NotDetermined;
  CaptureAuthorization m_audio = CaptureAuthorization::NotDetermined;
  bool m_screenCapture = false;
  bool m_postEvent = false;
  bool m_screenCaptureAnswer = false;
  bool m_postEventAnswer = false;
  bool m_remoteInputEnabled = true;
  bool m_throwOnCaptureRequest = false;
  QString m_exceptionName;
  QString m_exceptionReason;
  QList<PendingRequest> m_pending;
  int m_captureRequests = 0;
  int m_screenCaptureRequests = 0;
  int m_postEventRequests = 0;
};
