# The archiver: password-protected ZIP archives on libzip. Paths are relative to transfer/.
# OpenSSL's libcrypto (which libzip itself uses) checks the authentication code of AES entries.
pkg_check_modules(LIBCRYPTO REQUIRED IMPORTED_TARGET libcrypto)
zel_add_library(zel_transfer_archive SOURCES archive/ZipArchiver.cpp archive/ZipSources.cpp archive/WinZipAesCheck.cpp
  DEPENDS zel_platform PkgConfig::LIBZIP PkgConfig::LIBCRYPTO)
zel_add_tests(transfer_archive_tests SOURCES archive/tests/ZipArchiverTest.cpp
  DEPENDS zel_transfer_archive zel_testing)
