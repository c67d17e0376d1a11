/*
 * Maps an event type to the spelling of its enumerator and falls back to the bare number, with a
 * critical log line, for a value outside the enumeration.
 */
#include "views/user_picture_editor/impl/model/ModelEvent.h"

#include <QDebug>

namespace user_picture_editor_impl {

QString ModelEventType::name() const {
  switch (m_value) {
    case AdjustmentsChangedModelEvent:
      return QStringLiteral("AdjustmentsChangedModelEvent");
    case CurrentFilterChangedModelEvent:
      return QStringLiteral("CurrentFilterChangedModelEvent");
    case FilterChangedModelEvent:
      return QStringLiteral("FilterChangedModelEvent");
    case PictureChangedModelEvent:
      return QStringLiteral("PictureChangedModelEvent");
  }
  // Reached only when no case matched, as for an int cast to Value: 7 would give "7".
  qCritical() << "Unexpected m_value:" << int(m_value);
  return QString::number(int(m_value));
}

}  // namespace user_picture_editor_impl
