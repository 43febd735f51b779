/*
 * Creates, lists, tests, checks passwords of and extracts password-protected ZIP archives,
 * reaching every file through the FileSystem layer by way of the libzip sources from ZipSources.
 * Calls that go through libzip hold the open archive in a ZipHandle; only create clears it, after
 * zip_close has written the archive. Reading follows one path: openForReading opens the archive,
 * listOpen builds the entry table, and readEntry streams each entry through a sink while checking
 * the declared size. test discards the bytes, and extract writes them through writeEntryFile.
 * create passes AES-256 to writeAesZip and otherwise builds a traditional-encryption archive in
 * libzip, whose errors map to Status kinds.
 */
#include "transfer/archive/ZipArchiver.h"

#include <cmath>
#include <zip.h>

#include "transfer/archive/AesZipWriter.h"
#include "transfer/archive/WinZipAesCheck.h"
#include "transfer/archive/ZipSources.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// Owns an open archive; an archive not closed on purpose is discarded, leaving the file as it was.
struct ZipHandle {
    // Null until an open succeeds, and null again after a successful zip_close, which has already
    // freed the handle.
    zip_t* z = nullptr;
    ZipHandle() = default;
    ZipHandle(const ZipHandle&) = delete;
    ZipHandle& operator=(const ZipHandle&) = delete;
    // zip_discard frees the handle and its sources without writing anything, so every early return
    // leaves the archive file unchanged.
    ~ZipHandle() {
        if (z)
            zip_discard(z);
    }
};

// Turns a bare libzip error code into libzip's message through a temporary zip_error_t, for the
// cases where there is no handle to ask.
std::string codeText(int code) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    std::string text = zip_error_strerror(&e);
    zip_error_fini(&e);
    return text;
}

// The type bits of a Unix mode as a ZIP entry's external attributes carry them (their upper 16
// bits): the format's values, whatever the machine reading the archive uses.
constexpr std::uint32_t kUnixTypeMask = 0170000, kUnixDirectory = 0040000, kUnixRegular = 0100000;

// Opens the archive read-only with ZIP_CHECKCONS through a file-layer source and leaves the handle
// in h. A failure the file layer recorded in `failure` takes priority because it names the real
// cause. Otherwise the libzip code chooses the Status kind: a missing file gives notFound;
// not-a-zip, inconsistent or multi-disk gives corruption; anything else gives ioError.
Status openForReading(FileSystem& files, const fs::path& archive, ZipHandle& h) {
    // The status call runs before libzip, so a missing or unreadable path is reported without a
    // libzip code.
    FileStatus info;
    if (Status s = files.status(archive, info); !s)
        return Status::ioError("Cannot open the archive " + archive.string() + ": " + s.message());
    if (info.kind == FileKind::Missing)
        return Status::notFound("No such file: " + archive.string());
    // libzip opens an empty source as an empty archive; an empty file is no archive at all.
    if (info.kind == FileKind::File && info.size == 0)
        return Status::corruption("The archive " + archive.string() +
                                  " is damaged, truncated or not a ZIP archive (" + codeText(ZIP_ER_NOZIP) +
                                  ")");
    Status failure;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = readSourceOf(files, archive, &failure, &error);
    // zip_open_from_source owns src only when it succeeds; when it fails, the source must be freed
    // here.
    if (src) {
        h.z = zip_open_from_source(src, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        if (!h.z)
            zip_source_free(src);
    }
    // The code is taken out before zip_error_fini, which clears the error.
    const int err = zip_error_code_zip(&error);
    zip_error_fini(&error);
    if (h.z)
        return Status::success();
    if (!failure.ok())
        return Status::ioError("Cannot open the archive " + archive.string() + ": " + failure.message());
    switch (err) {
    case ZIP_ER_NOENT:
        return Status::notFound("No such file: " + archive.string());
    case ZIP_ER_NOZIP:
    case ZIP_ER_INCONS:
    case ZIP_ER_MULTIDISK:
        return Status::corruption("The archive " + archive.string() +
                                  " is damaged, truncated or not a ZIP archive (" + codeText(err) + ")");
    default:
        return Status::ioError("Cannot open the archive " + archive.string() + ": " + codeText(err));
    }
}

// Builds an entry summary from zip_stat_index, using only the fields libzip marks valid; a failed
// stat leaves the defaults. For entries made on Unix, the type bits of the mode then refine the
// result. For example, attributes 0x41ED0000 hold mode 040755, whose type 0040000 marks a
// directory. A symlink mode 0120777 has type 0120000, which is neither 0 nor regular, so the entry
// counts as special.
ArchiveEntryInfo entryInfo(zip_t* z, zip_uint64_t i) {
    ArchiveEntryInfo info;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, i, 0, &st) == 0) {
        if (st.valid & ZIP_STAT_NAME)
            info.name = st.name;
        if (st.valid & ZIP_STAT_SIZE)
            info.size = st.size;
        if (st.valid & ZIP_STAT_COMP_SIZE)
            info.compressedSize = st.comp_size;
        if (st.valid & ZIP_STAT_ENCRYPTION_METHOD) {
            // `traditional` is kept apart from `encrypted` because readEntry words a CRC failure
            // of a traditional entry as a possible wrong password.
            info.encrypted = st.encryption_method != ZIP_EM_NONE;
            info.traditional = st.encryption_method == ZIP_EM_TRAD_PKWARE;
        }
    }
    // A trailing '/' or '\\' marks a directory for any maker; the Unix attributes below can only
    // add to this, never clear it.
    info.directory = !info.name.empty() && (info.name.back() == '/' || info.name.back() == '\\');
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(z, i, 0, &opsys, &attributes) == 0 && opsys == ZIP_OPSYS_UNIX) {
        const std::uint32_t type = (attributes >> 16) & kUnixTypeMask;
        // Type 0 means no type bits were set, and the entry is then treated like a regular file.
        if (type == kUnixDirectory)
            info.directory = true;
        else if (type != 0 && type != kUnixRegular)
            info.special = true;
    }
    return info;
}

// Fills out in archive index order, so out[i] describes libzip index i; test, checkPassword and
// extract pass i straight back to libzip.
Status listOpen(zip_t* z, std::vector<ArchiveEntryInfo>& out) {
    out.clear();
    zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        out.push_back(entryInfo(z, static_cast<zip_uint64_t>(i)));
    return Status::success();
}

Status wrongPassword(const fs::path& archive) {
    return Status::invalidArgument("Wrong password for the archive " + archive.string());
}

// Streams one entry to `sink`, checking that it holds no more than it declares (a ZIP bomb may
// lie in its directory) and, through libzip, its checksum.
bool isAes(zip_uint16_t method) {
    // libzip reports each WinZip AES key strength as its own method.
    return method == ZIP_EM_AES_128 || method == ZIP_EM_AES_192 || method == ZIP_EM_AES_256;
}

// A CRC error after every byte of an AES entry without a CRC (see WinZipAesCheck.h) is the
// library's, not the data's, when the entry's authentication code matches.
bool spuriousCrcError(zip_t* z, zip_uint64_t index, const std::string& password) {
    // The error counts as spurious only for an AES entry whose directory records CRC 0, as AE-2
    // does (see ZipRecords.h). Any other entry, or a failed stat, keeps the CRC error as a real
    // one.
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_ENCRYPTION_METHOD) ||
        !isAes(st.encryption_method) || !(st.valid & ZIP_STAT_CRC) || st.crc != 0)
        return false;
    return winZipAesMacMatches(z, index, st.encryption_method, password);
}

// Opens the entry by index with the handle's default password and reads it in chunks, giving each
// chunk to sink and its length to advanced, which returns true to cancel. The running total is
// compared with the declared size after each read and before the sink is called, so excess bytes
// never reach the sink. password is used only for the AES authentication-code check. A failure to
// open maps to a wrong password, an unsupported method, or corruption.
Status readEntry(zip_t* z, zip_uint64_t index, const ArchiveEntryInfo& info, const fs::path& archive,
                 const std::string& password, const std::function<Status(const char*, std::size_t)>& sink,
                 const std::function<bool(std::uint64_t)>& advanced) {
    zip_file_t* f = zip_fopen_index(z, index, 0);
    if (!f) {
        int code = zip_error_code_zip(zip_get_error(z));
        if (code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD)
            return wrongPassword(archive);
        if (code == ZIP_ER_ENCRNOTSUPP || code == ZIP_ER_COMPNOTSUPP)
            return Status::invalidArgument("The entry \"" + info.name + "\" of the archive " +
                                           archive.string() + " uses a method this program cannot read (" +
                                           zip_strerror(z) + ")");
        return Status::corruption("The entry \"" + info.name + "\" of the archive " + archive.string() +
                                  " cannot be read: " + zip_strerror(z));
    }
    // A 256 KiB buffer (1 << 18 = 262144 bytes).
    std::vector<char> buf(1 << 18);
    std::uint64_t total = 0;
    Status result;
    for (;;) {
        zip_int64_t n = zip_fread(f, buf.data(), buf.size());
        if (n < 0) {
            int code = zip_error_code_zip(zip_file_get_error(f));
            // The error is spurious only once every declared byte has already gone to the sink.
            // For example, with a declared size of 1000 and a total of 1000, a CRC error leads to
            // the MAC check, and a matching code ends the read as a success.
            if (code == ZIP_ER_CRC && total == info.size && spuriousCrcError(z, index, password))
                break;
            // The traditional scheme's check at open can let a wrong password through, and the
            // wrong key then shows up as a CRC error, so either cause is named.
            if (info.traditional && code == ZIP_ER_CRC)
                result = Status::invalidArgument("Wrong password for the archive " + archive.string() +
                                                 ", or its entry \"" + info.name + "\" is damaged");
            else
                result = Status::corruption("The entry \"" + info.name + "\" of the archive " +
                                            archive.string() + " is damaged: " + zip_file_strerror(f));
            break;
        }
        if (n == 0)
            break;
        total += static_cast<std::uint64_t>(n);
        if (total > info.size) {
            result = Status::corruption("The archive is refused: the entry \"" + info.name +
                                        "\" holds more than the " + std::to_string(info.size) +
                                        " bytes it declares (a ZIP bomb). Nothing was extracted.");
            break;
        }
        // A failure from the sink, such as a failed disk write, is returned unchanged.
        if (result = sink(buf.data(), static_cast<std::size_t>(n)); !result)
            break;
        if (advanced && advanced(static_cast<std::uint64_t>(n))) {
            result = Status::cancelled("Stopped by the user");
            break;
        }
    }
    // The entry is closed on every path. A result that is still a success means the stream ended
    // or took the spurious-CRC path; a total below the declared size is then refused, for example
    // a stream that stops at 600 of 1000 declared bytes.
    zip_fclose(f);
    if (result && total != info.size)
        result = Status::corruption("The entry \"" + info.name + "\" of the archive " + archive.string() +
                                    " is shorter than it declares");
    return result;
}

// Writes one extracted file. The file must not exist: a second entry of the same name, or a name
// that meets a link, is refused instead of followed.
Status writeEntryFile(FileSystem& files, zip_t* z, zip_uint64_t index, const ArchiveEntryInfo& info,
                      const fs::path& archive, const std::string& password, const fs::path& path,
                      const std::function<bool(std::uint64_t)>& advanced) {
    std::unique_ptr<File> out;
    if (Status s = files.open(path, OpenMode::CreateNew, out); !s)
        return s;
    Status s = readEntry(
        z, index, info, archive, password,
        [&](const char* data, std::size_t n) {
            return out->append(reinterpret_cast<const std::uint8_t*>(data), n);
        },
        advanced);
    // The data is synced before close, so success is reported only after the bytes have reached
    // storage.
    if (s)
        s = out->sync();
    // A failed close is reported only when nothing failed earlier, so the first cause is kept.
    if (Status c = out->close(); s && !c)
        s = c;
    zip_stat_t st;
    zip_stat_init(&st);
    // The modification time is restored only after a successful write, and a failure to set it is
    // ignored.
    if (s && zip_stat_index(z, index, 0, &st) == 0 && (st.valid & ZIP_STAT_MTIME))
        (void)files.setModified(path, static_cast<std::int64_t>(st.mtime));
    return s;
}

// libzip's progress callback during zip_close. The fraction (0 to 1) becomes parts per thousand,
// for example 0.4567 becomes lround(456.7) = 457 of 1000.
void reportProgress(zip_t*, double fraction, void* state) {
    auto* sink = static_cast<ProgressSink*>(state);
    sink->progress(std::lround(fraction * 1000.0), 1000);
}

// A nonzero return asks libzip to stop. keepResponsive() returning true is read as a stop request,
// just as in extract's advanced.
int cancelRequested(zip_t*, void* state) {
    return static_cast<ProgressSink*>(state)->keepResponsive() ? 1 : 0;
}

} // namespace

// Refuses an empty item list and an empty password, and hands AES-256 to writeAesZip with the
// configured level and limits. Otherwise it builds the archive in libzip: it opens a writable
// file-layer source, adds each item as a file-layer read source, deflated at the configured level
// with PKWARE encryption, and zip_close then writes everything.
Status ZipArchiver::create(const fs::path& archive, const std::vector<ArchiveItem>& items,
                           const std::string& password, ArchiveEncryption encryption,
                           ProgressSink* progress) {
    if (items.empty())
        return Status::invalidArgument("There are no files to put into the archive " + archive.string());
    if (password.empty())
        return Status::invalidArgument("An archive needs a password: " + archive.string());
    if (encryption == ArchiveEncryption::Aes256)
        return writeAesZip(files_, archive, items, password, {options_.compressionLevel, options_.limits, 0},
                           progress);
    // The traditional scheme, on libzip.
    const zip_uint16_t method = ZIP_EM_TRAD_PKWARE;
    // The second argument (1) asks whether libzip can encrypt with this method, not only decrypt
    // it.
    if (!zip_encryption_method_supported(method, 1))
        return Status::invalidArgument("This installation's ZIP library cannot write traditional encryption");
    // Declared before the handle, so that it outlives the sources libzip frees with the handle.
    Status failure;
    ZipHandle h;
    {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* target = archiveSourceOf(files_, archive, &failure, &error);
        if (target) {
            // With ZIP_CREATE, a missing file is taken as a new archive (the source's stat reports
            // ENOENT), and ZIP_TRUNCATE starts an existing one empty.
            h.z = zip_open_from_source(target, ZIP_CREATE | ZIP_TRUNCATE, &error);
            if (!h.z)
                zip_source_free(target);
        }
        const int err = zip_error_code_zip(&error);
        zip_error_fini(&error);
        if (!h.z)
            return Status::ioError("Cannot create the archive " + archive.string() + ": " +
                                   (failure.ok() ? codeText(err) : failure.message()));
    }
    for (const ArchiveItem& item : items) {
        // libzip reads the files only when it writes the archive, and then does not say which
        // one failed: each is checked here first.
        {
            std::unique_ptr<File> check;
            if (Status s = files_.open(item.source, OpenMode::Read, check); !s)
                return s;
        }
        // Errors go into the handle's error, which is why the message below comes from
        // zip_strerror(h.z).
        zip_source_t* src = readSourceOf(files_, item.source, &failure, zip_get_error(h.z));
        if (!src)
            return Status::ioError("Cannot read " + item.source.string() + ": " + zip_strerror(h.z));
        // With ZIP_FL_OVERWRITE, a second item of the same name replaces the earlier entry, so the
        // later item wins.
        zip_int64_t index = zip_file_add(h.z, item.name.c_str(), src, ZIP_FL_OVERWRITE);
        if (index < 0) {
            // The source is freed here only because zip_file_add failed; after a successful add,
            // the archive owns it and discard frees it.
            zip_source_free(src);
            return Status::ioError("Cannot add " + item.name + " to the archive " + archive.string() + ": " +
                                   zip_strerror(h.z));
        }
        auto i = static_cast<zip_uint64_t>(index);
        if (zip_set_file_compression(h.z, i, ZIP_CM_DEFLATE,
                                     static_cast<zip_uint32_t>(options_.compressionLevel)) != 0 ||
            zip_file_set_encryption(h.z, i, method, password.c_str()) != 0)
            return Status::ioError("Cannot add " + item.name + " to the archive " + archive.string() + ": " +
                                   zip_strerror(h.z));
    }
    if (progress) {
        // With 0.01 precision, the callback runs at about every 1% of progress.
        zip_register_progress_callback_with_state(h.z, 0.01, reportProgress, nullptr, progress);
        zip_register_cancel_callback_with_state(h.z, cancelRequested, nullptr, progress);
    }
    // The archive is written beside its place and renamed into it when it is complete.
    if (zip_close(h.z) != 0) {
        // The code is read before text, and a cancel through cancelRequested shows up as
        // ZIP_ER_CANCELLED.
        int code = zip_error_code_zip(zip_get_error(h.z));
        std::string text = failure.ok() ? std::string(zip_strerror(h.z)) : failure.message();
        if (code == ZIP_ER_CANCELLED)
            return Status::cancelled("Stopped by the user: the archive " + archive.string() +
                                     " was not written");
        return Status::ioError("Cannot write the archive " + archive.string() + ": " + text);
    }
    // zip_close has freed the handle, so clearing the pointer keeps ZipHandle from discarding it a
    // second time.
    h.z = nullptr;
    return Status::success();
}

Status ZipArchiver::list(const fs::path& archive, std::vector<ArchiveEntryInfo>& out) {
    ZipHandle h;
    if (Status s = openForReading(files_, archive, h); !s)
        return s;
    return listOpen(h.z, out);
}

// Reads every file entry in full with a sink that drops the bytes, so the size, CRC and AES checks
// run without writing anything, and the first failure is returned. Progress counts indexes: the
// file entry at index 2 of 10 reports 3 of 10, and directories report nothing but still count in
// the total.
Status ZipArchiver::test(const fs::path& archive, const std::string& password, ProgressSink* progress) {
    ZipHandle h;
    if (Status s = openForReading(files_, archive, h); !s)
        return s;
    std::vector<ArchiveEntryInfo> entries;
    listOpen(h.z, entries);
    // zip_fopen_index uses this default for every entry, encrypted or not.
    zip_set_default_password(h.z, password.c_str());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].directory)
            continue;
        Status s = readEntry(
            h.z, i, entries[i], archive, password, [](const char*, std::size_t) { return Status::success(); },
            nullptr);
        if (!s)
            return s;
        if (progress)
            progress->progress(static_cast<long>(i + 1), static_cast<long>(entries.size()));
    }
    return Status::success();
}

// Only the first encrypted file entry is opened, and its result decides the answer. An archive
// with no encrypted file entries accepts any password.
Status ZipArchiver::checkPassword(const fs::path& archive, const std::string& password) {
    ZipHandle h;
    if (Status s = openForReading(files_, archive, h); !s)
        return s;
    std::vector<ArchiveEntryInfo> entries;
    listOpen(h.z, entries);
    zip_set_default_password(h.z, password.c_str());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].directory || !entries[i].encrypted)
            continue;
        // Opening an entry checks the password's verifier.
        zip_file_t* f = zip_fopen_index(h.z, i, 0);
        if (f) {
            zip_fclose(f);
            return Status::success();
        }
        int code = zip_error_code_zip(zip_get_error(h.z));
        if (code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD)
            return wrongPassword(archive);
        return Status::corruption("The entry \"" + entries[i].name + "\" of the archive " + archive.string() +
                                  " cannot be read: " + zip_strerror(h.z));
    }
    return Status::success();
}

// Refuses a target that already exists, checks the entries against the archive size and the free
// space, and only then creates the target and writes the entries in order. On any failure the
// whole target tree is removed; the target did not exist before, so this removes only what the
// call made.
Status ZipArchiver::extract(const fs::path& archive, const std::string& password, const fs::path& targetDir,
                            ProgressSink* progress) {
    if (entryExists(files_, targetDir))
        return Status::invalidArgument("Cannot extract into " + targetDir.string() + ": it exists already");
    ZipHandle h;
    if (Status s = openForReading(files_, archive, h); !s)
        return s;
    std::vector<ArchiveEntryInfo> entries;
    listOpen(h.z, entries);
    std::uint64_t archiveSize = 0;
    if (Status s = files_.fileSize(archive, archiveSize); !s)
        return Status::ioError("Cannot read the archive " + archive.string() + ": " + s.message());
    // Free space is measured where the target will be created; a bare name such as "out" has an
    // empty parent, which becomes ".".
    fs::path parent = targetDir.parent_path().empty() ? fs::path(".") : targetDir.parent_path();
    std::uint64_t freeSpace = 0;
    if (options_.freeSpace)
        freeSpace = options_.freeSpace(parent);
    else if (!files_.freeSpace(parent, freeSpace))
        freeSpace = 0;
    if (Status s = checkEntriesForExtraction(entries, archiveSize, freeSpace); !s)
        return s;

    if (Status s = files_.createDirectories(targetDir); !s)
        return Status::ioError("Cannot create the folder " + targetDir.string() + ": " + s.message());
    zip_set_default_password(h.z, password.c_str());
    // Progress is the sum of declared sizes in parts per thousand. For example, with a total of
    // 2000 and 500 bytes done, it reports 250 of 1000; a total of 0 reports 1000 at once.
    std::uint64_t total = 0, done = 0;
    for (const auto& e : entries)
        total += e.size;
    auto advanced = [&](std::uint64_t n) {
        done += n;
        if (!progress)
            return false;
        progress->progress(total ? static_cast<long>(done * 1000 / total) : 1000, 1000);
        return progress->keepResponsive();
    };
    Status result;
    // The loop stops at the first failure, since `result` is then false.
    for (std::size_t i = 0; i < entries.size() && result; ++i) {
        fs::path path = targetDir;
        for (const std::string& c : entryComponents(entries[i].name))
            path /= c;
        // A directory entry creates itself, and a file creates its parent folder, so entries in
        // any order find their folder in place.
        const fs::path folder = entries[i].directory ? path : path.parent_path();
        if (Status s = files_.createDirectories(folder); !s) {
            result = Status::ioError("Cannot create the folder " + folder.string() + ": " + s.message());
            break;
        }
        if (!entries[i].directory)
            result = writeEntryFile(files_, h.z, i, entries[i], archive, password, path, advanced);
    }
    if (!result) {
        (void)files_.removeTree(targetDir);
        return result;
    }
    return Status::success();
}

} // namespace zel
