// The authentication code of a WinZip AES entry, checked on its stored bytes.
//
// Entries of the AE-2 kind (what 7-Zip writes) carry no CRC: their stored CRC is 0 and the
// HMAC-SHA1 of the encrypted data is their only check. The ZIP library of Debian 12 still compares
// the CRC of such entries of 20 bytes or more and reports a CRC error after it has delivered all
// their data. When that happens the archiver checks the authentication code here instead: when it
// matches, the data were decrypted from exactly what was encrypted.
#pragma once

#include <string>
#include <zip.h>

namespace zel {

// True when entry `index` is WinZip AES-encrypted and its stored authentication code matches
// the password and the stored data.
bool winZipAesMacMatches(zip_t* archive, zip_uint64_t index, zip_uint16_t encryptionMethod,
                         const std::string& password);

} // namespace zel
