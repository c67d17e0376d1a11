#pragma once
// Tells the user when a newer client is published. One checker per application context; only
// the web build checks, and only once the update site is set (UpdateCheckerConfig).
#include <QObject>

class AppContext;
class QAction;

class UpdateChecker : public QObject {
  Q_OBJECT

 public:
  // The context's checker, made on first use as its child.
  static UpdateChecker* instance(AppContext* ctx);

  ~UpdateChecker() override;

 public slots:
  // "Check for Updates": opens the update dialog, which checks at once. Hidden in the App Store build.
  virtual QAction* checkForUpdatesAction() = 0;
  // (Re)starts the hourly background check, so the next one comes an hour from now.
  virtual void startBackgroundCheck() = 0;

 protected:
  explicit UpdateChecker(QObject* parent);
};
