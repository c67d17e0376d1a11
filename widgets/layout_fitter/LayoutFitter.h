#pragma once
// Tries alternative arrangements of one widget, from the most spacious to the most compact, and
// keeps the first whose minimum width fits the widget's current width, again on every resize.
// Each arrangement is a function that rebuilds the widget's layout. The widget's minimum width
// becomes that of the most compact arrangement, and its size hint should be this fitter's
// sizeHint(), the minimum size of the most spacious one.
#include <QList>
#include <QObject>
#include <QSize>

#include <functional>

class QWidget;

class LayoutFitter : public QObject {
  Q_OBJECT

 public:
  using Variant = std::function<void()>;

  // A child of the widget; fits at once. An empty function among the variants is a programming
  // error: it is logged and the fitter then does nothing.
  LayoutFitter(const QList<Variant>& variants, QWidget* widget);
  ~LayoutFitter() override;

  QSize sizeHint() const { return m_sizeHint; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void fit();
  // The minimum size of the widget's layout after `variant` rebuilt it; false without a layout.
  bool apply(int variant, QSize* minimumSize);

  QList<Variant> m_variants;
  QWidget* m_widget;
  QSize m_sizeHint{-1, -1};
  bool m_isFitting = false;
};
