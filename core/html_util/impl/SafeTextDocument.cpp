#include "core/html_util/SafeTextDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QMetaMethod>
#include <QUrl>

#include "core/html_util/DocumentPictures.h"
#include "core/html_util/MarkupReading.h"
#include "core/html_util/impl/DocumentImageHandler.h"

namespace {

// The parent's own resource loader (the message widget's route to the web resource cache and to the
// pictures it decodes aside), when it offers one as an invokable "QVariant loadResource(int, QUrl)".
QVariant askParent(QObject* parent, int type, const QUrl& name) {
  if (parent == nullptr) return QVariant();
  const QMetaObject* meta = parent->metaObject();
  const int index = meta->indexOfMethod("loadResource(int,QUrl)");
  if (index < 0) return QVariant();
  const QMetaMethod method = meta->method(index);
  if (method.returnMetaType() != QMetaType::fromType<QVariant>()) return QVariant();
  QVariant result;
  method.invoke(parent, Qt::DirectConnection, Q_RETURN_ARG(QVariant, result), Q_ARG(int, type), Q_ARG(QUrl, name));
  return result;
}

// "data:[<media type>][;base64],<data>", the media type an image type. A document asks for its
// pictures at every layout and paint; each is decoded once for all documents.
QImage imageOfDataUrl(const QUrl& url) {
  const QString key = SafeTextDocument::dataPictureKey(url);
  if (key.isEmpty()) return QImage();
  return DocumentPictures::decodeHere(key, [key] { return SafeTextDocument::dataPictureBytes(key); });
}

// ":/path" and "qrc:/path": the program's own resources, compiled into it.
QString qtResourcePath(const QUrl& url) {
  if (url.scheme() == QLatin1String("qrc")) return QLatin1Char(':') + url.path();
  if (url.scheme().isEmpty() && url.path().startsWith(QLatin1String(":/"))) return url.path();
  return QString();
}

// The handler keeps no state (it reads the document it is asked about), so every document shares
// one: a handler of its own cost each message an object and its connection, made and deleted.
safe_text_document_impl::DocumentImageHandler* sharedImageHandler() {
  static safe_text_document_impl::DocumentImageHandler handler(nullptr);
  return &handler;
}

}  // namespace

SafeTextDocument::SafeTextDocument(QObject* parent, StartLayout startLayout) : QTextDocument(parent) {
  if (startLayout == StartLayout::Off) setLayoutEnabled(false);
  // Not virtual here: a subclass registers its own handlers once it is constructed.
  SafeTextDocument::registerObjectHandlers();
  // By method index: a connection to a member function pointer allocates a slot object besides the
  // connection, one by QMetaMethod builds both signatures as strings, and a document is made for
  // every message shown.
  static const int layoutChanged = QMetaMethod::fromSignal(&QTextDocument::documentLayoutChanged).methodIndex();
  static const int registerAgain = staticMetaObject.indexOfSlot("registerObjectHandlers()");
  QMetaObject::connect(this, layoutChanged, this, registerAgain);
}

SafeTextDocument::~SafeTextDocument() = default;

void SafeTextDocument::registerObjectHandlers() {
  documentLayout()->registerHandler(QTextFormat::ImageObject, sharedImageHandler());
}

QString SafeTextDocument::plainTextOfHtml(const QString& html) {
  // Read only for its text: no layout, and no undo steps (setHtml keeps none either), which lets
  // the common HTML be read without Qt's reader. The same for Markdown below.
  SafeTextDocument document(nullptr, StartLayout::Off);
  document.setUndoRedoEnabled(false);
  markup_reading::readHtml(&document, html);
  return document.toPlainText();
}

QString SafeTextDocument::plainTextOfMarkdown(const QString& markdown, QTextDocument::MarkdownFeatures features) {
  SafeTextDocument document(nullptr, StartLayout::Off);
  document.setUndoRedoEnabled(false);
  markup_reading::readMarkdown(&document, markdown, features);
  return document.toPlainText();
}

QString SafeTextDocument::dataPictureKey(const QUrl& url) {
  if (url.scheme() != QLatin1String("data")) return QString();
  const QString text = url.toString(QUrl::FullyEncoded);
  if (text.size() > MaxDataUrlLength) return QString();
  const qsizetype comma = text.indexOf(QLatin1Char(','));
  if (comma < 0) return QString();
  if (!QStringView(text).mid(5, comma - 5).startsWith(QLatin1String("image/"), Qt::CaseInsensitive)) return QString();
  return text;
}

QByteArray SafeTextDocument::dataPictureBytes(const QString& key) {
  const qsizetype comma = key.indexOf(QLatin1Char(','));
  if (comma < 0) return QByteArray();
  const QByteArray payload = key.mid(comma + 1).toLatin1();
  return QStringView(key).mid(5, comma - 5).endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)
             ? QByteArray::fromBase64(QByteArray::fromPercentEncoding(payload))
             : QByteArray::fromPercentEncoding(payload);
}

QVariant SafeTextDocument::loadResource(int type, const QUrl& name) {
  const QVariant fromParent = askParent(parent(), type, name);
  if (fromParent.isValid()) return fromParent;
  if (m_unreadable.contains({type, name})) return QVariant();
  const QVariant own = loadOwnResource(type, name);
  if (!own.isValid()) m_unreadable.insert({type, name});
  return own;
}

QVariant SafeTextDocument::loadOwnResource(int type, const QUrl& name) const {
  if (name.scheme() == QLatin1String("data")) {
    if (type != QTextDocument::ImageResource) return QVariant();
    const QImage image = imageOfDataUrl(name);
    return image.isNull() ? QVariant() : QVariant(image);
  }
  const QString resourcePath = qtResourcePath(name);
  if (!resourcePath.isEmpty()) {
    QFile file(resourcePath);
    if (!file.open(QIODevice::ReadOnly)) return QVariant();
    if (type == QTextDocument::ImageResource) {
      const QImage image = safe_text_document_impl::decodeDocumentImage(file.readAll());
      return image.isNull() ? QVariant() : QVariant(image);
    }
    return file.readAll();
  }
  return QVariant();
}

#include "core/html_util/moc_SafeTextDocument.cpp"
