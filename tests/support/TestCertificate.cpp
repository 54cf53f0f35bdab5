/*
 * Creates a key and a matching certificate in memory and saves only the certificate as PEM, which
 * is all a client needs to trust the server.
 */
#include "tests/support/TestCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

TestCertificate::TestCertificate(const std::filesystem::path& pemFile)
    : key(EVP_EC_gen("P-256")), certificate(X509_new()) {
  constexpr long kHour = 3600;
  X509_set_version(certificate, X509_VERSION_3);
  // Valid from an hour ago, so that a small clock difference does no harm.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kHour);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kHour);
  X509_set_pubkey(certificate, key);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
  // Issuer and subject are the same, as the certificate signs itself.
  X509_set_issuer_name(certificate, name);
  // A client that connects by address compares it with this entry, not with the common name.
  X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
  X509_add_ext(certificate, address, -1);
  X509_EXTENSION_free(address);
  // The signature covers the fields above, so signing comes last.
  X509_sign(certificate, key, EVP_sha256());

  BIO* file = BIO_new_file(pemFile.c_str(), "w");
  PEM_write_bio_X509(file, certificate);
  BIO_free(file);
}

TestCertificate::~TestCertificate() {
  X509_free(certificate);
  EVP_PKEY_free(key);
}
