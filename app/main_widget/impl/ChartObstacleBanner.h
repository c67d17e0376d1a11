#pragma once
// Tells the user, above the profile's views, that the users, rooms and room members cannot be
// brought up to date, why (the server's list of them comes too large for the client, or does not
// come), and when the client asks again. Told once for as long as the obstacle stands, in the
// words of its latest reason; goes away once the list is taken in again.
#include <QWidget>

#include "controller/Controller.h"

class MLabel;
class ViewContext;

namespace main_widget_impl {

class ChartObstacleBanner : public QWidget {
 public:
  ChartObstacleBanner(Controller::ChartObstacle obstacle, Controller* controller);

  MLabel* label() const { return m_label; }

  // Puts a banner into the view context's banner place when an obstacle arises.
  static void showOnObstacles(ViewContext* viewContext, QObject* owner);
  // Empty for None.
  static QString text(Controller::ChartObstacle obstacle);

  // As high as its words wrapped at its width: the policy that keeps it a row above the views caps
  // it at its size hint, which the height for the width alone would not raise.
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  MLabel* m_label;
};

}  // namespace main_widget_impl
