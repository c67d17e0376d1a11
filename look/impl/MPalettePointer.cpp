#include "look/impl/MPalettePointer.h"

#include "look/MPalette.h"

namespace look_impl {

namespace {
const QString kPalettePointerName = QStringLiteral("MPalettePointer");
}  // namespace

MPalettePointer::MPalettePointer(MPalette* palette, QObject* parent) : QObject(parent), m_palette(palette) {
  setObjectName(kPalettePointerName);
}

MPalettePointer* MPalettePointer::findFirstInParentChain(const QObject* object) {
  for (const QObject* o = object; o; o = o->parent()) {
    if (auto* marker = o->findChild<MPalettePointer*>(kPalettePointerName, Qt::FindDirectChildrenOnly))
      return marker;
  }
  return nullptr;
}

}  // namespace look_impl

#include "look/impl/moc_MPalettePointer.cpp"
