#pragma once
// Binds check controls together wherever they sit in the widget tree and, by default, makes them
// exclusive: at most one is checked, and a click cannot uncheck the checked one. Members leave
// their state decisions to the group. The group does not own its members.
#include <QList>
#include <QObject>

class MCheckBox;

class MCheckBoxesGroup : public QObject {
  Q_OBJECT

 public:
  explicit MCheckBoxesGroup(QObject* parent = nullptr);
  explicit MCheckBoxesGroup(const QList<MCheckBox*>& checkBoxes, QObject* parent = nullptr);
  ~MCheckBoxesGroup() override;

  // A box of another group leaves that one; a checked newcomer of an exclusive group wins.
  void addCheckBox(MCheckBox* checkBox);
  void removeCheckBox(MCheckBox* checkBox);
  const QList<MCheckBox*>& checkBoxes() const { return m_checkBoxes; }
  // The first checked member, or null.
  MCheckBox* checkedCheckBox() const;
  bool isExclusive() const { return m_isExclusive; }
  // Only stores the flag: members already checked stay checked.
  void setExclusive(bool exclusive);

  void setChecked(MCheckBox* checkBox, bool isChecked, bool isAnimationEnabled);
  void handleCheckBoxClicked(MCheckBox* checkBox);

 signals:
  void checkBoxClicked(MCheckBox* checkBox);
  void checkBoxToggled(MCheckBox* checkBox, bool isChecked);

 private:
  void onCheckBoxToggled(bool isChecked);
  void onCheckBoxDestroyed(QObject* object);

  QList<MCheckBox*> m_checkBoxes;
  bool m_isExclusive = true;
};
