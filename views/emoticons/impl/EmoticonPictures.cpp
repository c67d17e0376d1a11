#include "views/emoticons/impl/EmoticonPictures.h"

#include <QtEndian>

// The bundle is the resource compiler's binary form, taken in whole by the assembler: compiling
// its 3.5 MB as a C array would cost the build seconds, including it costs nothing. Its header
// gives the three tables that a compiled-in bundle registers.
__asm__(".pushsection .rodata\n"
        ".balign 16\n"
        ".globl quelda_svg_emoticons_impl_rcc\n"
        ".hidden quelda_svg_emoticons_impl_rcc\n"
        "quelda_svg_emoticons_impl_rcc:\n"
        ".incbin \"" QUELDA_SVG_EMOTICONS_RCC "\"\n"
        ".popsection\n");

extern "C" const unsigned char quelda_svg_emoticons_impl_rcc[];

QT_BEGIN_NAMESPACE
bool qRegisterResourceData(int, const unsigned char*, const unsigned char*, const unsigned char*);
bool qUnregisterResourceData(int, const unsigned char*, const unsigned char*, const unsigned char*);
QT_END_NAMESPACE

namespace {

struct RccTables {
  int version = 0;
  const unsigned char* tree = nullptr;
  const unsigned char* names = nullptr;
  const unsigned char* data = nullptr;
};

RccTables emoticonPicturesTables() {
  const unsigned char* bundle = quelda_svg_emoticons_impl_rcc;
  RccTables tables;
  if (qstrncmp(reinterpret_cast<const char*>(bundle), "qres", 4) != 0) return tables;
  tables.version = qFromBigEndian<qint32>(bundle + 4);
  tables.tree = bundle + qFromBigEndian<qint32>(bundle + 8);
  tables.data = bundle + qFromBigEndian<qint32>(bundle + 12);
  tables.names = bundle + qFromBigEndian<qint32>(bundle + 16);
  return tables;
}

// Registers the bundle when the program loads and unregisters it when it ends, as a compiled-in
// bundle does.
struct EmoticonPicturesRegistration {
  EmoticonPicturesRegistration() { emoticons_impl::registerEmoticonPictures(); }
  ~EmoticonPicturesRegistration() { emoticons_impl::unregisterEmoticonPictures(); }
} emoticonPicturesRegistration;

}  // namespace

namespace emoticons_impl {

bool registerEmoticonPictures() {
  const RccTables tables = emoticonPicturesTables();
  return tables.version > 0 && qRegisterResourceData(tables.version, tables.tree, tables.names, tables.data);
}

void unregisterEmoticonPictures() {
  const RccTables tables = emoticonPicturesTables();
  if (tables.version > 0) qUnregisterResourceData(tables.version, tables.tree, tables.names, tables.data);
}

}  // namespace emoticons_impl
