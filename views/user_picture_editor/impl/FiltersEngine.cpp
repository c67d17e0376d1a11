/*
 * Maps a filter id to the colour filter that does the work and runs it on the caller's image in
 * place, so a caller that still needs the unfiltered pixels has to pass a copy.
 */
#include "views/user_picture_editor/impl/FiltersEngine.h"

#include <QImage>

#include "views/graphic_filter_kit/ColorFilters.h"

namespace user_picture_editor_impl {

void FiltersEngine::applyFilter(QImage* image, const FilterId& filter) {
  switch (filter.value()) {
    case FilterId::NoFilter:
      return;
    case FilterId::CoolTint:
      graphic_filter_kit::AdditiveFilter(0xff001428).apply(image);
      return;
    case FilterId::WarmTint:
      graphic_filter_kit::AdditiveFilter(0xff280a00).apply(image);
      return;
    case FilterId::Sepia:
      graphic_filter_kit::SepiaFilter().apply(image);
      return;
    case FilterId::Grayscale:
      graphic_filter_kit::GrayscaleFilter().apply(image);
      return;
  }
}

}  // namespace user_picture_editor_impl
