#pragma once
// A combo box whose pop-up list has the kit's scroll bars and paints its items in the palette's
// colours, with the focus rectangle of the current item optional.
#include <QComboBox>

class MComboBox : public QComboBox {
 public:
  explicit MComboBox(QWidget* parent = nullptr);
  ~MComboBox() override;

  bool drawItemFocusRect() const { return m_drawItemFocusRect; }
  void setDrawItemFocusRect(bool draw);

 private:
  bool m_drawItemFocusRect = true;
};
