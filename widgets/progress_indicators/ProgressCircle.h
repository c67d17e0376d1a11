#pragma once
// A disc with a turning progress arc and a percentage that fades into a downward arrow when the
// work is completed. It spins (one turn every 4 s) while enabled, not paused, not completed and
// below 100 %. Subclasses may replace a drawing step.
#include <QColor>
#include <QRectF>
#include <QWidget>

class QVariantAnimation;

class ProgressCircle : public QWidget {
  Q_OBJECT
  Q_PROPERTY(int progress READ progress WRITE setProgress)

 public:
  explicit ProgressCircle(QWidget* parent = nullptr);
  ~ProgressCircle() override;

  int progress() const { return m_progress; }
  bool isAnimationEnabled() const { return m_isAnimationEnabled; }
  bool isAnimationPaused() const { return m_isAnimationPaused; }
  bool isCompleted() const { return m_isCompleted; }

  // Starts or resumes the spinning when not completed, enabled, not paused and below 100 %.
  void tryStartOrResumeProgressAnimation();

  // Alpha-weighted blend of two colours, t from 0 (from) to 1 (to).
  static QColor blendInterpolateColor(const QColor& from, const QColor& to, double t);

  // The arc's rotation in 1/16 degree, one turn every 4 s.
  QVariantAnimation* progressAnimation() const { return m_progressAnimation; }
  // 0 to 100: how far the completed arrow has replaced the arc.
  QVariantAnimation* transitionAnimation() const { return m_transitionAnimation; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 public slots:
  // Clamped to 0..100.
  void setProgress(int progress);
  void setAnimationEnabled(bool isAnimationEnabled);
  void setAnimationPaused(bool isAnimationPaused);
  void setCompleted(bool isCompleted, bool isTransitionAnimated = true);
  void resetAnimation();

 protected:
  void paintEvent(QPaintEvent* event) override;

  // The largest square centred in the widget.
  virtual QRectF indicatorRect() const;
  virtual void drawBackground(QPainter* painter, const QRectF& rect) const;
  virtual void drawProgress(QPainter* painter, const QRectF& rect) const;
  virtual void drawCompletedIcon(QPainter* painter, const QRectF& rect) const;

  int transitionValue() const;

 private slots:
  void onProgressAnimationValueChanged(const QVariant& value);
  void onTransitionAnimationValueChanged(const QVariant& value);
  void onTransitionAnimationFinished();

 private:
  // A transparent text colour cuts the drawing out of the disc instead of painting on it.
  void applyTransparentTextRule(QPainter* painter) const;

  QVariantAnimation* m_progressAnimation;
  QVariantAnimation* m_transitionAnimation;
  int m_progress = 0;
  bool m_isAnimationEnabled = false;
  bool m_isAnimationPaused = false;
  bool m_isCompleted = false;
};
