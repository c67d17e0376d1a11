#pragma once
// A frameless, widget-resizable scroll area with the kit's overlay scroll bars. It asks the
// layout around it for the room its content wants and carries the content's window title.
#include <QScrollArea>
#include <QScrollerProperties>

class MScrollArea : public QScrollArea {
  Q_OBJECT

 public:
  explicit MScrollArea(QWidget* widget = nullptr, QWidget* parent = nullptr);
  ~MScrollArea() override;

  // Hides QScrollArea::setWidget: the area follows the new content's window title.
  void setWidget(QWidget* widget);
  // Hides QScrollArea::takeWidget: the area stops following the taken content's title.
  QWidget* takeWidget();
  // Whether the kinetic scroller may overshoot the ends, vertically and horizontally.
  void setOvershootPolicy(bool vertical, bool horizontal);
  static void setScrollMetric(QScrollArea* area, QScrollerProperties::ScrollMetric metric, const QVariant& value);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
  int heightForWidth(int width) const override;
  bool hasHeightForWidth() const override;

 protected:
  bool viewportEvent(QEvent* event) override;

 private:
  void releaseTitle();
};
