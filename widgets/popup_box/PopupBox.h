#pragma once
// The base of every in-window pop-up (menus, confirmation boxes, small dialogs): a plain widget
// that popupIn() shows inside a new dimming OverlayWidget over a host window, wrapped in a scroll
// area, at the mouse cursor or centred. A click outside it or Escape ends the overlay and the box
// with it; a box that deletes itself (after the user's choice) takes its overlay along. A box is
// popped up once.
#include <QWidget>

class MScrollArea;

class PopupBox : public QWidget {
  Q_OBJECT

 public:
  explicit PopupBox(QWidget* parent = nullptr);
  ~PopupBox() override;

  bool isCenterAligned() const { return m_isCenterAligned; }
  // Takes effect at the next popupIn().
  void setCenterAligned(bool centerAligned);
  bool isResizeToContents() const { return m_isResizeToContents; }
  // The overlay follows the box's size hint while it is shown.
  void setResizeToContents(bool resizeToContents);
  // For subclasses after a change of their content.
  void resizeToContentsIfNeeded();

  // Over the box's own window, or over the active window for a box without a parent; with no
  // window at all, logs and deletes the box later.
  void popup();
  void popupIn(QWidget* host);

  // The scroll area around the box once it has been popped up; null before.
  MScrollArea* scrollArea() const { return m_scrollArea; }

 protected:
  bool event(QEvent* event) override;

 private:
  MScrollArea* m_scrollArea = nullptr;
  bool m_isCenterAligned = false;
  bool m_isResizeToContents = false;
};
