#pragma once
#include <QtGlobal>

class TextMessageSearch;
class ViewContext;

namespace search_view_kit_impl {

class SearchUtils {
 public:
  // Opens the room of the room's current hit scrolled to it; nothing without a current hit.
  static void showCurrentSearchResult(ViewContext* viewContext, qint64 roomId);
  // Null for a room the model keeps no runtime object for.
  static TextMessageSearch* searchOf(ViewContext* viewContext, qint64 roomId);
};

}  // namespace search_view_kit_impl
