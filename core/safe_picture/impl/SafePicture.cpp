#include "core/safe_picture/SafePicture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "core/safe_picture/impl/PictureContent.h"
#include "core/safe_picture/impl/SvgRewriting.h"

using namespace safe_picture_impl;

struct SafePicture::Data {
  QByteArray format;
  bool isSvg = false;
  QByteArray bytes;  // the picture in memory (empty for one that stays in its file)
  QString path;      // the file of one that stays in it
  std::unique_ptr<QIODevice> device;
};

namespace {

std::unique_ptr<QIODevice> bufferOf(const QByteArray& bytes) {
  auto buffer = std::make_unique<QBuffer>();
  buffer->setData(bytes);
  buffer->open(QIODevice::ReadOnly);
  return buffer;
}

bool isAnimation(QStringView element) {
  return element == u"set" || element == u"animate" || element == u"animateColor" ||
         element == u"animateTransform" || element == u"animateMotion";
}

// An animation that would change a link or a style: it could set one that reaches outside.
bool animatesReference(const QXmlStreamReader& reader) {
  if (!isAnimation(reader.name())) return false;
  QStringView target = reader.attributes().value(QLatin1String("attributeName")).trimmed();
  if (const qsizetype colon = target.lastIndexOf(QLatin1Char(':')); colon >= 0) target = target.mid(colon + 1);
  return target == u"href" || target == u"style";
}

// The attribute's value as it may stay on the element; an empty one for a value that was not
// empty means the attribute goes.
QString keptAttributeValue(QStringView element, const QXmlStreamAttribute& attribute) {
  const QString value = attribute.value().toString();
  // Whatever its prefix: Qt reads "xlink:href" by that name, whichever namespace the prefix stands for.
  if (attribute.name() == u"href") return element == u"image" ? rasterDataUrl(value) : insideLink(value);
  if (attribute.name() == u"style" && attribute.namespaceUri().isEmpty()) return styleWithoutOutsideReferences(value);
  return urlsWithoutOutsideReferences(value);
}

class SvgRewrite {
 public:
  explicit SvgRewrite(const QByteArray& svg) : m_reader(svg), m_writer(&m_out) {}

  QByteArray run() {
    while (!m_reader.atEnd() && m_out.size() <= SafePicture::MaxSvgBytes) {
      switch (m_reader.readNext()) {
        case QXmlStreamReader::StartElement:
          if (!startElement()) return QByteArray();
          break;
        case QXmlStreamReader::EndElement:
          endElement();
          break;
        case QXmlStreamReader::Characters:
          // Blanks around the root go: Qt's SVG decoder looks for "<svg" in the first bytes.
          if (m_depth == 0) break;
          if (m_styleDepth > 0)
            m_style += m_reader.text();
          else
            m_writer.writeCharacters(m_reader.text().toString());
          break;
        default:
          // The document type (with its entity and attribute declarations: the reader has applied
          // them), comments, processing instructions (<?xml-stylesheet?> names a file that Qt's
          // reader loads) and entity references that the reader could not resolve.
          break;
      }
    }
    // The reader passes a UTF-16 text's unpaired surrogates on; the writer cannot write them as
    // UTF-8, and what it wrote after them is not well-formed.
    if (m_reader.hasError() || m_writer.hasError() || !m_rootSeen || m_out.size() > SafePicture::MaxSvgBytes)
      return QByteArray();
    return m_out;
  }

 private:
  bool startElement() {
    const QStringView name = m_reader.name();
    if (!m_rootSeen) {
      if (name != u"svg") return false;
      m_rootSeen = true;
    }
    // An <image> without a picture and a <use> without a part to use draw nothing.
    if (m_styleDepth > 0 || animatesReference(m_reader) || (name == u"image" && !hasRasterPicture()) ||
        (name == u"use" && !hasInsideLink())) {
      m_reader.skipCurrentElement();
      return true;
    }
    m_writer.writeStartElement(m_reader.qualifiedName().toString());
    for (const QXmlStreamNamespaceDeclaration& declaration : m_reader.namespaceDeclarations()) {
      const QString attribute = declaration.prefix().isEmpty()
                                    ? QStringLiteral("xmlns")
                                    : QStringLiteral("xmlns:") + declaration.prefix().toString();
      m_writer.writeAttribute(attribute, declaration.namespaceUri().toString());
    }
    for (const QXmlStreamAttribute& attribute : m_reader.attributes()) {
      const QString value = keptAttributeValue(name, attribute);
      if (!value.isEmpty() || attribute.value().isEmpty())
        m_writer.writeAttribute(attribute.qualifiedName().toString(), value);
    }
    if (name == u"style") m_styleDepth = 1;
    ++m_depth;
    return true;
  }

  void endElement() {
    --m_depth;
    if (m_styleDepth > 0) {
      m_writer.writeCharacters(styleWithoutOutsideReferences(m_style));
      m_style.clear();
      m_styleDepth = 0;
    }
    m_writer.writeEndElement();
  }

  bool hasRasterPicture() const {
    for (const QXmlStreamAttribute& attribute : m_reader.attributes())
      if (attribute.name() == u"href" && !rasterDataUrl(attribute.value().toString()).isEmpty()) return true;
    return false;
  }

  bool hasInsideLink() const {
    for (const QXmlStreamAttribute& attribute : m_reader.attributes())
      if (attribute.name() == u"href" && !insideLink(attribute.value().toString()).isEmpty()) return true;
    return false;
  }

  QXmlStreamReader m_reader;
  QByteArray m_out;
  QXmlStreamWriter m_writer;
  bool m_rootSeen = false;
  int m_depth = 0;  // of the elements written
  int m_styleDepth = 0;
  QString m_style;
};

}  // namespace

SafePicture::SafePicture() : d(std::make_unique<Data>()) {}

SafePicture::SafePicture(std::unique_ptr<Data> data) : d(std::move(data)) {}

SafePicture::SafePicture(SafePicture&& other) noexcept = default;
SafePicture& SafePicture::operator=(SafePicture&& other) noexcept = default;
SafePicture::~SafePicture() = default;

QByteArray SafePicture::svgWithoutOutsideReferences(const QByteArray& svg) {
  if (svg.size() > MaxSvgBytes) return QByteArray();
  return SvgRewrite(svg).run();
}

namespace {

// A rewritten SVG from what holds one: gzip'd or plain text.
QByteArray svgText(const Content& content, const QByteArray& bytes) {
  if (bytes.size() > SafePicture::MaxSvgBytes) return QByteArray();
  if (content.kind != ContentKind::Gzip) return SafePicture::svgWithoutOutsideReferences(bytes);
  const QByteArray inflated = gunzipped(bytes, SafePicture::MaxSvgBytes);
  // Gzip'd twice, or gzip'd non-text: neither is an SVG.
  if (inflated.isEmpty() || contentOf(inflated.left(kHeadBytes)).kind != ContentKind::Markup) return QByteArray();
  return SafePicture::svgWithoutOutsideReferences(inflated);
}

}  // namespace

SafePicture SafePicture::fromData(const QByteArray& bytes, const QByteArray& formatHint) {
  const Content content = contentOf(bytes, formatHint);
  auto data = std::make_unique<Data>();
  if (content.kind == ContentKind::OtherImage) {
    data->format = content.format;
    data->bytes = bytes;
  } else if (content.kind != ContentKind::Unknown) {
    data->bytes = svgText(content, bytes);
    if (data->bytes.isEmpty()) return SafePicture();
    data->format = "svg";
    data->isSvg = true;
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

bool SafePicture::isSvg() const { return d && d->isSvg; }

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

QImage SafePicture::read(Orientation orientation) const {
  if (isNull()) return QImage();
  QImageReader reader;
  setUpReader(&reader);
  reader.setAutoTransform(orientation == Orientation::Applied);
  return reader.read();
}
