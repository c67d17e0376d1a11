#pragma once
// How many connections a signal of an object has: what each of its emissions walks.
#include <QByteArray>
#include <QMetaMethod>
#include <QObject>

namespace signal_receivers_impl {
// QObject::receivers is protected; this adds nothing to QObject but a way to ask it.
class Peek : public QObject {
 public:
  int count(const char* signal) const { return receivers(signal); }
};
}  // namespace signal_receivers_impl

template <typename Signal>
int receiverCount(const QObject* sender, Signal signal) {
  // The form SIGNAL() gives: the code of a signal, then its normalised signature.
  const QByteArray signature = QByteArray("2") + QMetaMethod::fromSignal(signal).methodSignature();
  return static_cast<const signal_receivers_impl::Peek*>(sender)->count(signature.constData());
}
