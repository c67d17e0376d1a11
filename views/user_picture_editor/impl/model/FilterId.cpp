#include "views/user_picture_editor/impl/model/FilterId.h"

namespace user_picture_editor_impl {

QList<FilterId> FilterId::all() {
  return {FilterId::NoFilter, FilterId::CoolTint, FilterId::WarmTint, FilterId::Sepia, FilterId::Grayscale};
}

}  // namespace user_picture_editor_impl
