#pragma once
// The administrator's actions of one view context: the server's crash reports and a simulated
// crash, the server's health and the windows of the server's options. Each action shows itself only to an active administrator.
#include <QObject>

class InteractiveAction;
class ViewContext;

class AdminActions : public QObject {
  Q_OBJECT

 public:
  explicit AdminActions(QObject* parent);

  // The set of the view context, made at the first call; it ends with the view context.
  static AdminActions* instance(ViewContext* viewContext);

  // Owned by the set, never null.
  virtual InteractiveAction* showServerCrashReportsAction() const = 0;
  virtual InteractiveAction* simulateServerCrashAction() const = 0;
  virtual InteractiveAction* showServerHealthAction() const = 0;
  virtual InteractiveAction* directoryServerOptionsAction() const = 0;
  virtual InteractiveAction* serverSslOptionsAction() const = 0;
  virtual InteractiveAction* pushNotificationOptionsAction() const = 0;
  virtual InteractiveAction* smtpServerOptionsAction() const = 0;
  virtual InteractiveAction* userSelfRegistrationOptionsAction() const = 0;
};
