#pragma once
// Two tab-like buttons, "Adjust" and "Filter", that choose in the narrow layout whether the
// adjustments or the filters are shown.
#include <QWidget>

#include "views/user_picture_editor/impl/model/ModelEvent.h"

class MButton;

namespace user_picture_editor_impl {

class Model;

class CurrentViewToolbar : public QWidget {
  Q_OBJECT

 public:
  CurrentViewToolbar(Model* model, QWidget* parent = nullptr);

  // 0: adjustments, 1: filters.
  int currentView() const;
  MButton* adjustButton() const { return m_adjustButton; }
  MButton* filterButton() const { return m_filterButton; }

 signals:
  void currentViewChanged();

 public slots:
  void onModelEvent(const user_picture_editor_impl::ModelEvent& event);
  void onPaletteChanged();

 private:
  void updateEnabled();

  Model* m_model;
  MButton* m_adjustButton;
  MButton* m_filterButton;
};

}  // namespace user_picture_editor_impl
