#pragma once

#include <QByteArray>

// Expected bytes are written in the tests as hex text.
inline QByteArray hex(const char* text) { return QByteArray::fromHex(text); }
