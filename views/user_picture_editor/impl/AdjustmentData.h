#pragma once
// One adjustment as the controls see it: name, icon, range, unit and the value that mirrors the
// model's. A value set here travels to the model's setter.
#include <QObject>
#include <QString>

#include <utility>

#include "look/SvgIcon.h"

namespace user_picture_editor_impl {

class AdjustmentData : public QObject {
  Q_OBJECT

 public:
  enum AdjustmentType {
    Brightness = 0,
    Contrast = 1,
    Saturation = 2,
    Lightness = 3,
    Hue = 4,
    Zoom = 5,
    Rotate = 6,
  };

  AdjustmentData(AdjustmentType type, const QString& name, const SvgIcon& icon, int value, int defaultValue,
                 const std::pair<int, int>& range, const QString& suffix, QObject* parent);

  AdjustmentType type() const { return m_type; }
  const QString& name() const { return m_name; }
  const SvgIcon& icon() const { return m_icon; }
  int value() const { return m_value; }
  int defaultValue() const { return m_defaultValue; }
  const std::pair<int, int>& range() const { return m_range; }
  const QString& suffix() const { return m_suffix; }

  // Announces the value every time, also an unchanged one.
  void setValue(int value);

 signals:
  void adjustmentValueChanged(int value);

 private:
  AdjustmentType m_type;
  QString m_name;
  SvgIcon m_icon;
  int m_value;
  int m_defaultValue;
  std::pair<int, int> m_range;
  QString m_suffix;
};

}  // namespace user_picture_editor_impl
