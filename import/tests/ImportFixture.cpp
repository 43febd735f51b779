/*
 * Builds the temporary well behind ImportWell and reads its curves back as plain floats for the
 * tests to compare.
 */
#include "import/tests/ImportFixture.h"

#include <fstream>

#include "wellstore/CurveFile.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"

namespace zel::testing {

ImportWell::ImportWell(const SmallWell& w) {
    WellPaths p = writeSmallWell(dir.path() / "TESTWELL", w);
    session.headerPath = p.header;
    session.dataPath = p.data;
    // The session is only usable once its files are loaded; a failure throws with the load's
    // message so the test stops at once.
    Status s = loadWellFiles(session);
    if (!s)
        throw std::runtime_error(s.message());
}

std::filesystem::path ImportWell::write(const std::string& name, const std::string& content) const {
    std::filesystem::path p = dir.path() / name;
    // Binary mode keeps the content's line endings exactly as given, and the temporary stream is
    // flushed and closed before the path is returned.
    std::ofstream(p, std::ios::binary) << content;
    return p;
}

std::vector<float> ImportWell::samples(const std::string& ext) const {
    std::filesystem::path f = session.file(ext);
    // Samples are 4-byte floats. A curve file whose size cannot be read gives a count of 0 and an
    // empty vector.
    auto n = fileio::size(f).value_or(0) / 4;
    std::vector<float> out;
    readCurveSamples(f, 0, n, out);
    return out;
}

std::vector<std::int64_t> ImportWell::changed(const std::string& ext) const {
    std::vector<std::int64_t> idx;
    std::vector<float> s = samples(ext);
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] != kNoSample)
            idx.push_back(static_cast<std::int64_t>(i));
    return idx;
}

} // namespace zel::testing
