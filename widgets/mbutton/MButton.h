#pragma once
// The push button of the kit. Qt's style never draws it: it paints a rounded frame and an SVG
// icon with a one-line text (side by side or text under icon) in the colours, font and sizes its
// MButtonStyleBase gives for the current state. Icon and text are rendered into one content image
// per visual state and cached. A button bound to an action mirrors it and triggers it on a click,
// unless a receiver of MAction::clicked cancels.
#include <QPointer>
#include <QPushButton>

#include "look/SvgIcon.h"
#include "widgets/mbutton/MButtonContentImageCache.h"

class MButtonStyleBase;
class QAction;

class MButton : public QPushButton {
  Q_OBJECT

 public:
  explicit MButton(QWidget* parent = nullptr);
  explicit MButton(const QString& text, QWidget* parent = nullptr);
  explicit MButton(const SvgIcon& icon, QWidget* parent = nullptr);
  MButton(const SvgIcon& icon, const QString& text, QWidget* parent = nullptr);
  explicit MButton(QAction* action, QWidget* parent = nullptr);
  ~MButton() override;

  void setIcon(const SvgIcon& icon);
  void setText(const QString& text);
  bool isTextVisible() const { return m_isTextVisible; }
  void setTextVisible(bool visible);
  bool isClickOnPress() const { return m_clickOnPress; }
  // Click on mouse press instead of release.
  void setClickOnPress(bool clickOnPress);
  const MButtonStyleBase* style() const { return m_style; }
  // Not null; the button does not own it and it must outlive the button's use of it.
  void setStyle(const MButtonStyleBase* style);
  // Renders, measures and paints again.
  void forceUpdate();
  // The button's own icon, or else the bound action's SVG icon.
  bool hasIcon() const;
  SvgIcon fetchSvgIcon() const;
  void setFocusLater();

  // Mirrors the action (enabled, visible, checkable, checked, tool tip and, when asked for, the
  // text) and triggers it on clicks. An action whose parent is this button dies with the binding.
  void setAction(QAction* action, bool matchButtonTextToActionText = false);
  void removeAction();
  QAction* action() const { return m_action; }
  void setMatchButtonTextToActionText(bool match);

  QSize necessaryAndSufficientSize() const;
  int iconTextSpacing() const;
  QRectF contentRect() const;
  QImage createIconImage() const;
  QImage createContentImage() const;
  // From the cache, rendered on a miss.
  QImage contentImage() const;
  const MButtonContentImageCache& contentImageCache() const { return m_contentImageCache; }

  bool eventFilter(QObject* watched, QEvent* event) override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool hitButton(const QPoint& pos) const override;

 private slots:
  void matchToAction();
  void onActionDestroyed();
  void onClicked();

 private:
  QMargins paddingInLogical() const;
  QMargins roundedBorderInLogical() const;
  void onPaletteChanged();
  void invalidate();

  SvgIcon m_icon;
  bool m_isTextVisible = true;
  bool m_clickOnPress = false;
  QPointer<QAction> m_action;
  bool m_matchButtonTextToActionText = false;
  const MButtonStyleBase* m_style = nullptr;
  mutable MButtonContentImageCache m_contentImageCache;
};
