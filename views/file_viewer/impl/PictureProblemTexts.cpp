#include "core/internationalization/Tr.h"
#include "views/file_viewer/FileViewer.h"

QString FileViewer::pictureProblemText(ImageUtil::PictureProblem problem, const QSize& declaredSize) {
  static const Tr tooLarge({.de = "Dieses Bild kann nicht angezeigt werden: Es ist zu groß (%1 × %2 Pixel).",
                            .en = "This picture cannot be shown: it is too large (%1 × %2 pixels).",
                            .es = "No se puede mostrar esta imagen: es demasiado grande (%1 × %2 píxeles).",
                            .fr = "Impossible d'afficher cette image : elle est trop grande (%1 × %2 pixels).",
                            .hu = "Ez a kép nem jeleníthető meg: túl nagy (%1 × %2 képpont).",
                            .ro = "Această imagine nu poate fi afișată: este prea mare (%1 × %2 pixeli).",
                            .ru = "Невозможно показать это изображение: оно слишком большое (%1 × %2 пикселей).",
                            .tr = "Bu resim gösterilemiyor: çok büyük (%1 × %2 piksel).",
                            .uk = "Неможливо показати це зображення: воно завелике (%1 × %2 пікселів).",
                            .zh = "无法显示此图片：图片过大（%1 × %2 像素）。"});
  static const Tr unreadable({.de = "Dieses Bild kann nicht angezeigt werden: Die Datei ist beschädigt oder kein Bild.",
                              .en = "This picture cannot be shown: the file is damaged or not a picture.",
                              .es = "No se puede mostrar esta imagen: el archivo está dañado o no es una imagen.",
                              .fr = "Impossible d'afficher cette image : le fichier est endommagé ou n'est pas une image.",
                              .hu = "Ez a kép nem jeleníthető meg: a fájl sérült, vagy nem kép.",
                              .ro = "Această imagine nu poate fi afișată: fișierul este deteriorat sau nu este o imagine.",
                              .ru = "Невозможно показать это изображение: файл повреждён или не является изображением.",
                              .tr = "Bu resim gösterilemiyor: dosya bozuk ya da bir resim değil.",
                              .uk = "Неможливо показати це зображення: файл пошкоджений або не є зображенням.",
                              .zh = "无法显示此图片：文件已损坏或不是图片。"});
  switch (problem) {
    case ImageUtil::PictureProblem::None:
      return QString();
    case ImageUtil::PictureProblem::TooLarge:
      return tooLarge.text().arg(declaredSize.width()).arg(declaredSize.height());
    case ImageUtil::PictureProblem::Unreadable:
      return unreadable.text();
  }
  return QString();
}
