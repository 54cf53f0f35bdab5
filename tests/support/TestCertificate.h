#pragma once

#include <openssl/types.h>

#include <filesystem>

/// A freshly made, self-signed certificate for 127.0.0.1, for test servers that speak TLS.
class TestCertificate {
 public:
  /// Also writes it to `pemFile`, for the setting `ca_file`.
  explicit TestCertificate(const std::filesystem::path& pemFile);
  TestCertificate(const TestCertificate&) = delete;
  ~TestCertificate();

  EVP_PKEY* const key;
  X509* const certificate;
};
