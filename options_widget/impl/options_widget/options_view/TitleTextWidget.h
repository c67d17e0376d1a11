#pragma once
// A group title between the tabs of the page list, one font step smaller than the tabs.
#include <QWidget>

class MLabel;

namespace options_widget_impl {

class TitleTextWidget : public QWidget {
 public:
  TitleTextWidget(const QString& text, QWidget* parent);
  ~TitleTextWidget() override;

  MLabel* label() const { return m_label; }

 private:
  MLabel* m_label;
};

}  // namespace options_widget_impl
