#include "core/safe_picture/SafePicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "core/safe_picture/impl/DrawableSvg.h"
#include "core/safe_picture/impl/PictureContent.h"
#include "core/safe_picture/impl/SvgRewrite.h"
#include "core/safe_picture/impl/SvgText.h"

using namespace safe_picture_impl;

struct SafePicture::Data {
  QByteArray format;
  QByteArray bytes;  // the picture in memory (empty for one that stays in its file)
  QString path;      // the file of one that stays in it
  std::unique_ptr<QIODevice> device;
  std::unique_ptr<DrawableSvg> svg;
};

namespace {

std::unique_ptr<QIODevice> bufferOf(const QByteArray& bytes) {
  auto buffer = std::make_unique<QBuffer>();
  buffer->setData(bytes);
  buffer->open(QIODevice::ReadOnly);
  return buffer;
}

}  // namespace

SafePicture::SafePicture() : d(std::make_unique<Data>()) {}

SafePicture::SafePicture(std::unique_ptr<Data> data) : d(std::move(data)) {}

SafePicture::SafePicture(SafePicture&& other) noexcept = default;
SafePicture& SafePicture::operator=(SafePicture&& other) noexcept = default;
SafePicture::~SafePicture() = default;

QByteArray SafePicture::svgWithoutOutsideReferences(const QByteArray& svg) {
  const std::optional<SvgText> text = svgTextOf(svg, false);
  return text ? rewrittenSvg(*text).text : QByteArray();
}

namespace {

// A rewritten SVG from what holds one (gzip'd or plain text), with Qt's renderer of it.
std::unique_ptr<DrawableSvg> drawableSvg(const Content& content, const QByteArray& bytes) {
  const std::optional<SvgText> text = svgTextOf(bytes, content.kind == ContentKind::Gzip);
  return text ? DrawableSvg::of(rewrittenSvg(*text)) : nullptr;
}

}  // namespace

SafePicture SafePicture::fromData(const QByteArray& bytes, const QByteArray& formatHint) {
  const Content content = contentOf(bytes, formatHint);
  auto data = std::make_unique<Data>();
  if (content.kind == ContentKind::OtherImage) {
    data->format = content.format;
    data->bytes = bytes;
  } else if (content.kind != ContentKind::Unknown) {
    data->svg = drawableSvg(content, bytes);
    if (!data->svg) return SafePicture();
    data->bytes = data->svg->text();
    data->format = "svg";
  } else {
    return SafePicture();
  }
  data->device = bufferOf(data->bytes);
  return SafePicture(std::move(data));
}

SafePicture SafePicture::fromFile(const QString& path, const QByteArray& formatHint) {
  auto file = std::make_unique<QFile>(path);
  if (!file->open(QIODevice::ReadOnly)) return SafePicture();
  // As Qt's reader of a file, the name's suffix counts for a content no decoder recognises.
  const QByteArray hint = formatHint.isEmpty() ? QFileInfo(path).suffix().toLatin1() : formatHint;
  const Content content = contentOf(file->peek(kHeadBytes), hint);
  if (content.kind == ContentKind::Unknown) return SafePicture();
  if (content.kind != ContentKind::OtherImage) {
    if (file->size() > MaxSvgBytes) return SafePicture();
    return fromData(file->readAll());
  }
  auto data = std::make_unique<Data>();
  data->format = content.format;
  data->path = path;
  data->device = std::move(file);
  return SafePicture(std::move(data));
}

// A picture moved from has no data: it is refused.
bool SafePicture::isNull() const { return !d || d->format.isEmpty(); }

bool SafePicture::isSvg() const { return d && d->svg; }

QByteArray SafePicture::format() const { return d ? d->format : QByteArray(); }

QByteArray SafePicture::data() const {
  if (!d) return QByteArray();
  if (d->path.isEmpty()) return d->bytes;
  QFile file(d->path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QIODevice* SafePicture::device() const { return d ? d->device.get() : nullptr; }

std::unique_ptr<QIODevice> SafePicture::memoryDevice() const { return isNull() ? nullptr : bufferOf(data()); }

void SafePicture::setUpReader(QImageReader* reader) const {
  QIODevice* source = device();
  if (source) source->seek(0);
  reader->setDevice(source);
  reader->setFormat(format());
  // Without these the reader would look at the content again, for a decoder of another format.
  reader->setAutoDetectImageFormat(false);
  reader->setDecideFormatFromContent(false);
}

double SafePicture::largestSvgScale() const { return d && d->svg ? d->svg->largestScale() : 0; }

bool SafePicture::isValidSvg() const { return d && d->svg && d->svg->isValid(); }

QSize SafePicture::svgDefaultSize() const { return d && d->svg ? d->svg->defaultSize() : QSize(); }

void SafePicture::drawSvg(QPainter* painter, const QRectF& bounds) const {
  if (d && d->svg) d->svg->render(painter, bounds);
}

QImage SafePicture::read(Orientation orientation) const {
  if (isNull()) return QImage();
  // With the renderer that told its cost: Qt's reader would read the text again.
  if (d->svg) return d->svg->image();
  QImageReader reader;
  setUpReader(&reader);
  reader.setAutoTransform(orientation == Orientation::Applied);
  return reader.read();
}
