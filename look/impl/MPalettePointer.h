#pragma once
// The hidden child by which an object subtree carries a palette of its own.
#include <QObject>
#include <QPointer>

class MPalette;

namespace look_impl {

class MPalettePointer : public QObject {
  Q_OBJECT

 public:
  MPalettePointer(MPalette* palette, QObject* parent);
  ~MPalettePointer() override;

  // Null once the palette is gone.
  MPalette* palette() const { return m_palette; }

  // The first marker among the direct children of the object, then of each ancestor in turn.
  static MPalettePointer* findFirstInParentChain(const QObject* object);

 private:
  QPointer<MPalette> m_palette;
};

}  // namespace look_impl
