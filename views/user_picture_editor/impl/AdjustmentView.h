#pragma once
// The controls of one adjustment. Both forms are disabled while no picture is loaded and copy
// the model's changes into their data.
#include <QWidget>

#include "views/user_picture_editor/impl/model/ModelEvent.h"

class QLabel;
class QLineEdit;
class QSlider;

namespace user_picture_editor_impl {

class AdjustmentData;
class Model;

class AdjustmentView : public QWidget {
  Q_OBJECT

 public:
  AdjustmentView(Model* model, AdjustmentData* data, QWidget* parent = nullptr);

  AdjustmentData* data() const { return m_data; }

 protected:
  void onModelEvent(const ModelEvent& event);

  Model* m_model;
  AdjustmentData* m_data;

 private:
  void updateEnabled();
};

// A full row: icon, slider, number field with a clear button, unit.
class AdjustmentDefaultView : public AdjustmentView {
  Q_OBJECT

 public:
  AdjustmentDefaultView(Model* model, AdjustmentData* data, QWidget* parent = nullptr);

  QLabel* iconLabel() const { return m_iconLabel; }
  QSlider* slider() const { return m_slider; }
  QLineEdit* valueField() const { return m_valueField; }
  QLabel* suffixLabel() const { return m_suffixLabel; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void updateIconView();
  void onSliderValueChanged(int value);
  void onTextValueChanged(const QString& text);
  void updateClearButton();

  QLabel* m_iconLabel;
  QSlider* m_slider;
  QLineEdit* m_valueField;
  QLabel* m_suffixLabel;
};

// The column of full rows of the wide layout.
class AdjustmentsDefaultView : public QWidget {
  Q_OBJECT

 public:
  AdjustmentsDefaultView(Model* model, const QList<AdjustmentData*>& data, QWidget* parent = nullptr);
};

}  // namespace user_picture_editor_impl
