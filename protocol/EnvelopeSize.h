#pragma once
#include <QByteArray>

// The size of a received envelope once its arguments are inflated, read without inflating them:
// what a compressed envelope declares (a few kilobytes can declare tens of megabytes, up to
// NetworkMessage::MaxUncompressedArgsSize, beyond which reading refuses it), or the size of an
// uncompressed one. What holding the message read from it costs, before it is read.
qsizetype uncompressedEnvelopeSize(const QByteArray& envelope);
