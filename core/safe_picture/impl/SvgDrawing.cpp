#include "core/safe_picture/impl/SvgDrawing.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "core/safe_picture/impl/SvgWork.h"

namespace safe_picture_impl {

namespace {

// The raster engine's bands: as many rows as fit, and thinner as more edges cross each row.
constexpr double kBandRows = 16;
// The cells (a row and column an edge crosses) a band holds before it splits in two.
constexpr double kCellsPerBand = 100;
// A curve is flattened into at most this many lines.
constexpr double kMostPiecesPerCurve = 512;

// An edge of an outline, in the canvas's pixels: a line, a curve (as its control polygon) or, for
// the dashes of a stroke, `count` pieces alike, each at most `width` × `height`, somewhere in the
// box.
struct Edge {
  double left, top, right, bottom;
  double length;  // of each piece, the sum of |dx| + |dy| along it
  double pieces;  // the lines each piece is flattened into
  // Neither upright nor level: only such an edge is walked from end to end by every band it
  // reaches (the engine steps through an upright or a level one only where a band lies).
  bool slanted = true;
  double count = 1;
  double width = std::numeric_limits<double>::max();
  double height = std::numeric_limits<double>::max();
};

double l1(const QPointF& a, const QPointF& b) { return std::abs(b.x() - a.x()) + std::abs(b.y() - a.y()); }

Edge lineEdge(const QPointF& a, const QPointF& b) {
  Edge edge{std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.x(), b.x()), std::max(a.y(), b.y()),
            l1(a, b), 1};
  edge.slanted = a.x() != b.x() && a.y() != b.y();
  return edge;
}

double piecesOfCurve(double length) { return std::min(kMostPiecesPerCurve, 1 + std::sqrt(8 * length)); }

Edge curveEdge(const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3) {
  const double length = l1(p0, p1) + l1(p1, p2) + l1(p2, p3);
  return {std::min({p0.x(), p1.x(), p2.x(), p3.x()}), std::min({p0.y(), p1.y(), p2.y(), p3.y()}),
          std::max({p0.x(), p1.x(), p2.x(), p3.x()}), std::max({p0.y(), p1.y(), p2.y(), p3.y()}), length,
          piecesOfCurve(length)};
}

bool isCurve(const Edge& edge) { return edge.pieces > 1; }

// The canvas, and what of an edge lies in it.
struct Canvas {
  double width, height;

  double columnsOf(const Edge& edge) const {
    return std::min(edge.width, std::max(0.0, std::min(edge.right, width) - std::max(edge.left, 0.0)));
  }
  double rowsOf(const Edge& edge) const {
    return std::min(edge.height, std::max(0.0, std::min(edge.bottom, height) - std::max(edge.top, 0.0)));
  }
  // How much of a piece's length lies in the canvas, at most.
  double lengthIn(const Edge& edge) const { return std::min(edge.length, columnsOf(edge) + rowsOf(edge)); }
  double pixelsOf(const QRectF& box) const {
    const QRectF in = box.intersected(QRectF(0, 0, width, height));
    return in.isValid() ? in.width() * in.height() : 0;
  }
};

// The edges of one outline that the raster engine fills, and what filling them takes.
class Outline {
 public:
  void clear() { m_edges.clear(); }
  void add(const Edge& edge) { m_edges.push_back(edge); }
  const std::vector<Edge>& edges() const { return m_edges; }

  QRectF bounds() const {
    double left = std::numeric_limits<double>::max(), top = left;
    double right = -left, bottom = -left;
    for (const Edge& edge : m_edges) {
      left = std::min(left, edge.left);
      top = std::min(top, edge.top);
      right = std::max(right, edge.right);
      bottom = std::max(bottom, edge.bottom);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
  }

  void tally(const Canvas& canvas, SvgDrawingTally* tally) const {
    if (m_edges.empty()) return;
    const QRectF box = bounds();
    // The engine passes over an outline whose box misses the canvas (or is no number).
    if (!(box.right() >= 0 && box.bottom() >= 0 && box.left() <= canvas.width && box.top() <= canvas.height)) return;
    // The bands cover the rows of the canvas that the outline's box reaches.
    const double rows = std::max(std::min(box.bottom(), canvas.height) - std::max(box.top(), 0.0), 1.0);
    tally->spanRows += rows;
    double cells = 0;
    double pieces = 0;
    for (const Edge& edge : m_edges) {
      pieces += edge.count * edge.pieces;
      if (isCurve(edge)) tally->curvePieces += edge.count * edge.pieces;
      if (reachesRows(edge, canvas)) cells += edge.count * (canvas.columnsOf(edge) + 2 * canvas.rowsOf(edge) + 1);
    }
    const double bandsPerRow = std::clamp(cells / (rows * kCellsPerBand), 1 / kBandRows, 2.0);
    for (const Edge& edge : m_edges) {
      if (!reachesRows(edge, canvas)) continue;
      const double rows = canvas.rowsOf(edge);
      if (edge.slanted) {
        tally->edgeSteps += edge.count * edge.length;
        tally->bandSteps += edge.count * edge.length * bandsPerRow * rows;
      } else {
        // Cut to the canvas first; an upright one is still stepped through by each band.
        tally->edgeSteps += edge.count * (rows + canvas.columnsOf(edge));
        tally->uprightBandSteps += edge.count * rows * bandsPerRow * rows;
      }
    }
    tally->edgeTests += pieces * (1 + bandsPerRow * rows);
  }

 private:
  static bool reachesRows(const Edge& edge, const Canvas& canvas) {
    return edge.bottom >= 0 && edge.top <= canvas.height;
  }

  std::vector<Edge> m_edges;
};

// What the raster engine makes of a transform: whether it keeps a pen's width the same in every
// direction (it turns and scales alike, nothing more), and the pen's largest scale.
struct TransformFacts {
  bool uniform = true;
  double scale = 1;
};

TransformFacts factsOf(const QTransform& transform) {
  const QTransform::TransformationType type = transform.type();
  if (type <= QTransform::TxTranslate) return {true, 1};
  if (type == QTransform::TxScale) {
    const double x = std::abs(transform.m11()), y = std::abs(transform.m22());
    return {qFuzzyCompare(x, y), std::max(x, y)};
  }
  const double columnX = transform.m11() * transform.m11() + transform.m21() * transform.m21();
  const double columnY = transform.m12() * transform.m12() + transform.m22() * transform.m22();
  const double rowX = transform.m11() * transform.m11() + transform.m12() * transform.m12();
  const double rowY = transform.m21() * transform.m21() + transform.m22() * transform.m22();
  const bool byColumns = std::abs(columnX - columnY) > std::abs(rowX - rowY);
  const double x = byColumns ? columnX : rowX, y = byColumns ? columnY : rowY;
  return {type == QTransform::TxRotate && qFuzzyCompare(x, y), std::sqrt(std::max(x, y))};
}

// The smaller singular value of the transform's linear part: how short a length may get.
double smallestScaleOf(const QTransform& transform) {
  const double a = transform.m11(), b = transform.m12(), c = transform.m21(), d = transform.m22();
  const double sum = a * a + b * b + c * c + d * d;
  const double det = a * d - b * c;
  return std::sqrt(std::max(0.0, sum / 2 - std::sqrt(std::max(0.0, sum * sum / 4 - det * det))));
}

// Draws nothing: tallies what each call would cost the raster engine, along the ways the engine
// takes (a rectangle it keeps upright, a line with flat or square ends and a pen no wider than a
// pixel it draws clipped to the canvas; any other outline it fills in bands).
class TallyEngine : public QPaintEngine {
 public:
  TallyEngine(const QSize& canvas, qint64 enough)
      : QPaintEngine(QPaintEngine::AllFeatures), m_canvas{double(canvas.width()), double(canvas.height())},
        m_enough(enough) {}

  const SvgDrawingTally& tally() const { return m_tally; }
  const SvgDrawingTally& widened() const { return m_widened; }

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return User; }

  void updateState(const QPaintEngineState& state) override {
    if (state.state() & DirtyTransform) {
      m_transform = state.transform();
      m_facts = factsOf(m_transform);
      m_affine = m_transform.type() < QTransform::TxProject;
    }
    if (state.state() & DirtyPen) m_pen = state.pen();
    if (state.state() & DirtyBrush) m_hasBrush = state.brush().style() != Qt::NoBrush;
  }

  void drawPath(const QPainterPath& path) override {
    if (!beginDraw()) return;
    edgesOf(path);
    fillAndStroke();
  }

  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) {
      if (!beginDraw()) return;
      const QRectF& rect = rects[i];
      startEdges(rect.topLeft());
      for (const QPointF& corner : {rect.topRight(), rect.bottomRight(), rect.bottomLeft(), rect.topLeft()})
        lineTo(map(corner));
      // Filled without edges while the canvas keeps it upright or turns it alike.
      if (m_hasBrush && (m_transform.type() <= QTransform::TxScale || m_facts.uniform)) {
        filledBox(m_transform.mapRect(rect));
        if (hasPen()) stroke();
      } else {
        fillAndStroke();
      }
    }
  }

  void drawEllipse(const QRectF& rect) override {
    if (!beginDraw()) return;
    // Four quarters, each a curve, as Qt makes an ellipse's path.
    constexpr double kappa = 0.5522847498;
    const QPointF c = rect.center();
    const double rx = rect.width() / 2, ry = rect.height() / 2;
    const double kx = kappa * rx, ky = kappa * ry;
    startEdges(QPointF(c.x() + rx, c.y()));
    const double quarters[4][6] = {
        {c.x() + rx, c.y() - ky, c.x() + kx, c.y() - ry, c.x(), c.y() - ry},
        {c.x() - kx, c.y() - ry, c.x() - rx, c.y() - ky, c.x() - rx, c.y()},
        {c.x() - rx, c.y() + ky, c.x() - kx, c.y() + ry, c.x(), c.y() + ry},
        {c.x() + kx, c.y() + ry, c.x() + rx, c.y() + ky, c.x() + rx, c.y()},
    };
    for (const auto& q : quarters)
      curveTo(map(QPointF(q[0], q[1])), map(QPointF(q[2], q[3])), map(QPointF(q[4], q[5])));
    fillAndStroke();
  }

  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    if (count <= 0 || !beginDraw()) return;
    startEdges(points[0]);
    for (int i = 1; i < count; ++i) lineTo(map(points[i]));
    if (mode == PolylineMode) {
      if (hasPen()) stroke();
      return;
    }
    closeSubpath();
    fillAndStroke();
  }

  void drawLines(const QLineF* lines, int count) override {
    for (int i = 0; i < count; ++i) {
      if (!beginDraw() || !hasPen()) return;
      startEdges(lines[i].p1());
      lineTo(map(lines[i].p2()));
      if (!isThinPen() && m_pen.capStyle() != Qt::RoundCap && m_facts.uniform) {
        // Drawn as a band of the pen's width, clipped to the canvas first.
        const Edge& edge = m_outline.edges().front();
        const double width = penWidth() * m_facts.scale + 1;
        m_tally.strokedPixels += m_canvas.lengthIn(edge) * width;
        m_tally.spanRows += std::min(m_canvas.rowsOf(edge) + width, m_canvas.height);
      } else {
        stroke();
      }
    }
  }

  void drawPoints(const QPointF*, int count) override {
    if (beginDraw()) m_tally.draws += count;
  }

  void drawPixmap(const QRectF& rect, const QPixmap&, const QRectF&) override { picture(rect); }
  void drawImage(const QRectF& rect, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { picture(rect); }
  void drawTiledPixmap(const QRectF& rect, const QPixmap&, const QPointF&) override { picture(rect); }

 private:
  // Counts a call, unless enough has been counted already.
  bool beginDraw() {
    if (workOf(m_tally) > m_enough) return false;
    ++m_tally.draws;
    return true;
  }
  bool hasPen() const { return m_pen.style() != Qt::NoPen; }
  double penWidth() const { return m_pen.widthF() > 0 ? m_pen.widthF() : 1; }

  QPointF map(const QPointF& point) const {
    if (!m_affine) return m_transform.map(point);
    return QPointF(m_transform.m11() * point.x() + m_transform.m21() * point.y() + m_transform.dx(),
                   m_transform.m12() * point.x() + m_transform.m22() * point.y() + m_transform.dy());
  }

  // Filled row by row, without edges to walk.
  void filledBox(const QRectF& box) {
    m_tally.coveredPixels += m_canvas.pixelsOf(box);
    m_tally.spanRows += m_canvas.pixelsOf(QRectF(0, box.top(), 1, box.height()));
  }

  void picture(const QRectF& rect) {
    if (!beginDraw()) return;
    const QRectF box = m_transform.mapRect(rect);
    m_tally.picturePixels += m_canvas.pixelsOf(box);
    m_tally.spanRows += m_canvas.pixelsOf(QRectF(0, box.top(), 1, box.height()));
  }

  // The edges of what is drawn, in the canvas's pixels, as a stroke follows them; the points where
  // a stroke joins or ends them; and the edges that close the open subpaths, as a fill closes them.
  void startEdges(const QPointF& start) {
    clearEdges();
    moveTo(map(start));
  }
  // Forgets the last outline, also its subpath left open: a stroke alone never closes one, and
  // what is drawn next must not close it.
  void clearEdges() {
    m_outline.clear();
    m_joints.clear();
    m_closing.clear();
    m_open = false;
  }
  void moveTo(const QPointF& point) {
    closeSubpath();
    m_start = m_current = point;
    m_open = true;
    m_joints.push_back(point);
  }
  void lineTo(const QPointF& point) {
    m_outline.add(lineEdge(m_current, point));
    m_current = point;
    m_joints.push_back(point);
  }
  void curveTo(const QPointF& first, const QPointF& second, const QPointF& end) {
    m_outline.add(curveEdge(m_current, first, second, end));
    m_current = end;
    m_joints.push_back(end);
  }
  // Only a fill closes an open subpath.
  void closeSubpath() {
    if (m_open && m_current != m_start) m_closing.push_back(lineEdge(m_current, m_start));
    m_open = false;
  }

  void edgesOf(const QPainterPath& path) {
    clearEdges();
    const int count = path.elementCount();
    for (int i = 0; i < count; ++i) {
      const QPainterPath::Element& element = path.elementAt(i);
      switch (element.type) {
        case QPainterPath::MoveToElement:
          moveTo(map(element));
          break;
        case QPainterPath::LineToElement:
          lineTo(map(element));
          break;
        case QPainterPath::CurveToElement:
          if (i + 2 < count) curveTo(map(element), map(path.elementAt(i + 1)), map(path.elementAt(i + 2)));
          i += 2;
          break;
        case QPainterPath::CurveToDataElement:
          break;
      }
    }
  }

  void fillAndStroke() {
    if (hasPen()) stroke();
    if (!m_hasBrush) return;
    closeSubpath();
    for (const Edge& edge : m_closing) m_outline.add(edge);
    m_outline.tally(m_canvas, &m_tally);
    m_tally.coveredPixels += m_canvas.pixelsOf(m_outline.bounds());
  }

  // Whether the engine draws the pen pixel by pixel: no wider than a pixel, through a transform
  // that keeps its width alike in every direction.
  bool isThinPen() const {
    if (m_pen.isCosmetic()) return penWidth() <= 1;
    return m_facts.uniform && penWidth() * m_facts.scale <= 1;
  }

  void stroke() {
    const double half = penWidth() * (m_pen.isCosmetic() ? 1 : m_facts.scale) / 2;
    if (!isThinPen()) {
      outlineOfStroke(half, &m_tally);
      return;
    }
    for (const Edge& edge : m_outline.edges()) {
      m_tally.edgeSteps += m_canvas.lengthIn(edge);
      m_tally.edgeTests += edge.pieces;
      if (isCurve(edge)) m_tally.curvePieces += edge.pieces;
      m_tally.strokedPixels += m_canvas.lengthIn(edge);
    }
    // Drawn larger, the pen widens past a pixel: as the stroker's outline, it costs at most the
    // square of the scale times what that outline costs here.
    outlineOfStroke(half, &m_widened);
  }

  // The stroker's outline: each edge twice, half a width to either side, and a join or a cap at
  // each end of one, which a miter stretches up to its limit.
  void outlineOfStroke(double half, SvgDrawingTally* tally) {
    const bool miter = m_pen.joinStyle() == Qt::MiterJoin || m_pen.joinStyle() == Qt::SvgMiterJoin;
    const double reach = half * (miter ? std::max(m_pen.miterLimit(), 1.5) : 1.5);
    const double capLength = 8 * reach;
    m_stroke.clear();
    double stripPixels = 0;
    for (const Edge& edge : m_outline.edges()) {
      Edge sides = edge;
      sides.left -= half;
      sides.top -= half;
      sides.right += half;
      sides.bottom += half;
      // An offset curve is longer by at most a turn around the pen.
      if (isCurve(edge)) sides.length += 2 * std::numbers::pi * half;
      sides.count = 2;
      m_stroke.add(sides);
      stripPixels += m_canvas.lengthIn(edge) * (2 * half + 1);
    }
    for (const QPointF& joint : m_joints) {
      m_stroke.add({joint.x() - reach, joint.y() - reach, joint.x() + reach, joint.y() + reach, capLength, 8});
      stripPixels += 4 * (reach + 1) * (reach + 1);
    }
    if (m_pen.style() != Qt::SolidLine) dashes(reach, capLength);
    m_stroke.tally(m_canvas, tally);
    tally->coveredPixels += std::min(m_canvas.pixelsOf(m_stroke.bounds()), stripPixels);
  }

  // The stroker may cut each edge into dashes, each with caps of its own; or, with too many,
  // draw it whole, which the sides count.
  void dashes(double reach, double capLength) {
    double period = 0, longest = 0;
    for (const qreal dash : m_pen.dashPattern()) {
      period += dash;
      longest = std::max(longest, double(dash));
    }
    const double width = penWidth();
    const double shortest = period * width * (m_pen.isCosmetic() ? 1 : smallestScaleOf(m_transform));
    const double dash = longest * width * (m_pen.isCosmetic() ? 1 : m_facts.scale);
    for (const Edge& edge : m_outline.edges()) {
      Edge pieces{edge.left - reach, edge.top - reach, edge.right + reach, edge.bottom + reach,
                  2 * std::min(dash, edge.length) + capLength, 8};
      pieces.count = shortest > 0 ? std::ceil(edge.length / shortest) : std::numeric_limits<double>::infinity();
      pieces.width = pieces.height = std::min(dash, edge.length) + 2 * reach;
      m_stroke.add(pieces);
    }
  }

  Canvas m_canvas;
  qint64 m_enough;
  SvgDrawingTally m_tally;
  SvgDrawingTally m_widened;
  QTransform m_transform;
  TransformFacts m_facts;
  bool m_affine = true;
  QPen m_pen;
  bool m_hasBrush = false;
  Outline m_outline;
  Outline m_stroke;
  std::vector<QPointF> m_joints;
  std::vector<Edge> m_closing;
  QPointF m_start, m_current;
  bool m_open = false;
};

// A device of the size, with the metrics of an image of it, that draws nothing.
class TallyDevice : public QPaintDevice {
 public:
  TallyDevice(const QSize& size, qint64 enough) : m_size(size), m_engine(size, enough) {}

  QPaintEngine* paintEngine() const override { return const_cast<TallyEngine*>(&m_engine); }
  const TallyEngine& engine() const { return m_engine; }

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return m_size.width();
      case PdmHeight:
        return m_size.height();
      case PdmWidthMM:
        return qRound(m_size.width() * 1000.0 / m_image.dotsPerMeterX());
      case PdmHeightMM:
        return qRound(m_size.height() * 1000.0 / m_image.dotsPerMeterY());
      default:
        // The rest does not depend on the size.
        return m_image.metric(metric);
    }
  }

 private:
  // An image's metrics, which only a device may ask for.
  class Image : public QImage {
   public:
    Image() : QImage(1, 1, QImage::Format_ARGB32_Premultiplied) {}
    using QImage::metric;
  };

  QSize m_size;
  Image m_image;
  TallyEngine m_engine;
};

}  // namespace

SvgDrawing drawingOf(QSvgRenderer& renderer, const QSize& size, qint64 enough) {
  TallyDevice device(size, enough);
  QPainter painter(&device);
  renderer.render(&painter);
  painter.end();
  SvgDrawing drawing{device.engine().tally(), device.engine().widened()};
  drawing.atSize.canvasPixels = double(size.width()) * size.height();
  return drawing;
}

SvgDrawingTally& SvgDrawingTally::operator+=(const SvgDrawingTally& other) {
  edgeSteps += other.edgeSteps;
  bandSteps += other.bandSteps;
  uprightBandSteps += other.uprightBandSteps;
  edgeTests += other.edgeTests;
  curvePieces += other.curvePieces;
  spanRows += other.spanRows;
  strokedPixels += other.strokedPixels;
  coveredPixels += other.coveredPixels;
  picturePixels += other.picturePixels;
  canvasPixels += other.canvasPixels;
  draws += other.draws;
  return *this;
}

namespace {

struct Growth {
  double fixed, linear, square;
};

// What stays at any scale, what grows as the scale (along edges and rows: a curve's pieces only as
// its root), and what grows as its square (the pixels, and the bands that rows of edges cross).
Growth growthOf(const SvgDrawingTally& tally) {
  return {svg_work::kPerDraw * tally.draws,
          svg_work::kPerEdgeStep * tally.edgeSteps + svg_work::kPerCurvePiece * tally.curvePieces +
              svg_work::kPerSpanRow * tally.spanRows + svg_work::kPerCoveredPixel * tally.strokedPixels,
          svg_work::kPerEdgeStep * tally.bandSteps + svg_work::kPerUprightEdgeStep * tally.uprightBandSteps +
              svg_work::kPerEdgeTest * tally.edgeTests +
              svg_work::kPerCoveredPixel * tally.coveredPixels +
              svg_work::kPerDrawnPicturePixel * tally.picturePixels + svg_work::kPerCanvasPixel * tally.canvasPixels};
}

qint64 saturated(double work) {
  return work >= double(std::numeric_limits<qint64>::max()) || std::isnan(work) ? std::numeric_limits<qint64>::max()
                                                                                : qint64(work);
}

}  // namespace

qint64 workOf(const SvgDrawingTally& tally) {
  const Growth growth = growthOf(tally);
  return saturated(growth.fixed + growth.linear + growth.square);
}

double largestScaleWithin(const SvgDrawingTally& tally, qint64 budget) {
  const Growth growth = growthOf(tally);
  const double left = double(budget) - growth.fixed;
  if (growth.linear + growth.square <= 0) return std::numeric_limits<double>::infinity();
  if (left <= growth.linear + growth.square) return 1;
  // The larger root of square·s² + linear·s = left.
  const double scale = growth.square > 0 ? (std::sqrt(growth.linear * growth.linear + 4 * growth.square * left) -
                                            growth.linear) / (2 * growth.square)
                                         : left / growth.linear;
  return std::max(1.0, scale);
}

}  // namespace safe_picture_impl
