#pragma once
// The vertical layout of the client's small forms (renaming, creating a room, changing a name or
// a password, wizard pages): margins of 18 dip, spacing of 14 dip, a minimum width of 240 dip
// that holds whatever the content would need, an optional preferred width, and a row of buttons
// at the bottom.
#include <QList>
#include <QVBoxLayout>

class FormLayout : public QVBoxLayout {
 public:
  // The parent widget is required: its DpiInfo sizes the margins, spacing and minimum width.
  explicit FormLayout(QWidget* parent);
  ~FormLayout() override;

  int minimumWidth() const { return m_minimumWidth; }
  // The width sizeHint() reports; -1 for the box layout's own. Does not invalidate.
  int widthHint() const { return m_widthHint; }
  void setWidthHint(int width);

  // A row of the widgets in order, 12 dip below the content. No stretch is added: the buttons
  // share the row by their size policies.
  void addButtonBar(const QList<QWidget*>& widgets);
  // The non-null widgets, if there is one.
  void addButtonBar(QWidget* first, QWidget* second = nullptr, QWidget* third = nullptr, QWidget* fourth = nullptr,
                    QWidget* fifth = nullptr);

  QSize minimumSize() const override;
  QSize sizeHint() const override;

 private:
  int m_minimumWidth;
  int m_widthHint = -1;
};
