#pragma once
// The pop-up of the language chooser: one check box per available language, in name order,
// filled column by column in three, two or one columns, whichever the width allows. Every toggle
// is reported at once; the list has no confirm step.
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

class LayoutFitter;
class MCheckBox;

namespace spell_checker_impl {

class LanguagesListWidget : public QWidget {
  Q_OBJECT

 public:
  LanguagesListWidget(const QMap<QString, bool>& languages, QWidget* parent);
  ~LanguagesListWidget() override;

  // The caption of every check box and whether it is checked.
  QMap<QString, bool> languages() const;
  // Direct children only, in creation order.
  QList<MCheckBox*> checkBoxes() const;
  // The columns of the layout now.
  int columnCount() const { return m_columnCount; }

  // That of the three-column layout.
  QSize sizeHint() const override;

 signals:
  void changed();

 private:
  void relayout(int columns);

  LayoutFitter* m_layoutFitter = nullptr;
  int m_columnCount = 0;
};

}  // namespace spell_checker_impl
