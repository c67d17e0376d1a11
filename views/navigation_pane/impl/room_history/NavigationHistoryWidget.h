#pragma once
// Back and forward through the model's navigation history of shown rooms and discussions; each
// move shows the place it lands on.
#include <QWidget>

class MButton;
class ModelEvent;
class ViewContext;

namespace navigation_pane_impl {

class NavigationHistoryWidget : public QWidget {
 public:
  NavigationHistoryWidget(ViewContext* viewContext, QWidget* parent);

  MButton* backButton() const { return m_backButton; }
  MButton* forwardButton() const { return m_forwardButton; }

  void adjust();

 private:
  void onModelEvent(const ModelEvent& event);

  ViewContext* m_viewContext;
  MButton* m_backButton = nullptr;
  MButton* m_forwardButton = nullptr;
};

}  // namespace navigation_pane_impl
