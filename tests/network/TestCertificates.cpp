/*
 * Builds a small set of P-256 certificates and keys with OpenSSL and hands them out as Qt objects.
 * makeCertificate produces a raw OpenSSL pair, signed by an issuer pair or by its own key.
 * identityOf writes a pair out as PEM and reads it back as Qt types, after which release frees the
 * pair. makeAll runs this chain for the whole set, and instance calls it once and keeps the result
 * until the process ends.
 */
#include "TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <QtGlobal>

#include <atomic>

namespace {

// A plain pair of owning pointers without a destructor: copies share the same OpenSSL objects, so
// release must be called exactly once for each pair.
struct Made {
  EVP_PKEY* key = nullptr;
  X509* certificate = nullptr;
};

QByteArray pemOf(X509* certificate) {
  BIO* bio = BIO_new(BIO_s_mem());
  PEM_write_bio_X509(bio, certificate);
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  // BIO_get_mem_data only points into the BIO's own buffer, so the bytes are copied into the
  // QByteArray before BIO_free takes that buffer away.
  QByteArray pem(data, int(size));
  BIO_free(bio);
  return pem;
}

QByteArray pemOf(EVP_PKEY* key) {
  BIO* bio = BIO_new(BIO_s_mem());
  // With no cipher and no passphrase the key is written unencrypted, which lets identityOf read it
  // back without a passphrase.
  PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr);
  char* data = nullptr;
  const long size = BIO_get_mem_data(bio, &data);
  QByteArray pem(data, int(size));
  BIO_free(bio);
  return pem;
}

// The context gives OpenSSL the subject and issuer certificates, from which values such as "hash"
// are computed. X509_add_ext stores a copy, so the extension made here is freed afterwards.
void addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  Q_ASSERT(extension);
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

// issuer == nullptr makes a self-signed certificate.
Made makeCertificate(const char* commonName, const char* subjectAltNames, bool isAuthority, const Made* issuer,
                     long notBeforeSeconds, long notAfterSeconds) {
  // Gives each certificate its own serial number, since an issuer must not use one twice: the
  // first gets 1000, the next 1001.
  static std::atomic<long> serial{1000};
  Made made;
  made.key = EVP_EC_gen("P-256");
  Q_ASSERT(made.key);
  made.certificate = X509_new();
  // The version field counts from zero, so 2 means X.509 v3, the version that allows extensions.
  X509_set_version(made.certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(made.certificate), serial.fetch_add(1));
  X509_gmtime_adj(X509_getm_notBefore(made.certificate), notBeforeSeconds);
  X509_gmtime_adj(X509_getm_notAfter(made.certificate), notAfterSeconds);
  X509_set_pubkey(made.certificate, made.key);
  X509_NAME* name = X509_get_subject_name(made.certificate);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Quelda Tests"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  X509* issuerCertificate = issuer ? issuer->certificate : made.certificate;
  // The issuer name is copied here, so for a self-signed certificate the subject entries above
  // must already be in place.
  X509_set_issuer_name(made.certificate, X509_get_subject_name(issuerCertificate));
  if (isAuthority) {
    addExtension(made.certificate, issuerCertificate, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(made.certificate, issuerCertificate, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    addExtension(made.certificate, issuerCertificate, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(made.certificate, issuerCertificate, NID_ext_key_usage, "serverAuth");
    addExtension(made.certificate, issuerCertificate, NID_subject_alt_name, subjectAltNames);
  }
  // "hash" is computed from the certificate's public key, so X509_set_pubkey has to come first.
  addExtension(made.certificate, issuerCertificate, NID_subject_key_identifier, "hash");
  // The signature covers everything set above; a field changed after this would make it invalid.
  X509_sign(made.certificate, issuer ? issuer->key : made.key, EVP_sha256());
  return made;
}

TestIdentity identityOf(const Made& made) {
  return TestIdentity{QSslCertificate(pemOf(made.certificate), QSsl::Pem),
                      QSslKey(pemOf(made.key), QSsl::Ec, QSsl::Pem, QSsl::PrivateKey)};
}

void release(const Made& made) {
  X509_free(made.certificate);
  EVP_PKEY_free(made.key);
}

constexpr long kDay = 24 * 3600;
const char* const kLoopbackNames = "DNS:localhost,IP:127.0.0.1";

TestCertificates* makeAll() {
  auto* all = new TestCertificates;
  const Made authority = makeCertificate("Quelda Test Authority", nullptr, true, nullptr, -kDay, 30 * kDay);
  all->authority = identityOf(authority).certificate;
  // The authority's raw pair is passed as issuer because its private key signs; it can be released
  // only after the last certificate it signs.
  const Made signedByAuthority = makeCertificate("localhost", kLoopbackNames, false, &authority, -kDay, 30 * kDay);
  all->signedByAuthority = identityOf(signedByAuthority);
  const Made forOtherHost = makeCertificate("chat.example.org", "DNS:chat.example.org", false, &authority, -kDay, 30 * kDay);
  all->signedByAuthorityForOtherHost = identityOf(forOtherHost);
  release(forOtherHost);
  const Made made[] = {
      makeCertificate("localhost", kLoopbackNames, false, nullptr, -kDay, 30 * kDay),
      makeCertificate("localhost", kLoopbackNames, false, nullptr, -kDay, 30 * kDay),
      makeCertificate("chat.example.org", "DNS:chat.example.org", false, nullptr, -kDay, 30 * kDay),
      makeCertificate("localhost", kLoopbackNames, false, nullptr, -30 * kDay, -kDay),
  };
  // The indexes follow the order of the array above. The first two entries have equal arguments
  // but differ in key and serial number, as a replaced server certificate would.
  all->selfSigned = identityOf(made[0]);
  all->changedSelfSigned = identityOf(made[1]);
  all->selfSignedForOtherHost = identityOf(made[2]);
  all->expiredSelfSigned = identityOf(made[3]);
  for (const Made& m : made) release(m);
  release(signedByAuthority);
  release(authority);
  return all;
}

}  // namespace

const TestCertificates& TestCertificates::instance() {
  // The static's initialisation runs once even if several threads arrive together. The object is
  // never deleted, so references to it stay valid during process exit.
  static const TestCertificates* all = makeAll();
  return *all;
}
