#pragma once
// Errors of the cipher and digest helpers.
#include <stdexcept>

namespace OriPlugin::Security {

// A key, IV or key asset that cannot be used, or a failing cipher library.
class SecurityError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Cipher text that cannot be deciphered: bad Base64, a length that is not a
// whole number of blocks, or bad padding. Callers holding stored data catch
// this one and treat the entry as unreadable.
class DecryptError : public SecurityError {
 public:
  using SecurityError::SecurityError;
};

}  // namespace OriPlugin::Security
