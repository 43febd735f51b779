/*
 * Keeps two lists for the add-a-curve dialog, the placeholder slots and the known log types no
 * slot uses, and converts one placeholder into a chosen type. rebuild fills both lists from the
 * session's eight slots. convert takes indices into those lists, so the indices must come from the
 * last rebuild. After changing the session, convert rebuilds the lists and writes the files
 * through saveChanges.
 */
#include "curves/AddNewCurve.h"

#include <algorithm>
#include <system_error>

#include "session/CurveDefaults.h"
#include "wellstore/FileIO.h"

namespace zel {

void AddNewCurveState::rebuild() {
    customEntries_.clear();
    customSlots_.clear();
    available_.clear();
    // customSlots_ runs parallel to customEntries_, holding the 1-based slot of each listed
    // placeholder.
    for (int s = 1; s <= 8; ++s) {
        const std::string& e = session_.curveExtensions[static_cast<std::size_t>(s - 1)];
        if (!isCustomExtension(e))
            continue;
        customEntries_.push_back(session_.curveDefinitions[static_cast<std::size_t>(s - 1)].Label.str() +
                                 " " + e);
        customSlots_.push_back(s);
    }
    // A type is available when slotOf returns 0, meaning no slot has its extension.
    for (const LogType& t : kLogTypes)
        if (session_.slotOf(t.extension) == 0)
            available_.push_back(t.extension);
    std::sort(available_.begin(), available_.end());
}

void AddNewCurveState::load(UserGateway& gateway) {
    rebuild();
    if (customEntries_.empty())
        gateway.message("You used up all your curves");
}

bool AddNewCurveState::convert(int customIndex, int typeIndex, UserGateway& gateway) {
    if (customIndex < 0 || customIndex >= static_cast<int>(customSlots_.size()))
        return false;
    if (typeIndex < 0 || typeIndex >= static_cast<int>(available_.size()))
        return false;
    const int slot = customSlots_[static_cast<std::size_t>(customIndex)];
    const std::string type = available_[static_cast<std::size_t>(typeIndex)];
    // The old extension is copied before the slot is overwritten; it names the curve file to
    // rename.
    const std::string old = session_.curveExtensions[static_cast<std::size_t>(slot - 1)];
    if (gateway.ask("Are you sure you want to convert\n" + old + " to " + type, Buttons::YesNo) !=
        Answer::Yes)
        return false;

    // Each step goes on when the one before failed: a missing curve file still leaves the slot
    // with its new type.
    if (session_.isOpen() && fileio::exists(session_.file(old)))
        currentFileSystem().rename(session_.file(old), withSuffix(session_.dataPath, type));
    session_.curveExtensions[static_cast<std::size_t>(slot - 1)] = type;
    session_.curveDefinitions[static_cast<std::size_t>(slot - 1)] =
        defaultCurveDefinition(type, session_.header.Units.str(), DefaultsFor::Conversion);
    applyDefaultScale(session_.scales, slot, type, session_.header.TopDepth, session_.header.BottomDepth,
                      DefaultsFor::Conversion);
    // Rebuilding drops the converted slot from the custom list and its type from the available
    // list.
    rebuild();
    saveChanges();
    return true;
}

void AddNewCurveState::saveChanges() {
    // Without an open well there are no files: the names would be relative to the current directory.
    if (!session_.isOpen())
        return;
    (void)writeLogTypes(session_.file(".LogTypes"), session_.curveExtensions);
    (void)writeCurveDefinitions(session_.file(".Curves"), session_.curveDefinitions);
    (void)writeScaleTable(session_.file(".scales"), session_.scales);
}

} // namespace zel
