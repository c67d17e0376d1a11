#pragma once
// The header of a column of switches in the permission tables: a centred, wrapped name at the top
// with an optional information button on its left, and an optional small subscript at the bottom,
// on the table's header background. The texts are rich text.
#include <QWidget>

class InfoButton;
class QLabel;

namespace permissions_dialog_impl {

class PermissionTableColumnHeader : public QWidget {
 public:
  explicit PermissionTableColumnHeader(QWidget* parent);

  // Each part shows exactly while its text is not empty.
  void setHeaderName(const QString& text);
  void setHeaderSubscript(const QString& text);
  void setDescription(const QString& text);

  QLabel* headerNameLabel() const { return m_headerNameLabel; }
  QLabel* subscriptLabel() const { return m_subscriptLabel; }
  InfoButton* descriptionButton() const { return m_descriptionButton; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* m_headerNameLabel;
  QLabel* m_subscriptLabel;
  InfoButton* m_descriptionButton;
};

}  // namespace permissions_dialog_impl
