/*
 * Decodes pictures through one store shared by the whole process, so that callers find what others
 * already had decoded; the store is built on the first call with its size limit and decoder.
 */
#include "core/html_util/DocumentPictures.h"

#include <QUrl>

#include "core/html_util/impl/DocumentImageHandler.h"

namespace {

DecodedPictures& store() {
  static DecodedPictures shared(DocumentPictures::MaxKeptBytes, &safe_text_document_impl::decodeDocumentImage);
  return shared;
}

}  // namespace

QImage DocumentPictures::decodeHere(const QString& key, const Bytes& bytes) { return store().decodeHere(key, bytes); }

DocumentPictures::Outcome DocumentPictures::decodeAside(const QString& key, const Bytes& bytes) {
  return store().decodeAside(key, bytes);
}

qsizetype DocumentPictures::keptBytes() { return store().keptBytes(); }

// Size and hash of the bytes join the URL, so changed content at the same address gets a key of
// its own.
QString DocumentPictures::webPictureKey(const QUrl& url, const QByteArray& bytes) {
  return url.toString(QUrl::FullyEncoded) + QLatin1Char(' ') + QString::number(bytes.size()) + QLatin1Char(' ') +
         QString::number(qHash(bytes));
}
