/*
 * Turns a well folder into the parts the office database keeps. It opens the well to learn its
 * header, step and curve slots, then walks the folder for every file and subfolder, reads each
 * file whole and gives it a role by its name. The data file and curve files are sliced into one
 * piece per depth step, and text files into one piece per record. Only the tail past the last
 * step, or the whole of any other file, stays on the file part. The finished parts are handed to
 * digestParts and only then moved into the caller's output, so on any error the output is left as
 * it was.
 */
#include "office/WellCut.h"

#include <algorithm>
#include <map>

#include "office/PartDigests.h"
#include "session/numbers/NumberParsing.h"
#include "wellstore/Ansi.h"
#include "wellstore/CurveFile.h"
#include "wellstore/DepthRecord.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/TextHelpers.h"

namespace zel::office {
namespace {

// Folders nested deeper than this are not a well's.
constexpr int kMaxFolderDepth = 16;

// A symbolic link: it may lead out of the well folder, or round in a circle, so it is not part of
// the well.
bool isLink(FileSystem& fs, const std::filesystem::path& p) {
    // A failed status call counts as not a link, so the entry is then judged by isDirectory and
    // isFile.
    FileStatus st;
    return fs.status(p, st) && st.kind == zel::FileKind::Link;
}

// Every entry below dir.
Status listFolder(FileSystem& fs, const std::filesystem::path& dir, const std::string& rel, int depth,
                  std::vector<std::pair<std::string, bool>>& out) {
    // Depth 0 is the well folder itself, and the contents of folders down to 16 levels below it
    // are listed. Reaching a folder 17 levels down fails the whole cut instead of skipping that
    // folder.
    if (depth > kMaxFolderDepth)
        return Status::invalidArgument("The folder " + dir.string() +
                                       " lies too deep inside the well folder.");
    std::vector<std::string> names;
    if (Status s = fs.children(dir, names); !s)
        return s;
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::filesystem::path p = dir / name;
        // The relative path always uses '/' between names, whatever the platform's separator; for
        // example "logs", then "logs/a.txt".
        const std::string r = rel.empty() ? name : rel + "/" + name;
        if (isLink(fs, p))
            continue;
        // Each folder is recorded before its contents. Entries that are neither a folder nor a
        // file are dropped.
        if (fs.isDirectory(p)) {
            out.emplace_back(r, true);
            if (Status s = listFolder(fs, p, r, depth + 1, out); !s)
                return s;
        } else if (fs.isFile(p)) {
            out.emplace_back(r, false);
        }
    }
    return Status::success();
}

// Blanks around the extension are trimmed and one leading dot is removed, so " .GAS " gives "GAS".
// A blank extension or a lone "." gives empty, which marks a slot to skip.
std::string curveNameOf(const std::string& extension) {
    std::string name = trimBlanks(extension);
    if (!name.empty() && name[0] == '.')
        name.erase(0, 1);
    return name;
}

// Returns up to n bytes starting at from, clipped at the end of b. An offset at or past the end
// gives an empty slice, which is how steps beyond a short file get no bytes; for example, size
// 100, from 80 and n 56 give 20 bytes.
Bytes slice(const Bytes& b, std::uint64_t from, std::uint64_t n) {
    if (from >= b.size())
        return {};
    const std::uint64_t end = std::min<std::uint64_t>(b.size(), from + n);
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(from), b.begin() + static_cast<std::ptrdiff_t>(end));
}

// Intervals are read from 1 upward and stop at the first one whose start text has a leadingNumber
// of 0, so intervals after it are never read.
std::vector<CurveScale> scalesOf(const ScaleTable& t, int slot) {
    std::vector<CurveScale> out;
    for (int i = 1; i <= ScaleTable::kIntervals; ++i) {
        const std::string start = t.at(ScaleTable::Start, i, slot).str();
        if (leadingNumber(start) == 0)
            break;
        out.push_back({i, ansi::toUtf8(start), ansi::toUtf8(t.at(ScaleTable::Stop, i, slot).str()),
                       ansi::toUtf8(t.at(ScaleTable::Range, i, slot).str())});
    }
    return out;
}

} // namespace

// The cleaned UWI and the cleaned first location field are joined. Only when both clean to empty
// is the composed location used instead, and the result is converted to UTF-8 last.
std::string wellKeyOf(const WellHeader& h) {
    std::string key = CleanText(h.Uwi.rawView()) + CleanText(h.NtsLocation[0].rawView());
    if (key.empty())
        key = ComposeLocation(h);
    return ansi::toUtf8(key);
}

Status cutWellFolder(const std::filesystem::path& wellDir, WellParts& out) {
    WellSession session;
    if (Status s = openWellFolder(wellDir, session); !s)
        return s;
    WellParts parts;
    WellDescription& d = parts.description;
    d.key = wellKeyOf(session.header);
    // An empty key is refused before any file of the folder is read.
    if (d.key.empty())
        return Status::invalidArgument("The well " + wellDir.string() +
                                       " has neither a unique well identifier nor a location in its header; "
                                       "the office tells wells apart by one of them.");
    // The folder name comes from the parent of the session's data file, not from wellDir.
    d.folder = session.dataPath.parent_path().filename().string();
    d.header = session.header;
    d.step = session.step;
    d.steps = depthRows(session.top(), session.bottom(), session.step);

    // The roles of the well's own files, by name within the folder.
    std::map<std::string, std::pair<FileKind, std::string>> roles;
    // The data file is set with operator[] and every other role with emplace. When two roles name
    // the same file, the data role always wins; otherwise the first role given keeps the file.
    roles[session.dataPath.filename().string()] = {FileKind::Data, ""};
    roles.emplace(session.file(".ltxt").filename().string(), std::make_pair(FileKind::LithoTexts, ""));
    roles.emplace(session.file(".etxt").filename().string(), std::make_pair(FileKind::EngTexts, ""));
    // Slots run from 1 to 8, while the session arrays are indexed from 0.
    for (int slot = 1; slot <= 8; ++slot) {
        const std::string& ext = session.curveExtensions[static_cast<std::size_t>(slot - 1)];
        const std::string name = curveNameOf(ext);
        if (name.empty())
            continue;
        CurveInfo c;
        c.slot = slot;
        c.extension = ansi::toUtf8(trimBlanks(ext));
        c.curve = ansi::toUtf8(name);
        c.definition = session.curveDefinitions[static_cast<std::size_t>(slot - 1)];
        c.color = session.customColors[static_cast<std::size_t>(slot - 1)];
        c.scales = scalesOf(session.scales, slot);
        // Two slots of one extension share the file; the first names it.
        const std::filesystem::path file = session.file(trimBlanks(ext));
        // A curve whose file does not exist is still described, but no file gets its Curve role,
        // so it contributes no step samples.
        if (fileio::exists(file))
            roles.emplace(file.filename().string(), std::make_pair(FileKind::Curve, c.curve));
        d.curves.push_back(std::move(c));
    }

    std::vector<std::pair<std::string, bool>> entries;
    if (Status s = listFolder(currentFileSystem(), wellDir, "", 0, entries); !s)
        return s;
    // After this sort, contents[i] always belongs to parts.files[i], and contentOf relies on that
    // pairing.
    std::sort(entries.begin(), entries.end()); // byte order of the paths, as the server sorts them
    std::vector<const FilePart*> curveFiles;
    const FilePart* dataFile = nullptr;
    std::vector<std::pair<TextFile, const FilePart*>> textFiles;
    std::vector<Bytes> contents; // whole contents of the cut files, beside parts.files
    parts.files.reserve(entries.size());
    contents.reserve(entries.size());
    for (const auto& [rel, isFolder] : entries) {
        FilePart f;
        f.path = rel;
        Bytes bytes;
        if (isFolder) {
            f.kind = FileKind::Folder;
        } else {
            if (Status s = fileio::readWhole(wellDir / rel, bytes); !s)
                return s;
            f.size = bytes.size();
            // Roles apply only to files directly in the well folder. A file of the same name in a
            // subfolder is kept whole.
            auto role = rel.find('/') == std::string::npos ? roles.find(rel) : roles.end();
            if (role == roles.end()) {
                f.kind = FileKind::Whole;
                // Only whole files carry their content at this point; data and curve files get
                // their tails after the slicing below.
                f.content = bytes;
            } else {
                f.kind = role->second.first;
                f.curve = role->second.second;
            }
        }
        parts.files.push_back(std::move(f));
        contents.push_back(std::move(bytes));
    }
    // Pointers into parts.files are taken only after the last push_back, so they stay valid for
    // the rest of the function.
    for (std::size_t i = 0; i < parts.files.size(); ++i) {
        FilePart& f = parts.files[i];
        if (f.kind == FileKind::Data)
            dataFile = &f;
        else if (f.kind == FileKind::Curve)
            curveFiles.push_back(&f);
        else if (f.kind == FileKind::LithoTexts)
            textFiles.emplace_back(TextFile::Litho, &f);
        else if (f.kind == FileKind::EngTexts)
            textFiles.emplace_back(TextFile::Eng, &f);
    }
    // Curves are sorted by name so that every step's samples list comes out in curve-name order.
    std::sort(curveFiles.begin(), curveFiles.end(),
              [](const FilePart* a, const FilePart* b) { return a->curve < b->curve; });
    // Recovers a part's index from its address in parts.files to find its bytes in contents.
    auto contentOf = [&](const FilePart* f) -> const Bytes& {
        return contents[static_cast<std::size_t>(f - parts.files.data())];
    };

    // Steps: the data file's record and every curve's samples at each depth of the well.
    const auto n = static_cast<std::uint64_t>(d.steps);
    parts.steps.resize(static_cast<std::size_t>(n));
    for (std::uint64_t k = 0; k < n; ++k) {
        StepPart& s = parts.steps[static_cast<std::size_t>(k)];
        // Each step's depth is top plus k steps, rounded to hundredths. For example, top 1000,
        // step 0.5 and k 3 give 1001.5, which is key 100150.
        s.depth = depthKey(session.top() + static_cast<double>(k) * session.step);
        if (dataFile)
            s.record = slice(contentOf(dataFile), k * DepthRecord::kSize, DepthRecord::kSize);
        for (const FilePart* c : curveFiles)
            if (k * kCurveStepBytes < c->size)
                s.curves.push_back({c->curve, slice(contentOf(c), k * kCurveStepBytes, kCurveStepBytes)});
    }
    // What lies past the last step stays with the file.
    if (dataFile)
        parts.files[static_cast<std::size_t>(dataFile - parts.files.data())].content =
            slice(contentOf(dataFile), n * DepthRecord::kSize, dataFile->size);
    for (const FilePart* c : curveFiles)
        parts.files[static_cast<std::size_t>(c - parts.files.data())].content =
            slice(contentOf(c), n * kCurveStepBytes, c->size);

    // Texts: every record of both files, in use or not, the last one as long as the file holds.
    for (TextFile kind : {TextFile::Litho, TextFile::Eng}) {
        for (const auto& [k, f] : textFiles) {
            if (k != kind)
                continue;
            const std::size_t size = textRecordSize(kind);
            // The count rounds up, so a partial last record is kept as a short part. For example,
            // 250 bytes with 100-byte records give three parts, the last one 50 bytes long.
            const std::uint64_t count = (f->size + size - 1) / size;
            for (std::uint64_t m = 0; m < count; ++m)
                parts.texts.push_back(
                    {kind, static_cast<std::int64_t>(m + 1), slice(contentOf(f), m * size, size), {}});
        }
    }
    // Runs only once every part, including the data and curve tails, is filled in.
    digestParts(parts);
    out = std::move(parts);
    return Status::success();
}

} // namespace zel::office
