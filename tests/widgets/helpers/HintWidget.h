#pragma once

#include <QSizePolicy>
#include <QWidget>

namespace widgets_test {

// A widget of a given size hint that may grow without limit, optionally with a height for width
// that keeps its area: the usual item of the layout tests.
class HintWidget : public QWidget {
 public:
  explicit HintWidget(const QSize& hint, bool keepsArea = false) : m_hint(hint), m_keepsArea(keepsArea) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(keepsArea);
    setSizePolicy(policy);
  }
  void setHint(const QSize& hint) {
    m_hint = hint;
    updateGeometry();
  }
  QSize sizeHint() const override { return m_hint; }
  bool hasHeightForWidth() const override { return m_keepsArea; }
  int heightForWidth(int width) const override {
    return m_keepsArea ? m_hint.width() * m_hint.height() / qMax(1, width) : -1;
  }

 private:
  QSize m_hint;
  bool m_keepsArea;
};

}  // namespace widgets_test
