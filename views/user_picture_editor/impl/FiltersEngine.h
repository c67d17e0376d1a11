#pragma once
#include "views/user_picture_editor/impl/model/FilterId.h"

class QImage;

namespace user_picture_editor_impl {

class FiltersEngine {
 public:
  FiltersEngine() = delete;
  // In place; NoFilter changes nothing.
  static void applyFilter(QImage* image, const FilterId& filter);
};

}  // namespace user_picture_editor_impl
