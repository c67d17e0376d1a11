#pragma once
// Checks of the way of pictures from outside into Qt's decoders on arbitrary bytes, shared by the
// libFuzzer target and by the test that replays its saved corpus. Returns an empty text when every
// property held; the file guard around a check catches a file that a decoder opened.
#include <QByteArray>
#include <QString>

namespace picture_fuzz {

// Reads the bytes as a picture from outside and decodes it every way the client does (whole, its
// declared size first, the SVG renderer); an SVG's rewrite is rewritten again unchanged.
QString checkOutsidePictureInput(const QByteArray& input);
// Loads Qt's picture decoders, the SVG renderer and the fonts, which open their files the first time.
void warmUp();

}  // namespace picture_fuzz
