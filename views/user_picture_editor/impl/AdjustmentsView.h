#pragma once
// The seven adjustments, shown as a column of full rows or as the compact strip; the values
// live in the data objects and survive a switch between the two.
#include <QList>
#include <QWidget>

namespace user_picture_editor_impl {

class AdjustmentData;
class Model;

class AdjustmentsView : public QWidget {
  Q_OBJECT

 public:
  AdjustmentsView(Model* model, QWidget* parent = nullptr);

  bool isMinifiedView() const { return m_minified; }
  void setMinifiedView(bool minified);
  const QList<AdjustmentData*>& adjustments() const { return m_adjustments; }
  QWidget* currentView() const { return m_view; }

 private:
  void createControls();
  void relayout();

  Model* m_model;
  bool m_minified = false;
  QList<AdjustmentData*> m_adjustments;
  QWidget* m_view = nullptr;
};

}  // namespace user_picture_editor_impl
