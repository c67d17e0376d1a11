#pragma once
// A page stack whose page is chosen by buttons, as large as its current page.
#include <QMap>
#include <QStackedWidget>

class MButton;

namespace user_picture_editor_impl {

class StackedView : public QStackedWidget {
  Q_OBJECT

 public:
  explicit StackedView(QWidget* parent = nullptr);

  // Adds the page; a click on the button shows it. A button added again shows its latest page.
  void addWidget(MButton* button, QWidget* page);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private slots:
  void onButtonClicked();

 private:
  QMap<MButton*, QWidget*> m_pages;
};

}  // namespace user_picture_editor_impl
