#pragma once
#include <QTextBrowser>

namespace mmessage_box_impl {

// A frameless text browser without scroll bars that asks for the height of its wrapped text, so
// that the box's layout follows the text when the box is resized.
class MessageTextBrowser : public QTextBrowser {
 public:
  explicit MessageTextBrowser(QWidget* parent = nullptr);
  ~MessageTextBrowser() override;

  // (0, 0) for an empty message.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void wrapToWidth();
};

}  // namespace mmessage_box_impl
