#pragma once
#include <QList>
#include <QWidget>

class ActionWidget;
class MLabel;
class QAction;
class QLabel;

namespace mmenu_impl {

// A centred, elided title in the second text level.
class MMenuTitleWidget : public QWidget {
 public:
  MMenuTitleWidget(const QString& text, QWidget* parent);

  MLabel* label() const { return m_label; }

 private:
  MLabel* m_label;
};

// A read-only, word-wrapped text.
class MMenuTextWidget : public QWidget {
  Q_OBJECT

 public:
  MMenuTextWidget(const QString& text, QWidget* parent);

  QLabel* label() const { return m_label; }
  QSize sizeHint() const override;

 private:
  void adjust();

  QLabel* m_label;
};

// Several actions side by side in one row, destructive ones last, with a hairline after each.
class MMenuActionBar : public QWidget {
  Q_OBJECT

 public:
  MMenuActionBar(const QList<QAction*>& actions, QWidget* parent);

  // Not destructive first, then destructive, each group in the given order.
  static QList<QAction*> sortedByDestructiveness(const QList<QAction*>& actions);
  QList<ActionWidget*> actionWidgets() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace mmenu_impl
