/*
 * Editable dialog over a HeaderEditor that works on copies of the session's header and extension,
 * with one built page per tab. Every named box is a line edit kept in boxes_. A user edit sends
 * the text to the editor under the box's name, and refresh pulls every box and the combos back
 * from the editor. Choices that change several fields, such as region, well type, core, run and
 * the date arrows, go to the editor and are then followed by refresh. syncing_ is set while
 * refresh runs so the signals it fires do not write back. accept has the editor check the fields
 * and then writes the files. Only after that write succeeds does it copy the result into the
 * session. The viewer configuration disables every input, and its accept skips storing.
 */
#include "header/ui/WellProperties.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "header/HeaderFiles.h"
#include "wellstore/Ansi.h"

namespace zel::ui {
namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// The key filters of the boxes: a refused character is dropped and the caret goes to the end.
class KeyFilter : public QObject {
  public:
    explicit KeyFilter(QObject* parent) : QObject(parent) {}
    // Only key presses that carry text are checked; Backspace and keys without text, such as
    // arrows and Delete, pass through unchanged.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto* edit = qobject_cast<QLineEdit*>(watched);
        auto* key = static_cast<QKeyEvent*>(e);
        const QString text = key->text();
        if (!edit || text.isEmpty() || key->key() == Qt::Key_Backspace)
            return false;
        // The box's filter is the enum stored as an int in the "boxFilter" property by lineEdit;
        // only the first code point of the key text is tested.
        const auto filter = static_cast<BoxFilter>(edit->property("boxFilter").toInt());
        const char32_t c = text.toUcs4().value(0);
        if (boxAcceptsCharacter(filter, c))
            return false;
        // end(false) moves the caret to the end without selecting, and returning true swallows the
        // refused key.
        edit->end(false);
        return true;
    }
};

} // namespace

// One entry of a dialog row: a named line edit (Box), a named date box with arrows (Date), a fixed
// label (Text), or a widget built beforehand (Widget).
struct WellProperties::Item {
    enum Kind { Box, Date, Text, Widget } kind;
    std::string name;
    QString text;
    QWidget* widget = nullptr;
};

namespace {
using Item = WellProperties::Item;
Item B(std::string name) {
    return {Item::Box, std::move(name), {}, nullptr};
}
Item D(std::string name) {
    return {Item::Date, std::move(name), {}, nullptr};
}
Item T(const char* text) {
    return {Item::Text, {}, QString::fromUtf8(text), nullptr};
}
Item W(QWidget* w) {
    return {Item::Widget, {}, {}, w};
}
// Appends the index to the base, for example n("SampleIntervals", 7) gives "SampleIntervals7".
std::string n(const char* base, int i) {
    return base + std::to_string(i);
}
} // namespace

// Edits go only to editor_ while the dialog is open, so Cancel or a failed OK leaves session_ as
// it was.
WellProperties::WellProperties(WellSession& session, UserGateway& gateway, std::filesystem::path programDir,
                               int latestYear, bool fullConfiguration, QWidget* parent)
    : QDialog(parent), session_(session), gateway_(gateway), full_(fullConfiguration),
      editor_(std::make_unique<HeaderEditor>(session.header, session.extension, std::move(programDir),
                                             gateway, latestYear)) {
    setObjectName("WellProperties");
    setWindowTitle("Header Editor");
    keyFilter_ = new KeyFilter(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("Tabs");
    // Tab indices fixed here are the ones a refusal's tab refers to and the ones used to pick the
    // number-based names in buildIntervals and buildSizes.
    for (int tab = 0; tab < kHeaderTabs; ++tab) {
        auto* page = new QWidget;
        page->setObjectName(QString("Tab%1").arg(tab));
        tabs_->addTab(page, kHeaderTabCaptions[static_cast<std::size_t>(tab)]);
        switch (tab) {
        case 0:
            buildWellInfo(page);
            break;
        case 1:
            buildWellInfoCont(page);
            break;
        case 2:
            buildService(page);
            break;
        case 3:
        case 4:
            buildIntervals(page, tab);
            break;
        case 5:
            buildSpudDate(page);
            break;
        case 6:
            buildPersonnel(page);
            break;
        case 7:
        case 8:
            buildSizes(page, tab);
            break;
        case 9:
            buildMudType(page);
            break;
        case 10:
            buildCoreSummary(page);
            break;
        case 11:
            buildWirelineSummary(page);
            break;
        }
    }
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelButton");
    // Connected to the override of accept, which checks the fields and writes them before closing.
    connect(ok, &QPushButton::clicked, this, &WellProperties::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    tabs_->setCurrentIndex(0);
    // Runs after every page is built so all registered boxes and combos show the editor's values.
    // List1 stays empty until a run is chosen or a custom log is added, because only those call
    // refreshLogTypes.
    refresh();
    if (!full_)
        disableInputs();
}

WellProperties::~WellProperties() = default;

QLineEdit* WellProperties::lineEdit(const std::string& name) {
    auto* e = new QLineEdit;
    e->setObjectName(q(name));
    const HeaderBox* b = findHeaderBox(name);
    // Counts characters of the current text the way QLineEdit does, using UTF-16 units; for
    // example, a box limited to 10 holding a 14-character value gets a limit of 14. A name with no
    // HeaderBox gets 32767.
    const int shownLength = static_cast<int>(q(editor_->text(name)).size());
    // A field written longer elsewhere is shown whole, so that leaving it alone keeps it whole.
    e->setMaxLength(std::max(b ? b->maxLength : 32767, shownLength));
    // The filter is installed only for boxes whose definition names one, and the property tells
    // the shared KeyFilter which rule to apply.
    if (b && b->filter != BoxFilter::None) {
        e->setProperty("boxFilter", static_cast<int>(b->filter));
        e->installEventFilter(keyFilter_);
    }
    // Short boxes as wide as their characters, long ones wide enough to read.
    const int digit = e->fontMetrics().horizontalAdvance('0');
    if (b && b->maxLength > 0 && b->maxLength < 30)
        e->setFixedWidth(16 + digit * (std::clamp(b->maxLength, 2, 24) + 1));
    else if (b && b->maxLength >= 30)
        e->setMinimumWidth(std::min(420, digit * b->maxLength));
    // textEdited fires only for user edits, not for setText, so refresh writing a box back does
    // not send the text to the editor again.
    connect(e, &QLineEdit::textEdited, this,
            [this, name](const QString& t) { editor_->setText(name, t.toStdString()); });
    boxes_[q(name)] = e;
    return e;
}

QWidget* WellProperties::dateBox(const std::string& name) {
    auto* w = new QWidget;
    w->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    h->addWidget(lineEdit(name));
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    for (bool up : {true, false}) {
        auto* b = new QToolButton;
        b->setObjectName(q(name + (up ? "Up" : "Down")));
        b->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(16, 11);
        // A spin does not fire textEdited on the box, so refresh is needed to show the new value,
        // such as the wrap from 2025 to 1990.
        connect(b, &QToolButton::clicked, this, [this, name, up] {
            editor_->spin(name, up);
            refresh();
        });
        arrows->addWidget(b);
    }
    h->addLayout(arrows);
    return w;
}

void WellProperties::addRow(QGridLayout* grid, const QString& label, std::initializer_list<Item> items) {
    // Each call adds a new grid row, with the optional label in column 0. The items are laid out
    // in column 1 in one horizontal layout, and a trailing stretch keeps them packed to the left.
    const int row = grid->rowCount();
    if (!label.isEmpty())
        grid->addWidget(new QLabel(label), row, 0);
    auto* h = new QHBoxLayout;
    for (const Item& i : items) {
        switch (i.kind) {
        case Item::Box:
            h->addWidget(lineEdit(i.name));
            break;
        case Item::Date:
            h->addWidget(dateBox(i.name));
            break;
        case Item::Text:
            h->addWidget(new QLabel(i.text));
            break;
        case Item::Widget:
            h->addWidget(i.widget);
            break;
        }
    }
    h->addStretch();
    grid->addLayout(h, row, 1);
}

void WellProperties::buildWellInfo(QWidget* page) {
    auto* g = new QGridLayout(page);
    addRow(g, "Company:", {B("Company")});
    addRow(g, "WellName:", {B("WellName")});
    region_ = new QComboBox;
    region_->setObjectName(box::Region);
    region_->setEditable(true);
    for (const auto& r : HeaderEditor::regions())
        region_->addItem(q(r));
    // currentTextChanged fires for every typed character and for setCurrentText in refresh; the
    // syncing_ guard skips the refresh-driven changes, while a user's choice is followed by
    // refresh to update dependent boxes such as ProvState.
    connect(region_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (syncing_)
            return;
        editor_->chooseRegion(t.toStdString());
        refresh();
    });
    addRow(g, "Location:",
           {W(region_), B(box::Dls), T("/"), B("DlsLocation2"), T("--"), B("DlsLocation3"), T("--"),
            B("DlsLocation4"), T("--"), B("DlsLocation5"), T("W"), B("DlsLocation6")});
    addRow(g, "Prov/State", {B(box::ProvState)});
    addRow(g, "",
           {B("NtsLocation1"), T("--"), B("NtsLocation2"), T("--"), B("NtsLocation3"), T("/"),
            B("NtsLocation4"), T("--"), B("NtsLocation5"), T("--"), B("NtsLocation6")});
    addRow(g, "Lat:",
           {B("LatLong1"), B("LatLong2"), B("LatLong3"), T("Long:"), B("LatLong4"), B("LatLong5"),
            B("LatLong6")});
    addRow(g, "Country:", {B(box::Country)});
    addRow(g, "Location", {B("LocationText")});
    auto* frame = new QGroupBox("Well Type Click One");
    frame->setObjectName("Frame1");
    auto* fh = new QHBoxLayout(frame);
    fh->addWidget(lineEdit(box::WellType));
    for (std::size_t i = 0; i < HeaderEditor::kWellTypes.size(); ++i) {
        auto* o = new QRadioButton(HeaderEditor::kWellTypes[i]);
        o->setObjectName(QString("Option1_%1").arg(i));
        // The radio button's index is passed to chooseWellType, and refresh then shows the
        // resulting text in the WellType box.
        connect(o, &QRadioButton::clicked, this, [this, i] {
            editor_->chooseWellType(i);
            refresh();
        });
        fh->addWidget(o);
    }
    // The frame takes a new row of its own and spans both the label and item columns.
    g->addWidget(frame, g->rowCount(), 0, 1, 2);
    addRow(g, "Field:", {B("Field"), T("License:"), B("License")});
    addRow(g, "Unique Well Identifier:", {B(box::Uwi), T("AFE:"), B("AfeNumber")});
    addRow(g, "KB",
           {B("ElevKB"), T("K.B. - CSG"), B("KbToCasing"), T("GL"), B("ElevGL"), T("RT"), B("ElevRT")});
    addRow(g, "Top Of Gas Data", {T("MD"), B("TopGasData0"), T("TVD"), B("TopGasData1")});
    addRow(g, "Top Of Samples", {T("MD"), B("TopSamples0"), T("TVD"), B("TopSamples1")});
    addRow(g, "Formation", {B("Formation")});
    addRow(g, "Comment1:", {B("Comment1")});
    addRow(g, "Comment2:", {B("Comment2")});
    // Must follow the two addRow calls that register both boxes; after that, Return in Comment1
    // moves focus to Comment2.
    connect(boxes_["Comment1"], &QLineEdit::returnPressed, boxes_["Comment2"],
            qOverload<>(&QWidget::setFocus));
}

void WellProperties::buildWellInfoCont(QWidget* page) {
    auto* g = new QGridLayout(page);
    auto* frame = new QGroupBox("Sample Quality");
    auto* fg = new QGridLayout(frame);
    addRow(fg, "", {T("From:"), B("SampleQuality0"), T("To:"), B("SampleQuality1"), B("SampleQuality2")});
    // Rows 0 and 1 use SampleQualityMore 0–2 and 3–5 as From, To and quality.
    for (int r = 0; r < 2; ++r)
        addRow(fg, "",
               {T("From:"), B(n("SampleQualityMore", 3 * r)), T("To:"), B(n("SampleQualityMore", 3 * r + 1)),
                B(n("SampleQualityMore", 3 * r + 2))});
    g->addWidget(frame, 0, 0, 1, 2);
    addRow(g,
           "Total Depth:", {T("M.D."), B("TotalDepthSamples0"), T("TVD   Samples"), B("TotalDepthSamples1")});
    addRow(g, "Total Depth:", {T("M.D."), B("TotalDepthLogs0"), T("TVD   Logs"), B("TotalDepthLogs1")});
    addRow(g, "Well Location Coordinates:", {B("SurfaceCoords")});
    addRow(g, "", {B("SurfaceCoordsMore0")});
    addRow(g, "Bottom Hole Coordinates:", {B("BottomHoleCoords")});
    addRow(g, "", {B("BottomHoleCoordsMore0")});
    connect(boxes_["SurfaceCoords"], &QLineEdit::returnPressed, boxes_["SurfaceCoordsMore0"],
            qOverload<>(&QWidget::setFocus));
    connect(boxes_["BottomHoleCoords"], &QLineEdit::returnPressed, boxes_["BottomHoleCoordsMore0"],
            qOverload<>(&QWidget::setFocus));
    g->setRowStretch(g->rowCount(), 1);
}

void WellProperties::buildService(QWidget* page) {
    auto* g = new QGridLayout(page);
    auto date = [](int i, DatePart p) { return D(dateBoxName("ServiceDates" + std::to_string(i), p)); };
    g->addWidget(new QLabel("Service"), 0, 0);
    for (int period = 0; period < 2; ++period) {
        // Period 0 pairs ServiceDates0 with ServiceDates2 and period 1 pairs ServiceDates1 with
        // ServiceDates3, so the four dates appear as two from–to rows.
        const int start = period, end = period + 2;
        addRow(g, "",
               {T("dd"), date(start, DatePart::Day), T("mm"), date(start, DatePart::Month), T("yyyy"),
                date(start, DatePart::Year), T("to"), T("dd"), date(end, DatePart::Day), T("mm"),
                date(end, DatePart::Month), T("yyyy"), date(end, DatePart::Year)});
    }
    g->setRowStretch(g->rowCount(), 1);
}

void WellProperties::buildIntervals(QWidget* page, int tab) {
    auto* g = new QGridLayout(page);
    // On tab 3, row r uses From r, To r+3 and Interval r+6, so row 1 holds SampleIntervals 1, 4
    // and 7; on tab 4, row r holds GasDataIntervals r and r+3.
    for (int r = 0; r < 3; ++r) {
        if (tab == 3)
            addRow(g, "Sample Data",
                   {T("From:"), B(n("SampleIntervals", r)), T("To:"), B(n("SampleIntervals", r + 3)),
                    T("Sample Interval"), B(n("SampleIntervals", r + 6))});
        else
            addRow(g, "",
                   {T("From:"), B(n("GasDataIntervals", r)), T("To:"), B(n("GasDataIntervals", r + 3))});
    }
    g->setRowStretch(g->rowCount(), 1);
}

void WellProperties::buildSpudDate(QWidget* page) {
    auto* g = new QGridLayout(page);
    for (auto [name, label] : {std::pair{"SpudDate", "Spud Date"}, std::pair{"TdDate", "T.D. Date"}})
        addRow(g, label,
               {T("dd"), D(dateBoxName(name, DatePart::Day)), T("mm"), D(dateBoxName(name, DatePart::Month)),
                T("yyyy"), D(dateBoxName(name, DatePart::Year)), T("hh"),
                D(dateBoxName(name, DatePart::Hour)), T("mm"), D(dateBoxName(name, DatePart::Minute))});
    g->setRowStretch(g->rowCount(), 1);
}

void WellProperties::buildPersonnel(QWidget* page) {
    auto* g = new QGridLayout(page);
    addRow(g, "Consulting Firm", {B("ConsultingFirm")});
    all_ = new QCheckBox("All");
    all_->setObjectName(box::All);
    // toggled also fires when refresh calls setChecked, so the guard keeps refresh from writing
    // the flag back.
    connect(all_, &QCheckBox::toggled, this, [this](bool on) {
        if (!syncing_)
            editor_->setAllGeologists(on);
    });
    for (int r = 1; r <= 4; ++r) {
        if (r == 1)
            addRow(g, "Personnel",
                   {B(n("PersonnelName", r)), T("From"), B(n("PersonnelFrom", r)), T("To"),
                    B(n("PersonnelTo", r)), W(all_)});
        else
            addRow(g, "Personnel",
                   {B(n("PersonnelName", r)), T("From"), B(n("PersonnelFrom", r)), T("To"),
                    B(n("PersonnelTo", r))});
    }
    addRow(g, "Remarks", {B("Remarks")});
    g->setRowStretch(g->rowCount(), 1);
}

void WellProperties::buildSizes(QWidget* page, int tab) {
    auto* g = new QGridLayout(page);
    // The unit box is read-only and not registered in boxes_, so it shows the hole size units
    // taken at construction on both tabs 7 and 8 and refresh never updates it.
    auto* unit = new QLineEdit(q(editor_->holeSizeUnits()));
    unit->setObjectName(tab == 7 ? "HoleSizeUnits" : "CasingUnits");
    unit->setEnabled(false);
    unit->setMaximumWidth(60);
    addRow(g, tab == 7 ? "Hole Size in:" : "Enter Casing in ", {W(unit)});
    const char* base = tab == 7 ? "HoleSizes" : "Casings";
    // Row r uses base 3r as size, 3r+1 as From and 3r+2 as To, giving names 0 to 14 over the five
    // rows.
    for (int r = 0; r < 5; ++r)
        addRow(g, "Size",
               {B(n(base, 3 * r)), T("From:"), B(n(base, 3 * r + 1)), T("To:"), B(n(base, 3 * r + 2))});
    g->setRowStretch(g->rowCount(), 1);
}

void WellProperties::buildMudType(QWidget* page) {
    auto* g = new QGridLayout(page);
    addRow(g, "Mud Company:", {B("MudCompany")});
    for (int r = 0; r < 3; ++r)
        addRow(g, "Mud Type",
               {B(n("MudRecords", 3 * r)), T("From:"), B(n("MudRecords", 3 * r + 1)), T("To:"),
                B(n("MudRecords", 3 * r + 2))});
    g->setRowStretch(g->rowCount(), 1);
}

void WellProperties::buildCoreSummary(QWidget* page) {
    auto* g = new QGridLayout(page);
    coreNumber_ = new QComboBox;
    coreNumber_->setObjectName(box::CoreNumber);
    coreNumber_->setEditable(true);
    coreNumber_->addItems({"1", "2"});
    // The combo starts with nothing selected, and refresh never sets it, so it shows only what the
    // user picked or typed.
    coreNumber_->setCurrentIndex(-1);
    auto choose = [this] {
        if (syncing_)
            return;
        editor_->chooseCore(coreNumber_->currentText().toStdString());
        refresh();
    };
    // activated covers a pick from the list and editingFinished covers typed text; either one
    // sends the text to chooseCore and refreshes the core's boxes.
    connect(coreNumber_, &QComboBox::activated, this, choose);
    connect(coreNumber_->lineEdit(), &QLineEdit::editingFinished, this, choose);
    coreType_ = new QComboBox;
    coreType_->setObjectName(box::CoreType);
    coreType_->setEditable(true);
    for (const char* t : HeaderEditor::kCoreTypes)
        coreType_->addItem(t);
    coreType_->lineEdit()->setMaxLength(20);
    // Typed or picked core types are stored as text unless the change came from refresh.
    connect(coreType_, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (!syncing_)
            editor_->setText(box::CoreType, t.toStdString());
    });
    addRow(g, "Select Core No.", {W(coreNumber_)});
    addRow(g, "Select Core Type", {W(coreType_)});
    addRow(g, "Formation:", {B("CoreFormation")});
    addRow(g, "From", {B("CoreFrom"), T("To"), B("CoreTo")});
    addRow(g, "Cut:", {B("CoreCut"), T("Recovered:"), B("CoreRecovered")});
    g->setRowStretch(g->rowCount(), 1);
}

void WellProperties::buildWirelineSummary(QWidget* page) {
    auto* g = new QGridLayout(page);
    runNumber_ = new QComboBox;
    runNumber_->setObjectName(box::RunNumber);
    runNumber_->setEditable(true);
    runNumber_->addItems({"1", "2", "3"});
    runNumber_->setCurrentIndex(-1);
    auto chooseRun = [this] {
        if (syncing_)
            return;
        editor_->chooseRun(runNumber_->currentText().toStdString());
        refresh();
        // The log-type list belongs to the chosen run, so it is rebuilt after each run choice.
        refreshLogTypes();
    };
    connect(runNumber_, &QComboBox::activated, this, chooseRun);
    connect(runNumber_->lineEdit(), &QLineEdit::editingFinished, this, chooseRun);
    company_ = new QComboBox;
    company_->setObjectName(box::Company);
    company_->setEditable(true);
    for (const char* c : kLoggingCompanies)
        company_->addItem(c);
    company_->setCurrentIndex(-1);
    company_->lineEdit()->setMaxLength(40);
    auto chooseCompany = [this] {
        // Skips text the editor already holds, so activated and editingFinished both firing for
        // one change, or a re-pick of the same company, calls chooseCompany only once.
        if (syncing_ || company_->currentText().toStdString() == editor_->text(box::Company))
            return;
        editor_->chooseCompany(company_->currentText().toStdString());
        refreshLogTypes();
    };
    connect(company_, &QComboBox::activated, this, chooseCompany);
    connect(company_->lineEdit(), &QLineEdit::editingFinished, this, chooseCompany);
    addRow(g, "Select Run No.", {W(runNumber_)});
    addRow(g, "Company:", {W(company_)});
    addRow(g, "Interval:  From", {B("RunFrom"), T("To:"), B("RunTo")});
    addRow(g, "Log Suite:", {B(box::LogSuite)});
    addRow(g, "Remarks", {B("RunRemarks")});
    list1_ = new QListWidget;
    list1_->setObjectName("List1");
    list1_->setSelectionMode(QAbstractItemView::MultiSelection);
    // setCheckState in refreshLogTypes also fires itemChanged, hence the guard. The row number is
    // used as the log type's index, so the rows must follow the order of editor_->logTypes(). The
    // refresh that follows updates LogSuite.
    connect(list1_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (syncing_)
            return;
        editor_->tickLogType(static_cast<std::size_t>(list1_->row(item)), item->checkState() == Qt::Checked);
        refresh();
    });
    g->addWidget(list1_, g->rowCount(), 0, 1, 2);
    auto* add = new QPushButton("Add Custom Log");
    add->setObjectName("AddButton");
    connect(add, &QPushButton::clicked, this, [this] {
        editor_->addCustomLog();
        refreshLogTypes();
    });
    addRow(g, "", {W(add)});
}

void WellProperties::refresh() {
    syncing_ = true;
    // setText is called only where the text differs, so a box the user is in keeps its caret and
    // selection when its value is unchanged.
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
        const QString t = q(editor_->text(it.key().toStdString()));
        if (it.value()->text() != t)
            it.value()->setText(t);
    }
    // The run and core number combos are not synced here; they keep whatever the user chose.
    auto setCombo = [this](QComboBox* c, const char* name) {
        const QString t = q(editor_->text(name));
        if (c && c->currentText() != t)
            c->setCurrentText(t);
    };
    setCombo(region_, box::Region);
    setCombo(coreType_, box::CoreType);
    setCombo(company_, box::Company);
    if (all_)
        all_->setChecked(editor_->allGeologists());
    syncing_ = false;
}

void WellProperties::refreshLogTypes() {
    syncing_ = true;
    // Clearing and rebuilding happen under syncing_ so that setting each item's check state is not
    // taken as a user tick.
    list1_->clear();
    for (const auto& t : editor_->logTypes()) {
        auto* item = new QListWidgetItem(q(ansi::toUtf8(logTypeRow(t))), list1_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(t.ticked ? Qt::Checked : Qt::Unchecked);
    }
    // Keeps the list disabled in the viewer configuration after a rebuild.
    if (!full_)
        list1_->setEnabled(false);
    syncing_ = false;
}

void WellProperties::disableInputs() {
    // Walks only the tab pages, so OK and Cancel stay enabled.
    for (int tab = 0; tab < tabs_->count(); ++tab)
        for (QWidget* w : tabs_->widget(tab)->findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                qobject_cast<QAbstractButton*>(w) || qobject_cast<QListWidget*>(w))
                w->setEnabled(false);
}

void WellProperties::accept() {
    if (!full_) {
        QDialog::accept();
        return;
    }
    // A refusal names the tab holding the bad field; that tab is brought to the front and the
    // dialog stays open.
    if (auto refusal = editor_->store()) {
        tabs_->setCurrentIndex(refusal->tab);
        gateway_.message(refusal->message, Icon::Warning);
        return;
    }
    // The session is updated only after both files are written, so a failed write leaves the open
    // well as it was and the dialog open.
    if (Status s = writeHeaderFiles(session_.headerPath, editor_->header(), editor_->extension()); !s) {
        gateway_.message(s.message(), Icon::Critical);
        return;
    }
    session_.header = editor_->header();
    session_.extension = editor_->extension();
    QDialog::accept();
}

} // namespace zel::ui
