#pragma once
// A titled group of controls on an options page: a bold title line in the title colour, an
// optional icon before it and an optional switch after it, above the group's own content (a
// layout the owner sets on the group box). While the switch is off, every control of the group
// is disabled.
#include <QWidget>

#include "look/SvgIcon.h"

class MGroupBoxTitleWidget;

class MGroupBox : public QWidget {
  Q_OBJECT

 public:
  explicit MGroupBox(QWidget* parent = nullptr);
  explicit MGroupBox(const QString& title, QWidget* parent = nullptr);
  ~MGroupBox() override;

  QString title() const;
  void setTitle(const QString& title);
  void setIcon(const SvgIcon& icon);
  // Whether the switch is shown, as last set, also before the group box is shown.
  bool isCheckable() const;
  void setCheckable(bool checkable);
  bool isChecked() const;
  void setChecked(bool checked);

  MGroupBoxTitleWidget* titleWidget() const { return m_titleWidget; }

  QSize sizeHint() const override;

 public slots:
  void adjust();

 signals:
  void toggled(bool isChecked);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  MGroupBoxTitleWidget* m_titleWidget;
};
