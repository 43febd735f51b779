# The archiver: password-protected ZIP archives. Paths are relative to transfer/.
# libzip reads every archive and writes those of the traditional scheme; AES archives are written
# by the archiver's own writer on zlib (deflate) and OpenSSL's libcrypto (AES, HMAC, PBKDF2),
# which also checks the authentication code of AES entries when reading.
pkg_check_modules(LIBCRYPTO REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
find_package(Threads REQUIRED)
zel_add_library(zel_transfer_archive
  SOURCES archive/ZipArchiver.cpp archive/ZipSources.cpp archive/WinZipAesCheck.cpp archive/WinZipAesCipher.cpp
          archive/ZipRecords.cpp archive/AesEntryEncoder.cpp archive/AesZipWriter.cpp
  DEPENDS zel_platform PkgConfig::LIBZIP PkgConfig::LIBCRYPTO PkgConfig::ZLIB Threads::Threads)
zel_add_tests(transfer_archive_tests
  SOURCES archive/tests/ZipArchiverTest.cpp archive/tests/AesZipWriterTest.cpp archive/tests/WinZipAesCipherTest.cpp
  DEPENDS zel_transfer_archive zel_testing)
