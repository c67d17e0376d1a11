#pragma once
#include "views/native_call_kit/impl/CallImpl.h"

namespace native_call_kit_impl {

// A call with no system call presentation: accepting and ending only move its state.
class DesktopCall : public CallImpl {
  Q_OBJECT

 public:
  using CallImpl::CallImpl;

  void acceptCall() override;
  void endCall(Call::EndReason reason) override;
};

}  // namespace native_call_kit_impl
