/*
 * Carries out the header command. It collects FIELD=VALUE pairs, opens the well, decodes the
 * header and extension from the files' raw bytes, applies each pair through the field list's
 * setters, writes both files with writeHeaderFiles and prints the result as JSON. The JSON comes
 * from inserting each field's dotted and indexed name into a Node tree under "header" or
 * "extension", then printing that tree with line breaks only at the upper levels. Any refused pair
 * returns before anything is written, and the exclusive lock is held only while fields are being
 * changed.
 */
#include "header/cli/HeaderCommand.h"

#include <iostream>
#include <memory>
#include <sstream>

#include "header/HeaderFields.h"
#include "header/HeaderFiles.h"
#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Json.h"
#include "wellstore/Ansi.h"
#include "wellstore/FileIO.h"
#include "wellstore/OpenWell.h"
#include "wellstore/WellLock.h"

namespace zel {
namespace {

// The fields as a tree: "Cores[1].Cut" is member Cut of item 1 of member Cores.
struct Node {
    // Members keep the order in which they were first inserted, so JSON keys follow the order of
    // the field list.
    std::vector<std::pair<std::string, std::unique_ptr<Node>>> members;
    std::vector<std::unique_ptr<Node>> items;
    std::string value; // a leaf's JSON
    bool leaf = false;

    // Finds the child by a linear search, or appends a new empty one when the name is not there
    // yet.
    Node& member(const std::string& name) {
        for (auto& [n, child] : members)
            if (n == name)
                return *child;
        members.emplace_back(name, std::make_unique<Node>());
        return *members.back().second;
    }
    // Grows the array up to index i with empty nodes, so a name that reaches item 2 first also
    // creates items 0 and 1.
    Node& item(std::size_t i) {
        while (items.size() <= i)
            items.push_back(std::make_unique<Node>());
        return *items[i];
    }
};

// "Cores[1].Cut" walks member Cores, then item 1, then member Cut, and marks that node a leaf.
// After ']' the next separator is '.', so the key between them is empty and is skipped.
void insert(Node& root, const std::string& name, std::string value) {
    Node* n = &root;
    std::size_t pos = 0;
    while (pos < name.size()) {
        std::size_t end = name.find_first_of(".[", pos);
        std::string key = name.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (!key.empty())
            n = &n->member(key);
        if (end == std::string::npos)
            break;
        if (name[end] == '[') {
            std::size_t close = name.find(']', end);
            // The digits between the brackets pick the array item, creating it if needed, and the
            // walk resumes after ']'.
            n = &n->item(static_cast<std::size_t>(std::stoul(name.substr(end + 1, close - end - 1))));
            pos = close + 1;
        } else {
            pos = end + 1;
        }
    }
    n->leaf = true;
    n->value = std::move(value);
}

// The two top levels one member a line, arrays of records one record a line, the rest inline.
void print(std::ostream& o, const Node& n, int depth) {
    const std::string pad(static_cast<std::size_t>(2 * depth), ' ');
    if (n.leaf) {
        o << n.value;
    } else if (!n.members.empty()) {
        // Objects at depth 0 and 1 put each member on a line of its own. Children of an inline
        // object are printed at depth 99, so everything below them stays inline too.
        const bool lines = depth < 2;
        o << "{";
        for (std::size_t i = 0; i < n.members.size(); ++i) {
            o << (i ? "," : "") << (lines ? "\n" + pad + "  " : (i ? " " : ""));
            o << json::quote(n.members[i].first) << ": ";
            print(o, *n.members[i].second, lines ? depth + 1 : 99);
        }
        o << (lines ? "\n" + pad : "") << "}";
    } else {
        // An array breaks lines only at depth 2 or less and only when its items are records. So
        // Cores prints one record a line, while a leaf array such as DlsLocation stays on one
        // line.
        const bool lines = depth <= 2 && !n.items.empty() && !n.items.front()->leaf;
        o << "[";
        for (std::size_t i = 0; i < n.items.size(); ++i) {
            o << (i ? "," : "") << (lines ? "\n" + pad + "  " : (i ? " " : ""));
            print(o, *n.items[i], 99);
        }
        o << (lines ? "\n" + pad : "") << "]";
    }
}

} // namespace

std::string headerJson(const WellHeader& header, const HeaderExtension& extension) {
    Node root;
    for (const auto& f : headerFields()) {
        std::string v = f.get(header, extension);
        // Texts are converted from ANSI to UTF-8 and quoted; numbers go out exactly as get returns
        // them.
        if (f.kind == HeaderField::Kind::Text)
            v = json::quote(ansi::toUtf8(v));
        insert(root.member(f.inExtension ? "extension" : "header"), f.name, std::move(v));
    }
    std::ostringstream o;
    print(o, root, 0);
    o << "\n";
    return o.str();
}

int runHeaderCommand(const std::filesystem::path&, const ParsedArgs& args) {
    // The well folder is the first positional argument, and any further positionals are the
    // FIELD=VALUE pairs.
    const std::string& wellDir = args.positional(0);
    std::vector<std::pair<std::string, std::string>> sets;
    // Pairs are taken only when --set is given, so a stray argument can never change the files.
    if (args.has("--set") && args.positionalCount() < 2)
        return usageError("header", "--set needs FIELD=VALUE");
    if (args.positionalCount() > 1 && !args.has("--set"))
        return usageError("header",
                          "unexpected argument '" + args.positional(1) + "' (fields are changed with --set)");
    for (std::size_t i = 1; i < args.positionalCount(); ++i) {
        const std::string& a = args.positional(i);
        std::size_t eq = a.find('=');
        // The '=' must be present and must not be the first character; the value may be empty, so
        // "Company=" clears the field.
        if (eq == std::string::npos || eq == 0)
            return usageError("header", "FIELD=VALUE: '" + a + "' is not FIELD=VALUE");
        sets.emplace_back(a.substr(0, eq), a.substr(eq + 1));
    }

    // A window holding the well open would later write its own copy of the header over the change.
    WellLock lock;
    // Only a change needs the exclusive lock; printing alone takes none.
    if (!sets.empty())
        if (Status s = WellLock::exclusive(wellDir, lock); !s)
            return fail("header", s.message());
    WellSession well;
    if (Status s = openWellFolder(wellDir, well); !s)
        return fail("header", s.message());
    // The files' own bytes, not the opened well's tidied copy: fields nobody set stay as they are.
    Bytes hb, xb;
    // The raw bytes are read again here because the opened well's copy is a tidied one.
    if (Status s = fileio::readWhole(well.headerPath, hb); !s)
        return fail("header", s.message());
    WellHeader header = WellHeader::decode(hb);
    HeaderExtension extension;
    const auto ext = extensionPath(well.headerPath);
    // Without an extension file the default-constructed extension is used, and a --set then writes
    // one.
    if (fileio::exists(ext)) {
        // Only the first HeaderExtension::kSize bytes are read, whatever the file's length.
        if (Status s = fileio::readAt(ext, 0, HeaderExtension::kSize, xb); !s)
            return fail("header", s.message());
        extension = HeaderExtension::decode(xb);
    }

    if (!sets.empty()) {
        // The latest accepted year is read once from the system clock and passed to every setter.
        const int latest = latestYear(SystemClock());
        // Pairs change only the in-memory copies, in command-line order, so a later pair for the
        // same field wins. The first refusal returns before writeHeaderFiles, so the files change
        // for all pairs or for none.
        for (const auto& [name, value] : sets) {
            const HeaderField* f = findHeaderField(name);
            if (!f)
                return fail("header", "unknown field " + name + " (zelcli header WELLDIR names every field)");
            if (!f->set)
                return fail("header", name + " cannot be set: it decides the depth grid of the well's files");
            if (Status s = f->set(header, extension, value, latest); !s)
                return fail("header", s.message());
        }
        if (Status s = writeHeaderFiles(well.headerPath, header, extension); !s)
            return fail("header", s.message());
    }
    // The output shows the values after the changes, the same ones just written.
    std::cout << headerJson(header, extension);
    return 0;
}

} // namespace zel
