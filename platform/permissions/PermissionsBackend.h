#pragma once
// The operating system's privacy permissions, as the application asks for them: capture
// authorisation for cameras and microphones, and yes/no access checks and requests for screen
// capture and for posting input events.
#include <exception>
#include <functional>
#include <string>

#include <QString>

enum class CaptureMediaType { Video, Audio };

enum class CaptureAuthorization { NotDetermined, Restricted, Denied, Authorized };

// What keeps the application from capturing the screen, as the user can be told.
enum class ScreenCaptureDenial {
  None,
  NotPermitted,        // the system's privacy settings do not list the application
  NoXServer,           // no display is set, or the X server it names does not answer
  NoScreenCastPortal,  // a Wayland desktop without the portal's screen cast
};

// Thrown by a back end when the system fails inside a capture request.
class PermissionsBackendException : public std::exception {
 public:
  PermissionsBackendException(const QString& name, const QString& reason);
  const QString& name() const { return m_name; }
  const QString& reason() const { return m_reason; }
  const char* what() const noexcept override { return m_what.c_str(); }

 private:
  QString m_name;
  QString m_reason;
  std::string m_what;
};

class PermissionsBackend {
 public:
  // Called once with the user's answer, on a thread of the back end's choice.
  using CaptureCompletion = std::function<void(bool granted)>;

  virtual ~PermissionsBackend() = default;

  // Never prompts.
  virtual CaptureAuthorization captureAuthorizationStatus(CaptureMediaType type) = 0;
  virtual void requestCaptureAccess(CaptureMediaType type, CaptureCompletion completion) = 0;

  // Never prompts.
  virtual bool preflightScreenCaptureAccess() = 0;
  // May prompt or point the user to the system settings; answers on the caller's thread.
  virtual bool requestScreenCaptureAccess() = 0;
  // Never prompts; None exactly when preflightScreenCaptureAccess() is true.
  virtual ScreenCaptureDenial screenCaptureDenial();

  virtual bool preflightPostEventAccess() = 0;
  virtual bool requestPostEventAccess() = 0;
  // Whether a remote viewer's input may be posted, asked for every event on top of the system's
  // permission. Where that permission is the user's own entry in the system's privacy settings, it
  // says everything; a desktop that lets any program post input asks the application's own switch.
  virtual bool isRemoteInputEnabled() { return true; }
};
