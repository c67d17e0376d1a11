/*
 * Translates the platform backend's answers into permission statuses and delivers them to
 * callbacks. Status queries return directly. Requests for screen recording and remote control get
 * a yes or no from the backend at once, while camera and microphone requests first look at the
 * current authorization and ask the system only when it is undetermined. Every answer to a request
 * passes through invokeCallbackWithArg, which decides between a direct and a queued call.
 */
#include "core/application_permissions/ApplicationPermissions.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QThread>

#include "core/application_permissions/impl/CallbackInvoker.h"
#include "platform/permissions/PermissionsBackend.h"
#include "platform/permissions/PlatformPermissions.h"

namespace application_permissions_impl {

namespace {

// Restricted shares the result of Denied, and so does a value outside the enum, which falls past
// the switch.
ApplicationPermissionStatus toStatus(CaptureAuthorization authorization) {
  switch (authorization) {
    case CaptureAuthorization::NotDetermined:
      return ApplicationPermissionStatus::NotDetermined;
    case CaptureAuthorization::Authorized:
      return ApplicationPermissionStatus::Granted;
    case CaptureAuthorization::Restricted:
    case CaptureAuthorization::Denied:
      break;
  }
  return ApplicationPermissionStatus::Denied;
}

// A bool cannot tell "not asked yet" from "refused", so both come out as Denied.
ApplicationPermissionStatus toStatus(bool granted) {
  return granted ? ApplicationPermissionStatus::Granted : ApplicationPermissionStatus::Denied;
}

void requestCaptureAccess(PermissionsBackend& backend, CaptureMediaType type, QObject* context,
                          ApplicationPermissions::Callback callback) {
  try {
    const ApplicationPermissionStatus status = toStatus(backend.captureAuthorizationStatus(type));
    // A settled status is reported without asking the system again, and directly if the caller is
    // on the context's thread.
    if (status != ApplicationPermissionStatus::NotDetermined) {
      invokeCallbackWithArg(context, std::move(callback), status, false);
      return;
    }
    // The answer comes on a system thread, maybe after the context is gone: then it is dropped.
    QPointer<QObject> guardedContext(context ? context : QCoreApplication::instance());
    // The callback is copied into the lambda because the answer may come after this function has
    // returned. Passing true keeps the callback off the stack of the system's answer, whichever
    // thread that arrives on.
    backend.requestCaptureAccess(type, [guardedContext, callback](bool granted) {
      if (QObject* receiver = guardedContext.data()) {
        invokeCallbackWithArg(receiver, callback, toStatus(granted), true);
      }
    });
  } catch (const PermissionsBackendException& e) {
    // The exception ends the request here with a log entry only; the callback is not called.
    qCritical().nospace().noquote() << "NSException - " << e.name() << ": " << e.reason();
  }
}

}  // namespace

void invokeCallbackWithArg(QObject* context, ApplicationPermissions::Callback callback,
                           ApplicationPermissionStatus status, bool alwaysQueued) {
  if (!callback) {
    return;
  }
  // Without a context the application object decides the thread, and if that does not exist
  // either, the status is dropped with a log entry.
  if (!context) {
    context = QCoreApplication::instance();
    if (!context) {
      qCritical() << "No application object to receive the permission status";
      return;
    }
  }
  // On this path the callback runs before the function returns, so a caller must be ready for it
  // during its own call.
  if (!alwaysQueued && context->thread() == QThread::currentThread()) {
    callback(status);
    return;
  }
  // The context is the receiver of the queued call, so Qt runs it on that object's thread and
  // discards it if the object is destroyed first.
  QMetaObject::invokeMethod(context, CallbackInvoker{std::move(callback), status}, Qt::QueuedConnection);
}

}  // namespace application_permissions_impl

using application_permissions_impl::invokeCallbackWithArg;
using application_permissions_impl::toStatus;

ApplicationPermissionStatus ApplicationPermissions::permissionStatusOf(ApplicationPermissionTarget target) {
  // The local shared pointer keeps the backend alive until the query is done.
  const std::shared_ptr<PermissionsBackend> backend = PlatformPermissions::backend();
  switch (target.value()) {
    case ApplicationPermissionTarget::Camera:
      return toStatus(backend->captureAuthorizationStatus(CaptureMediaType::Video));
    case ApplicationPermissionTarget::Microphone:
      return toStatus(backend->captureAuthorizationStatus(CaptureMediaType::Audio));
    case ApplicationPermissionTarget::ScreenRecording:
      return toStatus(backend->preflightScreenCaptureAccess());
    case ApplicationPermissionTarget::RemoteControl:
      return toStatus(backend->preflightPostEventAccess());
  }
  // Only a value cast from outside the enum gets here; it counts as Denied, so an unknown target
  // is never reported as granted.
  qCritical() << "Invalid ApplicationPermissionTarget:" << target.name();
  return ApplicationPermissionStatus::Denied;
}

void ApplicationPermissions::requestPermissionFor(ApplicationPermissionTarget target, QObject* context,
                                                  Callback callback) {
  const std::shared_ptr<PermissionsBackend> backend = PlatformPermissions::backend();
  switch (target.value()) {
    case ApplicationPermissionTarget::ScreenRecording:
      // The backend's answer is already there when the callback is passed on, so nothing has to be
      // guarded against a late reply as with the camera and microphone.
      invokeCallbackWithArg(context, std::move(callback), toStatus(backend->requestScreenCaptureAccess()), false);
      return;
    case ApplicationPermissionTarget::RemoteControl:
      invokeCallbackWithArg(context, std::move(callback), toStatus(backend->requestPostEventAccess()), false);
      return;
    case ApplicationPermissionTarget::Camera:
      application_permissions_impl::requestCaptureAccess(*backend, CaptureMediaType::Video, context,
                                                         std::move(callback));
      return;
    case ApplicationPermissionTarget::Microphone:
      application_permissions_impl::requestCaptureAccess(*backend, CaptureMediaType::Audio, context,
                                                         std::move(callback));
      return;
  }
  qCritical() << "Invalid ApplicationPermissionTarget:" << target.name();
}
