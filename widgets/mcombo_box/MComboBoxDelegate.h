#pragma once
// Paints the items of an MComboBox's list in the colours of the combo box's palette, and their
// focus rectangle only when the combo box asks for it.
#include <QItemDelegate>
#include <QPointer>

class MComboBox;

class MComboBoxDelegate : public QItemDelegate {
 public:
  explicit MComboBoxDelegate(MComboBox* comboBox);
  ~MComboBoxDelegate() override;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  virtual void setupStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const;

 protected:
  void drawFocus(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect) const override;

 private:
  QPointer<MComboBox> m_comboBox;
};
