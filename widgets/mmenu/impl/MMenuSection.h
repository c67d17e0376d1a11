#pragma once
#include "widgets/popup_box/PopupBoxSection.h"

namespace mmenu_impl {

// One panel of menu rows, a hairline above each visible row; a separator row is filled with the
// line colour.
class MMenuSection : public PopupBoxSection {
  Q_OBJECT

 public:
  explicit MMenuSection(QWidget* parent);

  void addWidget(QWidget* widget);
  // A negative index appends.
  void insertWidget(int index, QWidget* widget);

  // The colour of the hairlines between rows and in action bars.
  static QColor lineColor(bool dark);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace mmenu_impl
