/*
 * Turns a picture problem into a sentence for the user, held in ten languages. Both sentences are
 * tables built on the first call and kept, while text() is asked again on each call, so no chosen
 * wording is cached here. The size of the picture enters only the sentence about pictures that are
 * too large.
 */
#include "core/internationalization/Tr.h"
#include "views/file_viewer/FileViewer.h"

namespace {

// German, English, Spanish, French, Hungarian, Romanian, Russian, Turkish, Ukrainian, Chinese.
Tr pictureProblemTr(const char* de, const char* en, const char* es, const char* fr, const char* hu, const char* ro,
                    const char* ru, const char* tr, const char* uk, const char* zh) {
  // The ten parameters share one type, so two swapped texts would still compile: callers must keep
  // to the order named above. The literals are decoded as UTF-8 and must be compiled as such, or
  // the accented, Cyrillic and Chinese letters come out wrong.
  return Tr({{Tr::German, QString::fromUtf8(de)},    {Tr::English, QString::fromUtf8(en)},
             {Tr::Spanish, QString::fromUtf8(es)},   {Tr::French, QString::fromUtf8(fr)},
             {Tr::Hungarian, QString::fromUtf8(hu)}, {Tr::Romanian, QString::fromUtf8(ro)},
             {Tr::Russian, QString::fromUtf8(ru)},   {Tr::Turkish, QString::fromUtf8(tr)},
             {Tr::Ukrainian, QString::fromUtf8(uk)}, {Tr::Chinese, QString::fromUtf8(zh)}});
}

}  // namespace

QString FileViewer::pictureProblemText(ImageUtil::PictureProblem problem, const QSize& declaredSize) {
  // Both tables are built on the first call, whichever problem it asks about.
  static const Tr tooLarge = pictureProblemTr(
      "Dieses Bild kann nicht angezeigt werden: Es ist zu groß (%1 × %2 Pixel).",
      "This picture cannot be shown: it is too large (%1 × %2 pixels).",
      "No se puede mostrar esta imagen: es demasiado grande (%1 × %2 píxeles).",
      "Impossible d'afficher cette image : elle est trop grande (%1 × %2 pixels).",
      "Ez a kép nem jeleníthető meg: túl nagy (%1 × %2 képpont).",
      "Această imagine nu poate fi afișată: este prea mare (%1 × %2 pixeli).",
      "Невозможно показать это изображение: оно слишком большое (%1 × %2 пикселей).",
      "Bu resim gösterilemiyor: çok büyük (%1 × %2 piksel).",
      "Неможливо показати це зображення: воно завелике (%1 × %2 пікселів).",
      "无法显示此图片：图片过大（%1 × %2 像素）。");
  static const Tr unreadable = pictureProblemTr(
      "Dieses Bild kann nicht angezeigt werden: Die Datei ist beschädigt oder kein Bild.",
      "This picture cannot be shown: the file is damaged or not a picture.",
      "No se puede mostrar esta imagen: el archivo está dañado o no es una imagen.",
      "Impossible d'afficher cette image : le fichier est endommagé ou n'est pas une image.",
      "Ez a kép nem jeleníthető meg: a fájl sérült, vagy nem kép.",
      "Această imagine nu poate fi afișată: fișierul este deteriorat sau nu este o imagine.",
      "Невозможно показать это изображение: файл повреждён или не является изображением.",
      "Bu resim gösterilemiyor: dosya bozuk ya da bir resim değil.",
      "Неможливо показати це зображення: файл пошкоджений або не є зображенням.",
      "无法显示此图片：文件已损坏或不是图片。");
  switch (problem) {
    case ImageUtil::PictureProblem::None:
      // A null string, so isEmpty() on the result tells that there is nothing to report.
      return QString();
    case ImageUtil::PictureProblem::TooLarge:
      // Each arg() fills the lowest marker left. For 30000 × 20000 the first call puts 30000 at %1
      // and the second puts 20000 at %2, so width must come before height, though a translation
      // may place the markers in any order.
      return tooLarge.text().arg(declaredSize.width()).arg(declaredSize.height());
    case ImageUtil::PictureProblem::Unreadable:
      return unreadable.text();
  }
  // Reached for a value outside the enumerators above. The switch has no default, so a compiler
  // can warn when a new enumerator lacks its case.
  return QString();
}
