#pragma once
// The action class of the client: a QAction whose icon is an SVG drawing, tinted from the palette
// that governs the action and rebuilt whenever that palette changes. A destructive flag lets
// menus show and order the action apart, and clicked() lets a receiver take over a click on a
// presenting widget before the action is triggered.
#include <QAction>
#include <QImage>

#include "look/SvgIcon.h"

class MAction : public QAction {
  Q_OBJECT

 public:
  MAction(const SvgIcon& icon, const QString& text, QObject* parent);
  MAction(const SvgIcon& icon, QObject* parent);
  MAction(const QString& text, QObject* parent);
  Q_INVOKABLE explicit MAction(QObject* parent = nullptr);
  ~MAction() override;

  // Nothing happens for an icon with the same bytes.
  void setSvgIcon(const SvgIcon& icon);
  bool isDestructive() const { return m_isDestructive; }
  void setDestructive(bool destructive);

  // False for null and for actions that are not MActions.
  static bool isDestructive(const QAction* action);
  // A shared null icon for null and for actions that are not MActions.
  static const SvgIcon& svgIcon(const QAction* action);
  // The icon of any action at `size` logical pixels and that ratio: an MAction's drawing in its
  // own colours, otherwise the plain QIcon. Null when the action has no icon.
  static QImage createIconImage(const QAction* action, const QSize& size, double devicePixelRatio);

 signals:
  // Emitted by a presenting widget before it triggers the action; the flag arrives false, and a
  // receiver that sets it keeps the action from being triggered by this click.
  void clicked(bool* cancelTrigger);

 private:
  void refreshIcon();

  SvgIcon m_svgIcon;
  bool m_isDestructive = false;
};
