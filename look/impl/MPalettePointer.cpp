#include "look/impl/MPalettePointer.h"

#include "look/MPalette.h"

#include <algorithm>
#include <vector>

namespace look_impl {

namespace {

const QString kPalettePointerName = QStringLiteral("MPalettePointer");

// Every widget asks for its palette, often several times while it is made and painted, and its
// ancestors have many children (a history's viewport one per message): asking the few markers
// alive whose parent each ancestor is costs less than searching each ancestor's children.
std::vector<MPalettePointer*>& liveMarkers() {
  static std::vector<MPalettePointer*> markers;
  return markers;
}

}  // namespace

MPalettePointer::MPalettePointer(MPalette* palette, QObject* parent) : QObject(parent), m_palette(palette) {
  setObjectName(kPalettePointerName);
  liveMarkers().push_back(this);
}

MPalettePointer::~MPalettePointer() {
  std::vector<MPalettePointer*>& markers = liveMarkers();
  markers.erase(std::remove(markers.begin(), markers.end(), this), markers.end());
}

MPalettePointer* MPalettePointer::findFirstInParentChain(const QObject* object) {
  const std::vector<MPalettePointer*>& markers = liveMarkers();
  if (markers.empty()) return nullptr;
  for (const QObject* o = object; o; o = o->parent()) {
    MPalettePointer* found = nullptr;
    int count = 0;
    for (MPalettePointer* marker : markers) {
      if (marker->parent() == o) {
        found = marker;
        ++count;
      }
    }
    // Of several on one object, the first among its children applies.
    if (count > 1) return o->findChild<MPalettePointer*>(kPalettePointerName, Qt::FindDirectChildrenOnly);
    if (found) return found;
  }
  return nullptr;
}

}  // namespace look_impl

#include "look/impl/moc_MPalettePointer.cpp"
