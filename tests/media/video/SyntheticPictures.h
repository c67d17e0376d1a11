#pragma once
// Synthetic camera-like pictures for the codec tests, and the picture-quality measure the tests
// report: smooth gradients with a few moving shapes, so that a real encoder has work to do and
// a real decoder can be judged by PSNR.
#include <QImage>

// A 32-bit RGB picture; the shapes move with the index.
QImage syntheticPicture(const QSize& size, int index);
// Peak signal-to-noise ratio over R, G and B in dB (99 for equal pictures); -1 for other sizes.
double psnrOf(const QImage& expected, const QImage& actual);
