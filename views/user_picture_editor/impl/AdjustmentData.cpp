#include "views/user_picture_editor/impl/AdjustmentData.h"

namespace user_picture_editor_impl {

AdjustmentData::AdjustmentData(AdjustmentType type, const QString& name, const SvgIcon& icon, int value,
                               int defaultValue, const std::pair<int, int>& range, const QString& suffix,
                               QObject* parent)
    : QObject(parent),
      m_type(type),
      m_name(name),
      m_icon(icon),
      m_value(value),
      m_defaultValue(defaultValue),
      m_range(range),
      m_suffix(suffix) {}

void AdjustmentData::setValue(int value) {
  m_value = value;
  emit adjustmentValueChanged(value);
}

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/moc_AdjustmentData.cpp"
