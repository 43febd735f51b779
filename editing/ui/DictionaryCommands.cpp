/*
 * Loads the program directory's dictionary, shows the dictionary editor modally and runs the
 * sample expansion, reporting each outcome through the gateway. Loading always returns the
 * dictionary object, even when the file is missing or could not be read, and it gives warnings
 * only in the full configuration.
 */
#include "editing/ui/DictionaryCommands.h"

#include "editing/dictionary/ExpandSamples.h"
#include "editing/ui/EditDictionary.h"
#include "session/LogView.h"

namespace zel::ui {

std::shared_ptr<ProgramDictionary> loadProgramDictionary(AppContext& ctx) {
    auto dictionary = std::make_shared<ProgramDictionary>(ctx.programDir / kDictionaryFileName);
    std::vector<DictionaryIssue> issues;
    Status s = dictionary->load(&issues);
    if (!ctx.fullConfiguration)
        return dictionary;
    // Only one warning is given. A missing file comes before any other failure, and line issues
    // are reported only when the load itself succeeded.
    if (s.isNotFound())
        ctx.gateway.message("The dictionary " + dictionary->file().string() +
                                " is missing; it starts empty and is written with the first word added.",
                            Icon::Warning);
    else if (!s)
        ctx.gateway.message(s.message(), Icon::Warning);
    else if (!issues.empty())
        ctx.gateway.message(describeDictionaryIssues(dictionary->file(), dictionary->backupCopy(), issues),
                            Icon::Warning);
    return dictionary;
}

void showEditDictionary(AppContext& ctx, ProgramDictionary& dictionary) {
    EditDictionary window(dictionary, ctx.gateway, ctx.mainWindow);
    window.exec();
}

void expandSamplesCommand(AppContext& ctx, ProgramDictionary& dictionary) {
    LogView& view = ctx.view;
    if (!view.session().isOpen())
        return;
    // Pending edits of the record window are written first. A failed commit ends the command
    // before any interval is asked for.
    if (!view.commit())
        return;
    auto interval = askExpandInterval(ctx.gateway, view.session());
    if (!interval)
        return;
    AskForMissingWords missing(ctx.gateway, dictionary);
    Status s = expandSamples(view.session(), interval->from, interval->to, dictionary.words(), missing);
    // A cancelled word is shown like an error: the user learns that neither file was written.
    if (!s) {
        ctx.gateway.message(kExpandError + s.message(), Icon::Critical);
        return;
    }
    ctx.gateway.message(kExpandFinished, Icon::Information);
}

} // namespace zel::ui
