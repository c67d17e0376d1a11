#pragma once
// A caption with a disclosure triangle that shows its target widget while checked and hides it
// otherwise. It starts unchecked; the target is not owned.
#include <QPointer>

#include "widgets/mcheck_box/MCheckBox.h"

class MAccordion : public MCheckBox {
 public:
  explicit MAccordion(QWidget* parent = nullptr);
  explicit MAccordion(const QString& caption, QWidget* parent = nullptr);
  ~MAccordion() override;

  QWidget* targetWidget() const { return m_target; }
  // Ignores null; the new target is shown or hidden at once.
  void setTargetWidget(QWidget* widget);
  void adjust();

 private:
  QPointer<QWidget> m_target;
};
