#pragma once
// The scrollable frame of the page list: vertical scrolling only, sized by its content.
#include "widgets/mscroll_area/MScrollArea.h"

class OptionsPage;

namespace options_widget_impl {

class OptionsPageTabBar;

class OptionsPageTabBarScrollArea : public MScrollArea {
  Q_OBJECT

 public:
  explicit OptionsPageTabBarScrollArea(QWidget* parent);
  ~OptionsPageTabBarScrollArea() override;

  OptionsPageTabBar* tabBar() const;
  void addTab(OptionsPage* page);
  void addTitleText(const QString& text);
  void setCurrentOptionsPage(const QString& name);
  OptionsPage* currentOptionsPage() const;
};

}  // namespace options_widget_impl
