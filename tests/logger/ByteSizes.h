/*
 * Byte sizes as qint64 constants, so GiB products stay in range.
 */
#pragma once

#include <QtGlobal>

inline constexpr qint64 MiB = 1024 * 1024;
inline constexpr qint64 GiB = 1024 * MiB;
