#pragma once
// A red banner with an error text, visible exactly while it has a text that is not blank. The
// text is always shown literally, never as markup; its colour is chosen for the palette's scheme
// when it is set.
#include <QWidget>

class QLabel;

class ErrorBanner : public QWidget {
 public:
  explicit ErrorBanner(QWidget* parent = nullptr);
  ~ErrorBanner() override;

  QLabel* label() const { return m_label; }
  // A blank text hides the banner.
  void setText(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* m_label;
};
