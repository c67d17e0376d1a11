#pragma once
// Keeps a user's typing animation at its 3.5 : 1 shape inside whatever cell a layout gives it,
// left aligned and vertically centred.
#include <QWidgetItem>

class UserTypingIndicatorWidget;

namespace navigation_pane_impl {

class TypingIndicatorLayoutItem : public QWidgetItem {
 public:
  explicit TypingIndicatorLayoutItem(UserTypingIndicatorWidget* widget);

  QSize sizeHint() const override;
  QSize minimumSize() const override;
  QSize maximumSize() const override;
  void setGeometry(const QRect& rect) override;
  QRect geometry() const override;

  QSize sizeForHeight(int heightInDip) const;
  static double sizeRatio() { return 3.5; }
};

}  // namespace navigation_pane_impl
