#pragma once
// One rounded, filled panel inside a pop-up: the window background (level 3 of a dark palette),
// corners cut round and bordered by its graphics effect.
#include <QWidget>

class PopupBoxSection : public QWidget {
  Q_OBJECT

 public:
  explicit PopupBoxSection(QWidget* parent = nullptr);
  ~PopupBoxSection() override;

  // The fill of the panel in the palette that applies to it now.
  QColor backgroundColor() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
