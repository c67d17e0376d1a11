// emoticon-svg-maker OUTPUT-FOLDER SIDE [FONT-FILE]: draws every emoticon of the built-in table
// with the colour emoji font into a SIDE × SIDE picture and writes it as an SVG that wraps the PNG
// (an <image> with a data URL) at the emoticon's path below OUTPUT-FOLDER, together with the
// resource collection "svg_emoticons_impl.qrc" that lists them. A picture whose bytes are unchanged
// is not written again; the collection always is, as the mark of the run.
#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

#include "look/Typography.h"
#include "views/emoticons/impl/EmoticonDraft.h"

namespace {

QByteArray svgWrapping(const QImage& picture) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  const QByteArray side = QByteArray::number(picture.width());
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"" + side +
         "\" height=\"" + side + "\" viewBox=\"0 0 " + side + " " + side + "\"><image width=\"" + side +
         "\" height=\"" + side + "\" xlink:href=\"data:image/png;base64," + png.toBase64() + "\"/></svg>\n";
}

// False when the file could not be written.
bool writeIfChanged(const QString& path, const QByteArray& bytes) {
  QFile existing(path);
  if (existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes) return true;
  existing.close();
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
  }
  return file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
  // The pictures come from the font alone: no display, no scaling of the build machine.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_SCALE_FACTOR");
  QGuiApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  const int side = arguments.size() >= 3 ? arguments.at(2).toInt() : 0;
  if (arguments.size() < 3 || arguments.size() > 4 || side < 2) {
    std::fprintf(stderr, "Usage: emoticon-svg-maker OUTPUT-FOLDER SIDE [FONT-FILE]\n");
    return 2;
  }
  if (arguments.size() == 4 && QFontDatabase::addApplicationFont(arguments.at(3)) == -1) {
    std::fprintf(stderr, "Cannot load the font %s\n", qPrintable(arguments.at(3)));
    return 1;
  }
  if (!QFontDatabase::families().contains(Typography::emojiFontFamily())) {
    std::fprintf(stderr, "The font \"%s\" is missing: install fonts-noto-color-emoji (scripts/install-deps.sh).\n",
                 qPrintable(Typography::emojiFontFamily()));
    return 1;
  }

  QElapsedTimer timer;
  timer.start();
  const QDir output(arguments.at(1));
  const QFontMetrics metrics(Typography::createEmojiFont());
  QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/svg_emoticons_impl\">\n";
  int missingGlyphs = 0;
  for (int i = 0; i < emoticons_impl::kEmoticonDraftsCount; ++i) {
    const emoticons_impl::EmoticonDraft& draft = emoticons_impl::kEmoticonDrafts[i];
    const char32_t codePoint = draft.m_codePoints[0];
    if (!metrics.inFontUcs4(codePoint)) {
      std::fprintf(stderr, "No glyph for U+%04X %s\n", unsigned(codePoint), draft.m_name);
      ++missingGlyphs;
    }
    const QString text = QString::fromUcs4(draft.m_codePoints);
    const QString path = QString::fromUtf8(draft.m_svgPath);
    if (!writeIfChanged(output.filePath(path), svgWrapping(Typography::emojiFromEmojiFont(text, side)))) return 1;
    qrc += "  <file>" + path.toUtf8() + "</file>\n";
  }
  qrc += "</qresource>\n</RCC>\n";
  QFile qrcFile(output.filePath(QStringLiteral("svg_emoticons_impl.qrc")));
  if (!qrcFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || qrcFile.write(qrc) != qrc.size()) {
    std::fprintf(stderr, "Cannot write %s\n", qPrintable(qrcFile.fileName()));
    return 1;
  }
  std::printf("%d emoticon pictures of %d pixels made in %lld ms%s\n", emoticons_impl::kEmoticonDraftsCount, side,
              static_cast<long long>(timer.elapsed()),
              missingGlyphs ? qPrintable(QStringLiteral(", %1 without a glyph").arg(missingGlyphs)) : "");
  return 0;
}
