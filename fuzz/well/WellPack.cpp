/*
 * Turns a well directory into one byte string and back. packWell appends an entry for each
 * fixed-suffix file that exists, in kSuffixes order. It then appends one for every other regular
 * file named after the data file. unpackWell walks the entries and writes each one under dir's
 * base name: fixed files by their kind byte, curve files by kind 9 with their suffix and a NUL in
 * front of the bytes. Unpacking takes any byte string, so packed seeds can be mutated freely.
 */
#include "fuzz/well/WellPack.h"

#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zel::fuzz {
namespace {

namespace fs = std::filesystem;

// Kinds 0 to 8 are these files; kind 9 is a curve file.
constexpr std::array<const char*, 9> kSuffixes = {".hdr",         ".hdrV2",         ".well",
                                                  ".well.ltxt",   ".well.etxt",     ".well.Curves",
                                                  ".well.scales", ".well.LogTypes", ".well.CustomColors"};
// unpackWell reduces every kind byte modulo kCurve + 1, that is 10.
constexpr unsigned kCurve = 9;
// The largest length three bytes can hold.
constexpr std::size_t kMaxEntry = 0xFFFFFF;

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& p, std::string_view bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Writes the kind byte, then the length low byte first, then the bytes; content past kMaxEntry is
// dropped. A 300-byte file gets length bytes 0x2C, 0x01, 0x00.
void entry(std::string& out, unsigned kind, std::string_view bytes) {
    const std::size_t n = std::min(bytes.size(), kMaxEntry);
    out += static_cast<char>(kind);
    for (int i = 0; i < 3; ++i)
        out += static_cast<char>((n >> (8 * i)) & 0xFF);
    out.append(bytes.substr(0, n));
}

// Appends letters, digits and underscores only while the result is at most 12 characters, so it
// ends as a dot plus up to 12 of them. The packed suffix's own leading dot is skipped as a
// non-letter. An empty result becomes ".C", so every curve entry still names a file.
std::string curveSuffix(std::string_view raw) {
    std::string s = ".";
    for (char c : raw)
        if (s.size() <= 12 && (std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            s += c;
    return s.size() > 1 ? s : ".C";
}

} // namespace

std::string packWell(const fs::path& dir) {
    const std::string base = dir.filename().string();
    std::string out;
    for (unsigned k = 0; k < kSuffixes.size(); ++k)
        if (fs::exists(dir / (base + kSuffixes[k])))
            entry(out, k, readFile(dir / (base + kSuffixes[k])));
    const std::string dataName = base + ".well";
    std::error_code ec;
    // With the error_code form, a directory that cannot be read ends the scan instead of throwing.
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const std::string name = e.path().filename().string();
        // Matches every "<base>.well.*" file, the fixed text, Curves and other files too; the
        // check below removes those.
        if (!e.is_regular_file() || name.rfind(dataName + ".", 0) != 0)
            continue;
        const std::string suffix = name.substr(dataName.size());
        bool known = false;
        for (const char* s : kSuffixes)
            known |= base + s == name;
        if (!known)
            entry(out, kCurve, suffix.substr(0, 13) + '\0' + readFile(e.path()));
    }
    return out;
}

void unpackWell(std::string_view packed, const fs::path& dir) {
    fs::create_directories(dir);
    const std::string base = dir.filename().string();
    std::size_t i = 0;
    // Stops when fewer than four bytes remain for a kind and a length; such trailing bytes are
    // ignored.
    while (i + 4 <= packed.size()) {
        const unsigned kind = static_cast<unsigned char>(packed[i]) % (kCurve + 1);
        std::size_t n = 0;
        for (int b = 0; b < 3; ++b)
            n |= static_cast<std::size_t>(static_cast<unsigned char>(packed[i + 1 + b])) << (8 * b);
        i += 4;
        // substr cuts a length past the end down to what remains. i advances by the bytes actually
        // taken, so it never passes packed.size() and the loop ends.
        std::string_view bytes = packed.substr(i, n);
        i += bytes.size();
        if (kind < kSuffixes.size()) {
            // A repeated kind overwrites the earlier file, since writeFile truncates.
            writeFile(dir / (base + kSuffixes[kind]), bytes);
            continue;
        }
        // Without a NUL the whole entry becomes the suffix and the curve file is written empty.
        const std::size_t nul = bytes.find('\0');
        const std::string_view suffix = bytes.substr(0, nul);
        const std::string_view content =
            nul == std::string_view::npos ? std::string_view() : bytes.substr(nul + 1);
        writeFile(dir / (base + ".well" + curveSuffix(suffix)), content);
    }
}

} // namespace zel::fuzz
