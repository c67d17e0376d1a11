#include "options_widget/impl/options_widget/options_view/TitleTextWidget.h"

#include <QVBoxLayout>

#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "widgets/mlabel/MLabel.h"

namespace options_widget_impl {

TitleTextWidget::TitleTextWidget(const QString& text, QWidget* parent)
    : QWidget(parent), m_label(new MLabel(text, this)) {
  m_label->setTextElidingEnabled(true);
  FontUtil::stepFontSize(-1, m_label);
  auto* box = new QVBoxLayout(this);
  // The list's scroll bar (8 dips) lies over its right edge: the title ends 4 dips before it, also
  // where a long title is the list's widest entry.
  constexpr int kScrollBarThicknessInDip = 8;
  box->setContentsMargins(DpiInfo(this).dipToLogicalMargins(8, 10, 4 + kScrollBarThicknessInDip, 0));
  box->addWidget(m_label);
}

TitleTextWidget::~TitleTextWidget() = default;

}  // namespace options_widget_impl
