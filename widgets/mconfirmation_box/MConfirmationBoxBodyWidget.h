#pragma once
// The question of a confirmation box and its optional pre-confirmation check box. It asks for a
// refresh whenever its answer can change: on a tick and when the check box is shown or hidden.
#include <QWidget>

class MCheckBox;
class QLabel;

class MConfirmationBoxBodyWidget : public QWidget {
  Q_OBJECT

 public:
  MConfirmationBoxBodyWidget(const QString& text, QWidget* parent = nullptr);
  ~MConfirmationBoxBodyWidget() override;

  void setPreConfirmationEnabled(bool enabled);
  // Ticked, or not shown at all.
  bool isPreconfirmed() const;

  QLabel* label() const { return m_label; }
  MCheckBox* preConfirmationCheckBox() const { return m_checkBox; }

  bool eventFilter(QObject* watched, QEvent* event) override;
  QSize sizeHint() const override;

 public slots:
  void applyPalette();

 signals:
  void refreshRequested();

 private:
  QLabel* m_label;
  MCheckBox* m_checkBox;
};
