#pragma once

#include <QString>

namespace platform_audio_impl {

// Every back end reports a vanished device in the same words, so callers can show one text.
inline const QString kDeviceRemoved = QStringLiteral("The device was removed.");

}  // namespace platform_audio_impl
