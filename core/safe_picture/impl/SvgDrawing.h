#pragma once
// What Qt's raster engine does to draw an SVG at a size, told by drawing it once on a device that
// draws nothing: Qt's renderer hands it every outline, picture and text as it would hand them to
// the raster engine, in the canvas's own pixels (after every transform, <use>, style and the
// viewBox), and the device counts what filling and stroking them would take.
//
// The raster engine's cost is not in the pixels a shape covers but in its edges: it fills an
// outline in bands of rows, and in every band it walks each edge that reaches the band's rows
// from one end to the other, a step per row and column it crosses, wherever the edge lies. An
// edge that runs far past the canvas costs all its length in every band; an outline with many
// edges across the same rows makes the bands thin, down to a row each. So a circle of a million
// pixels' radius across a 256-row canvas took 0.2 s, a 64-point zigzag across a 2048-pixel
// canvas 1.6 s (and 2.8 s stroked 10 wide), while a rectangle filling the canvas costs its
// pixels only. The weights are upper bounds measured against Qt 6.4's raster engine on shapes made
// to cost the most (they tell 1.2 to 17 times what those took); what each element costs whatever
// its size, the rewrite counts (impl/SvgWork.h).
#include <QtGlobal>

class QSize;
class QSvgRenderer;

namespace safe_picture_impl {

// What one drawing holds, in the units of the weights of impl/SvgWork.h.
struct SvgDrawingTally {
  // Rows and columns stepped through along edges: once along each edge, and again for each band
  // of rows past the first that a slanted edge reaches (all its length) or an upright one (its
  // rows in the canvas, each step cheaper).
  double edgeSteps = 0;
  double bandSteps = 0;
  double uprightBandSteps = 0;
  // Edges, and the pieces of flattened curves, looked at by each band.
  double edgeTests = 0;
  // Pieces that curves are flattened into.
  double curvePieces = 0;
  // Rows of the canvas that an outline reaches: each has spans of its own to blend.
  double spanRows = 0;
  // Pixels of the canvas covered: along lines drawn as bands of the pen's width and pens drawn
  // pixel by pixel; and by fills and strokes, as far as their boxes tell.
  double strokedPixels = 0;
  double coveredPixels = 0;
  // Pixels of the canvas covered by pictures, and the canvas itself.
  double picturePixels = 0;
  double canvasPixels = 0;
  // Calls of the engine (each an outline, a picture or a text).
  double draws = 0;

  SvgDrawingTally& operator+=(const SvgDrawingTally& other);
};

struct SvgDrawing {
  SvgDrawingTally atSize;
  // What drawing it larger holds beyond that, at this size: a pen drawn pixel by pixel here is
  // wider than a pixel there, and stroked as an outline.
  SvgDrawingTally widened;
};

// The renderer's picture drawn once on a canvas of the size. Stops counting once the work at the
// size passes `enough`.
SvgDrawing drawingOf(QSvgRenderer& renderer, const QSize& size, qint64 enough);

// The processor time the tally stands for, in nanoseconds (saturating).
qint64 workOf(const SvgDrawingTally& tally);

// The largest scale, 1 or more, at which the tallied drawing costs at most `budget`: drawn larger
// each call costs the same, the steps along edges and rows grow as the scale and the pixels (and
// the bands that edges cross) as its square. 1 when it does not fit even at 1; infinite for one
// that nothing grows in.
double largestScaleWithin(const SvgDrawingTally& tally, qint64 budget);

}  // namespace safe_picture_impl
