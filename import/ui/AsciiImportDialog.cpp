/*
 * Builds the modal column-import window and drives an ASCII import into the open well.
 * OpenImportFile picks a file and fills the read-only preview. Import reads the header count,
 * depth column and eight slot columns from the line edits. It then runs AsciiImportFile inside a
 * WellRewrite, with the progress bar as the sink, and reports failures and diagnostics through the
 * gateway. showAsciiImport opens the window only when a data path is set, and asks for the file
 * before showing it.
 */
#include "import/ui/AsciiImportDialog.h"
#include "session/WellRewrite.h"

#include "platform/ui/QtProgress.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include "import/AsciiImport.h"
#include "import/ui/DisplayText.h"
#include "session/LogView.h"
#include "wellstore/TextHelpers.h"

namespace zel::ui {

AsciiImport::AsciiImport(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
    setObjectName("AsciiImport");
    setWindowTitle("Import file");
    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName("Text1");
    text1_->setReadOnly(true);
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(name);
        return e;
    };
    text2_ = edit("Text2");
    text2_->setText("0");
    text3_ = edit("Text3");
    // There are eight column edits, one per curve slot. Their labels come from the session's curve
    // extensions in the same order.
    const char* names[8] = {"Text4", "Text5", "Text6", "Text7", "Text8", "Text9", "Text10", "Text11"};
    for (int i = 0; i < 8; ++i)
        columns_[static_cast<std::size_t>(i)] = edit(names[i]);

    auto* grid = new QGridLayout(this);
    grid->addWidget(text1_, 0, 0, 1, 6);
    grid->addWidget(new QLabel("Header =", this), 1, 0);
    grid->addWidget(text2_, 1, 1);
    grid->addWidget(new QLabel("ASCII Lines", this), 1, 2);
    grid->addWidget(new QLabel("Depth = ", this), 2, 0);
    grid->addWidget(text3_, 2, 1);
    for (int side = 0; side < 2; ++side) {
        grid->addWidget(new QLabel("Variable", this), 3, side * 3);
        grid->addWidget(new QLabel("Column", this), 3, side * 3 + 1);
    }
    const CurveExtensions& ext = ctx_.view.session().curveExtensions;
    for (int s = 0; s < 8; ++s) {
        // An empty extension leaves its label blank, but the column edit is still placed.
        std::string e = CleanText(ext[static_cast<std::size_t>(s)]);
        auto* label = new QLabel(e.empty() ? QString() : displayText(e + "="), this);
        label->setObjectName(QString("SlotLabel%1").arg(s + 1));
        // Slots 0 to 3 fill the left pair of grid columns and slots 4 to 7 the right pair, on grid
        // rows 4 to 7. For example, slot 5 lands on row 5, in columns 3 and 4.
        int side = s / 4, row = 4 + s % 4;
        grid->addWidget(label, row, side * 3);
        grid->addWidget(columns_[static_cast<std::size_t>(s)], row, side * 3 + 1);
    }
    auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(name);
        // Turned off so that no button becomes the dialog's default, which Enter in a line edit
        // would otherwise press.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* import = button("Command1", "Import");
    QPushButton* another = button("Command3", "Import Another File");
    QPushButton* exit = button("Command2", "Exit");
    grid->addWidget(import, 8, 0);
    grid->addWidget(another, 8, 1, 1, 2);
    grid->addWidget(exit, 8, 3);
    grid->addWidget(new QLabel("Percent complete", this), 9, 0);
    progress_ = new QProgressBar(this);
    progress_->setObjectName("ProgressBar1");
    progress_->setRange(0, 100);
    progress_->setValue(0);
    grid->addWidget(progress_, 9, 1, 1, 5);
    resize(620, 520);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(import, &QPushButton::clicked, this, &AsciiImport::Import);
    connect(another, &QPushButton::clicked, this, &AsciiImport::OpenImportFile);
    // Exit only hides the dialog, and exec in showAsciiImport returns once it is hidden.
    connect(exit, &QPushButton::clicked, this, &QDialog::hide);
}

void AsciiImport::OpenImportFile() {
    auto chosen = ctx_.chooser.openFile("Import file", {},
                                        "Text files (*.txt *.TXT *.asc *.ASC *.csv *.CSV);;All files (*)");
    // A cancelled choice keeps path_. The preview is left untouched only when no file was ever
    // chosen.
    if (chosen)
        path_ = *chosen;
    if (path_.empty())
        return;
    std::string preview;
    AsciiPreview(path_, preview); // a file that cannot be opened leaves the preview empty
    text1_->setPlainText(displayText(preview));
}

void AsciiImport::Import() {
    AsciiImportSettings settings;
    settings.headerLines = columnNumber(text2_->text().toStdString());
    settings.depthColumn = columnNumber(text3_->text().toStdString());
    for (std::size_t s = 0; s < 8; ++s)
        settings.columns[s] = columnNumber(columns_[s]->text().toStdString());
    // A depth column not above zero, or no file, skips the import but still reaches the 100
    // percent bar and "End Of Import".
    if (settings.depthColumn > 0 && !path_.empty()) {
        LogView& view = ctx_.view;
        // The bar stays visible when idle, so the later setValue(100) is seen.
        QtProgress sink(nullptr, progress_, {.hideBarWhenIdle = false});
        AsciiImportResult result;
        Status s;
        {
            // The rewrite is scoped so it ends before any message box appears. If it is refused,
            // the method returns without "End Of Import".
            WellRewrite rewrite(view);
            if (!rewrite)
                return;
            s = AsciiImportFile(path_, view.session(), settings, &sink, result);
        }
        if (!s)
            ctx_.gateway.message(s.message(), Icon::Warning);
        if (!result.diagnostics.empty())
            ctx_.gateway.message("ASCII import:\n" + result.diagnostics.format(20), Icon::Information);
    }
    // Both the 100 percent bar and "End Of Import" come after failures and skipped imports alike.
    progress_->setValue(100);
    ctx_.gateway.message("End Of Import");
}

void showAsciiImport(AppContext& ctx) {
    if (CleanText(ctx.view.session().dataPath.string()).empty())
        return; // no well: the window hides at once
    AsciiImport dialog(ctx, ctx.mainWindow);
    // The file is chosen before the window opens. A cancel still opens the window, with an empty
    // preview.
    dialog.OpenImportFile();
    dialog.exec();
}

} // namespace zel::ui
