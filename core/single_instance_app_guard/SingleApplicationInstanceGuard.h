#pragma once
// Keeps one running instance of the application per user: the first instance (primary) listens,
// a later one (secondary) hands its messages (URL commands) to the primary and then exits.
#include <QByteArray>
#include <QObject>

namespace single_instance_app_guard_impl {
class SingleApplicationInstanceGuardImpl;
}

class SingleApplicationInstanceGuard : public QObject {
  Q_OBJECT

 public:
  // The process-wide guard, created on first use; the creation decides the role and can block for
  // up to 30 s in a secondary while it connects.
  static SingleApplicationInstanceGuard* global();

  // A guard under an explicit application id (as uniqueApplicationId() gives it); global() uses the
  // process's own id.
  explicit SingleApplicationInstanceGuard(const QString& applicationId, QObject* parent = nullptr);
  ~SingleApplicationInstanceGuard() override;

  bool isPrimary() const;
  bool isSecondary() const { return !isPrimary(); }

  // Only in a connected secondary; a message that contains a line feed is logged and not sent.
  void sendMessage(const QByteArray& message);

  // The id of this application for the current user (application and organisation names, user id).
  static QString uniqueApplicationId();

 signals:
  // In the primary, once per message of a secondary, from the event loop.
  void messageFromSecondary(const QByteArray& message);

 private slots:
  void emitMessageFromSecondary(const QByteArray& message);

 private:
  single_instance_app_guard_impl::SingleApplicationInstanceGuardImpl* m_impl;
};
