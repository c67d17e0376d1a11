/*
 * Builds P-256 keys and X.509 certificates from OpenSSL objects and hands them out as PEM text.
 * Both makers take the same path: new key, empty certificate, basic fields and subject, issuer
 * name, extensions and, last, the signature. A self-signed certificate acts as its own issuer,
 * while a signed one takes the issuer's name and key from PEM. Helpers log a failure where it
 * happens and return false or an empty result, which the makers turn into an empty credential.
 */
#include "tests/peer/impl/CertificateMaker.h"

#include <QDebug>

#include <openssl/bio.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>

#include "network_util/OpenSslUtil.h"
#include "tests/peer/PeerLog.h"

namespace peer_impl {

namespace {

// One deleter serves all the owning pointers below, as the overload is picked by the pointer's
// type. Another OpenSSL type needs its own overload here, with the free function that belongs to
// it.
struct Free {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
  void operator()(X509* certificate) const { X509_free(certificate); }
  void operator()(BIO* bio) const { BIO_free(bio); }
  void operator()(BIGNUM* number) const { BN_free(number); }
  void operator()(X509_EXTENSION* extension) const { X509_EXTENSION_free(extension); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Free>;
using CertificatePtr = std::unique_ptr<X509, Free>;
using BioPtr = std::unique_ptr<BIO, Free>;
using BigNumPtr = std::unique_ptr<BIGNUM, Free>;
using ExtensionPtr = std::unique_ptr<X509_EXTENSION, Free>;

// ERR_get_error removes the oldest entry from the thread's queue and returns 0 once it is empty.
// Draining it keeps the errors of one failure out of the report of the next.
QString openSslErrors() {
  QStringList texts;
  while (const unsigned long code = ERR_get_error()) {
    char buffer[256];
    ERR_error_string_n(code, buffer, sizeof(buffer));
    texts << QString::fromLatin1(buffer);
  }
  return texts.join(QStringLiteral("; "));
}

// Returns false so that a caller can log and give up in one statement. Nested failures log twice,
// and the second line has no OpenSSL text: when the serial number fails, setRandomSerial empties
// the queue before prepare reports "certificate fields".
bool fail(const char* what) {
  qCCritical(peerLog) << "Test certificate:" << what << "failed:" << openSslErrors();
  return false;
}

KeyPtr newP256Key() {
  OpenSslUtil::loadDefaultProvider();
  KeyPtr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  if (!key) {
    fail("EVP_PKEY_Q_keygen");
  }
  return key;
}

// The buffer still belongs to the BIO, so the bytes are copied; the callers free their BIO as soon
// as this returns.
QByteArray bioText(BIO* bio) {
  BUF_MEM* memory = nullptr;
  BIO_get_mem_ptr(bio, &memory);
  return memory != nullptr ? QByteArray(memory->data, qsizetype(memory->length)) : QByteArray();
}

QByteArray certificatePem(X509* certificate) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  if (!bio || PEM_write_bio_X509(bio.get(), certificate) != 1) {
    fail("PEM_write_bio_X509");
    return {};
  }
  return bioText(bio.get());
}

QByteArray privateKeyPem(EVP_PKEY* key) {
  BioPtr bio(BIO_new(BIO_s_mem()));
  // Without a cipher and passphrase the key is written unencrypted, which lets readPrivateKey load
  // it again without asking for one.
  if (!bio || PEM_write_bio_PrivateKey(bio.get(), key, nullptr, nullptr, 0, nullptr, nullptr) != 1) {
    fail("PEM_write_bio_PrivateKey");
    return {};
  }
  return bioText(bio.get());
}

CertificatePtr readCertificate(const QByteArray& pem) {
  // The BIO reads straight from the array's memory without copying it, so the array must outlive
  // the BIO. Empty text yields no certificate and is logged like any other read failure.
  BioPtr bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
  CertificatePtr certificate(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
  if (!certificate) {
    fail("PEM_read_bio_X509");
  }
  return certificate;
}

KeyPtr readPrivateKey(const QByteArray& pem) {
  BioPtr bio(BIO_new_mem_buf(pem.constData(), int(pem.size())));
  KeyPtr key(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
  if (!key) {
    fail("PEM_read_bio_PrivateKey");
  }
  return key;
}

bool addExtension(X509* certificate, X509* issuer, int nid, const QByteArray& value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // The context tells OpenSSL which certificates the values refer to: "hash" works on the
  // subject's key, "keyid" on the issuer's.
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  ExtensionPtr extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value.constData()));
  // X509_add_ext stores a copy, so the local extension is still freed here; -1 appends it after
  // the existing ones.
  if (!extension || X509_add_ext(certificate, extension.get(), -1) != 1) {
    return fail("X509V3_EXT_conf_nid");
  }
  return true;
}

bool setRandomSerial(X509* certificate) {
  BigNumPtr serial(BN_new());
  // 63 random bits keep the serial positive, as RFC 5280 asks.
  if (!serial || BN_rand(serial.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) != 1 ||
      BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)) == nullptr) {
    return fail("serial number");
  }
  return true;
}

bool setSubject(X509* certificate, const QString& commonName) {
  // This is the certificate's own name object, not a copy: the entries land directly in the
  // certificate and the pointer must not be freed. The lengths of -1 below make OpenSSL read up to
  // the terminating zero.
  X509_NAME* name = X509_get_subject_name(certificate);
  const QByteArray organisation = QByteArrayLiteral("Quelda Test Peer");
  const QByteArray common = commonName.toUtf8();
  if (X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(organisation.constData()),
                                 -1, -1, 0) != 1 ||
      X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(common.constData()), -1,
                                 -1, 0) != 1) {
    return fail("X509_NAME_add_entry_by_txt");
  }
  return true;
}

// Fills in everything but the issuer and the signature.
bool prepare(X509* certificate, EVP_PKEY* key, const CertificateRequest& request) {
  // Version numbers count from zero, so 2 means X.509 v3, the version that allows extensions. The
  // offsets are added to the current time: with the defaults the certificate is valid from one
  // hour ago until 30 days from now.
  if (X509_set_version(certificate, 2) != 1 || !setRandomSerial(certificate) ||
      X509_gmtime_adj(X509_getm_notBefore(certificate), request.notBeforeOffsetSeconds) == nullptr ||
      X509_gmtime_adj(X509_getm_notAfter(certificate), request.notAfterOffsetSeconds) == nullptr ||
      X509_set_pubkey(certificate, key) != 1) {
    return fail("certificate fields");
  }
  return setSubject(certificate, request.commonName);
}

// A self-signed leaf carries no key usage: OpenSSL would otherwise not see it as its own issuer
// (no keyCertSign) and report a missing issuer instead of a self-signed certificate.
bool addExtensions(X509* certificate, X509* issuer, const CertificateRequest& request) {
  // makeSelfSigned passes the same pointer as certificate and issuer, and that is how the case is
  // recognised. A self-signed authority takes the authority branch instead.
  const bool isSelfSignedLeaf = issuer == certificate && !request.isAuthority;
  // The order matters: the authority key identifier comes from the issuer's subject key
  // identifier, which for a self-signed certificate is the extension added just before. The public
  // key must be set by then, as "hash" is computed from it.
  bool ok = addExtension(certificate, issuer, NID_subject_key_identifier, "hash") &&
            addExtension(certificate, issuer, NID_authority_key_identifier, "keyid:always");
  if (request.isAuthority) {
    ok = ok && addExtension(certificate, issuer, NID_basic_constraints, "critical,CA:TRUE") &&
         addExtension(certificate, issuer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else if (isSelfSignedLeaf) {
    ok = ok && addExtension(certificate, issuer, NID_ext_key_usage, "serverAuth");
  } else {
    ok = ok && addExtension(certificate, issuer, NID_basic_constraints, "critical,CA:FALSE") &&
         addExtension(certificate, issuer, NID_key_usage, "critical,digitalSignature,keyAgreement") &&
         addExtension(certificate, issuer, NID_ext_key_usage, "serverAuth");
  }
  if (ok && !request.alternativeNames.isEmpty()) {
    ok = addExtension(certificate, issuer, NID_subject_alt_name, request.alternativeNames.join(',').toLatin1());
  }
  return ok;
}

// Signing comes last because the signature covers the fields and extensions; a later change would
// invalidate it. The issuer's key only signs, while the credential carries the certificate's own
// key.
PemCredential sign(X509* certificate, EVP_PKEY* key, EVP_PKEY* issuerKey) {
  if (X509_sign(certificate, issuerKey, EVP_sha256()) <= 0) {
    fail("X509_sign");
    return {};
  }
  PemCredential credential{certificatePem(certificate), privateKeyPem(key)};
  // If only one half could be written, the caller gets an empty credential, not half a pair.
  return credential.isNull() ? PemCredential() : credential;
}

}  // namespace

PemCredential CertificateMaker::makeSelfSigned(const CertificateRequest& request) {
  KeyPtr key = newP256Key();
  CertificatePtr certificate(X509_new());
  // prepare must run before the issuer name is set, since the name copied there is the subject
  // that prepare fills in.
  if (!key || !certificate || !prepare(certificate.get(), key.get(), request) ||
      X509_set_issuer_name(certificate.get(), X509_get_subject_name(certificate.get())) != 1 ||
      !addExtensions(certificate.get(), certificate.get(), request)) {
    return {};
  }
  return sign(certificate.get(), key.get(), key.get());
}

PemCredential CertificateMaker::makeSigned(const CertificateRequest& request, const PemCredential& issuer) {
  CertificatePtr issuerCertificate = readCertificate(issuer.certificatePem);
  KeyPtr issuerKey = readPrivateKey(issuer.privateKeyPem);
  KeyPtr key = newP256Key();
  CertificatePtr certificate(X509_new());
  // An empty or unreadable issuer credential stops here before anything is dereferenced. The
  // issuer name must equal the issuer's subject, or a verifier could not link the two
  // certificates.
  if (!issuerCertificate || !issuerKey || !key || !certificate || !prepare(certificate.get(), key.get(), request) ||
      X509_set_issuer_name(certificate.get(), X509_get_subject_name(issuerCertificate.get())) != 1 ||
      !addExtensions(certificate.get(), issuerCertificate.get(), request)) {
    return {};
  }
  return sign(certificate.get(), key.get(), issuerKey.get());
}

}  // namespace peer_impl
