#pragma once
// A segmented control: a row of flat buttons on one rounded, filled background. An unchecked
// button shows the bar's background, a checked one its accent colour. The bar reports clicks by
// index and leaves checking to its owner (make the buttons checkable, exclusive or not).
#include <QList>
#include <QString>
#include <QWidget>

class MButton;

class MButtonBar : public QWidget {
  Q_OBJECT

 public:
  explicit MButtonBar(QWidget* parent = nullptr);
  ~MButtonBar() override;

  // The bar takes the button over, restyles it and lays the row out again.
  void addButton(MButton* button);
  MButton* addButton(const QString& text);
  // The bar's direct MButton children in child order; indices shift when one is deleted.
  QList<MButton*> buttons() const;

 signals:
  void buttonClicked(int buttonIndex);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private slots:
  void onButtonClicked();

 private:
  void relayout();
};
