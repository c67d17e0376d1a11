#pragma once
#include <memory>

#include "platform/idle/IdleSource.h"

namespace platform_idle_impl {

// Asks one back end for the idle time and the session's screen-saver service for its state.
class SystemIdleSource : public IdleSource {
 public:
  class InputClock {
   public:
    virtual ~InputClock() = default;
    virtual qint64 millisSinceLastInput() = 0;
    virtual QString name() const = 0;
  };

  SystemIdleSource();
  ~SystemIdleSource() override;

  qint64 millisSinceLastInput() override;
  bool isScreenSaverActive() override;
  QString name() const override;

 private:
  std::unique_ptr<InputClock> m_inputClock;  // null: no way to tell, the user is never idle
};

// Each returns null when its back end is not there.
std::unique_ptr<SystemIdleSource::InputClock> makeX11InputClock();
std::unique_ptr<SystemIdleSource::InputClock> makeDBusInputClock();
bool dbusScreenSaverActive();

}  // namespace platform_idle_impl
