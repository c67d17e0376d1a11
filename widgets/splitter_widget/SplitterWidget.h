#pragma once
// Two panes side by side (or one above the other) with a draggable seam. Unlike QSplitter, one
// pane, the main pane, keeps a preferred extent and the other takes the rest, so that resizing
// the splitter changes only the other pane. The seam is a thin child widget laid over both panes,
// which themselves touch without a gap.
#include <QPoint>
#include <QWidget>

#include <climits>

class SplitterBoundaryBaseWidget;

class SplitterWidget : public QWidget {
  Q_OBJECT

 public:
  // The preferred main extent when none is set.
  static constexpr int NoPreferredExtent = INT_MIN;

  explicit SplitterWidget(QWidget* parent = nullptr);
  ~SplitterWidget() override;

  Qt::Orientation orientation() const { return m_orientation; }
  int preferredMainWidgetExtent() const { return m_preferredMainExtent; }
  int boundaryFirstWidgetOverlap() const { return m_boundaryFirstOverlap; }
  int boundarySecondWidgetOverlap() const { return m_boundarySecondOverlap; }
  int minFirstWidgetExtent() const { return m_minFirstExtent; }
  int minSecondWidgetExtent() const { return m_minSecondExtent; }
  bool isFirstWidgetTheMain() const { return m_isFirstMain; }
  QWidget* firstWidget() const { return m_firstWidget; }
  QWidget* secondWidget() const { return m_secondWidget; }
  SplitterBoundaryBaseWidget* boundaryWidget() const { return m_boundaryWidget; }

  // Lengths in logical pixels. These lay the panes out again and emit nothing.
  void setOrientation(Qt::Orientation orientation);
  void setFirstWidgetTheMain(bool isFirstMain);
  void setMinFirstWidgetExtent(int extent);
  void setMinSecondWidgetExtent(int extent);
  void setBoundaryFirstWidgetOverlap(int overlap);
  void setBoundarySecondWidgetOverlap(int overlap);
  void setBoundaryFirstWidgetOverlapInDip(double overlap);
  void setBoundarySecondWidgetOverlapInDip(double overlap);
  // Stored unclamped (the layout clamps); always emits boundaryMoved().
  void setPreferredMainWidgetExtent(int extent);

  // The pane becomes a child of the splitter. A pane already set is not removed: take it first.
  void setFirstWidget(QWidget* widget);
  void setSecondWidget(QWidget* widget);
  // Null when that pane is not set; otherwise the pane, reparented to newParent and no longer owned.
  QWidget* takeFirstWidget(QWidget* newParent);
  QWidget* takeSecondWidget(QWidget* newParent);
  // Replaces the seam widget, e.g. with one that draws itself; ignored unless both panes are set.
  void setBoundaryWidget(SplitterBoundaryBaseWidget* boundary);

 public slots:
  // The seam's coordinate along the orientation.
  int boundaryPosition() const;

 signals:
  void boundaryDraggingStarted();
  void boundaryDraggingFinished();
  // After every change of the preferred main extent.
  void boundaryMoved();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private slots:
  void adjustWidgetsGeometry();
  void updateBaseBoundaryWidgetIfRequired();
  void onBoundaryShiftRequested(QPoint delta);
  void onWidgetSet(QWidget* widget);
  void onWidgetDestroyed(QObject* widget);

 private:
  int extent() const;
  void dropBoundaryWidget();
  void releasePane(QWidget* pane, QWidget* newParent);

  Qt::Orientation m_orientation = Qt::Horizontal;
  int m_preferredMainExtent = NoPreferredExtent;
  int m_boundaryFirstOverlap = 0;
  int m_boundarySecondOverlap = 0;
  int m_minFirstExtent = 0;
  int m_minSecondExtent = 0;
  bool m_isFirstMain = true;
  QWidget* m_firstWidget = nullptr;
  QWidget* m_secondWidget = nullptr;
  SplitterBoundaryBaseWidget* m_boundaryWidget = nullptr;
};

// The seam: a thin widget over the boundary that turns mouse drags into shift requests. Derive
// from it for a seam with a drawing of its own.
class SplitterBoundaryBaseWidget : public QWidget {
  Q_OBJECT

 public:
  explicit SplitterBoundaryBaseWidget(SplitterWidget* splitter);
  ~SplitterBoundaryBaseWidget() override;

  SplitterWidget* splitter() const { return m_splitter; }
  // The null point while no drag is under way.
  QPoint pressPosition() const { return m_pressPosition; }

 signals:
  // The distance still to go, in the seam widget's coordinates.
  void boundaryShiftRequested(QPoint delta);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  SplitterWidget* m_splitter;
  QPoint m_pressPosition;
};
