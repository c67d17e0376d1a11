#pragma once
// Real encoders for the decoder tests: pictures of one flat colour per frame, encoded with libvpx
// (VP9) or with libavcodec, so that the decoders get genuine streams made here and now.
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QSize>

#include "media/video/AvVideoPacket.h"

// VP9 frames of the given size; each colour gives one frame (the first a key frame).
QList<QByteArray> encodeVp9Frames(const QSize& size, const QList<QColor>& colors);

// Packets of an FFmpeg encoder found by name ("libx264", "libvpx-vp9", ...); empty when this
// FFmpeg has no such encoder. Each packet's key flag, time stamps and time base are set.
QList<av_media_kit::VideoPacket> encodeWithFFmpeg(const char* encoderName, const QSize& size,
                                                  const QList<QColor>& colors);
