#pragma once
// How many connections a signal of an object has: what each of its emissions walks.
#include <QByteArray>
#include <QMetaMethod>
#include <QObject>

namespace signal_receivers_impl {
// QObject::receivers is protected: a pointer to it, taken in a class derived from QObject, may be
// called on any QObject.
class Peek : public QObject {
 public:
  static int count(const QObject* sender, const char* signal) {
    int (QObject::*receiversOf)(const char*) const = &Peek::receivers;
    return (sender->*receiversOf)(signal);
  }
};
}  // namespace signal_receivers_impl

template <typename Signal>
int receiverCount(const QObject* sender, Signal signal) {
  // The form SIGNAL() gives: the code of a signal, then its normalised signature.
  const QByteArray signature = QByteArray("2") + QMetaMethod::fromSignal(signal).methodSignature();
  return signal_receivers_impl::Peek::count(sender, signature.constData());
}
