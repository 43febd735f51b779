/*
 * Builds the modal dictionary editor: a painted list area, a vertical scroll bar and a row of
 * buttons, all driven by a DictionaryBrowser that holds the selection and the scroll position.
 * Each button press, key and scroll change goes to the browser first. After that, refresh pushes
 * the browser's range and value back into the scroll bar and repaints the list. The syncing_ flag
 * keeps that push-back from reaching the browser again as if the user had scrolled.
 */
#include "editing/ui/EditDictionary.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "editing/ui/SelectAWord.h"
#include "wellstore/Ansi.h"

namespace zel::ui {

// The list area: eleven rows of 11 pixels, shorthand at 2 and longhand at 50 pixels, the selected
// row framed in blue. Clicks select a row; the arrow and page keys scroll.
class EditDictionary::ListArea : public QWidget {
  public:
    ListArea(EditDictionary& owner) : QWidget(&owner), owner_(owner) {
        setObjectName("Picture1");
        setFocusPolicy(Qt::StrongFocus);
        // The height is kRows rows of kRowPixels plus one pixel, so the bottom edge of the
        // selection frame on the last row, drawn at row * h + h, still falls inside the widget.
        setFixedSize(420, DictionaryBrowser::kRows * DictionaryBrowser::kRowPixels + 1);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QFont arial("Arial");
        arial.setStyleHint(QFont::SansSerif);
        arial.setPointSize(8);
        p.setFont(arial);
        const DictionaryBrowser& b = owner_.browser_;
        const Dictionary& words = owner_.dictionary_.words();
        const int h = DictionaryBrowser::kRowPixels;
        for (int row = 0; row < DictionaryBrowser::kRows; ++row) {
            // entryAt gives nothing once the rows pass the end of the dictionary, so a short list
            // leaves the remaining rows blank.
            auto i = b.entryAt(row);
            if (!i)
                break;
            const auto& e = words.at(*i);
            QRect line(0, row * h, width(), h);
            p.setPen(Qt::black);
            p.drawText(line.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromStdString(ansi::toUtf8(e.shorthand)));
            p.drawText(line.adjusted(50, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       QString::fromStdString(ansi::toUtf8(e.longhand)));
        }
        p.setPen(Qt::blue);
        // The frame is drawn at the browser's selected row whether or not an entry is shown there.
        p.drawRect(0, b.selectedRow() * h, width() - 1, h);
    }
    void mousePressEvent(QMouseEvent* e) override {
        // The browser maps the y position to a row itself; only the list is repainted afterwards.
        owner_.browser_.clickAt(static_cast<int>(e->position().y()));
        update();
    }
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Up:
            owner_.browser_.key(DictionaryBrowser::Key::Up);
            break;
        case Qt::Key_Down:
            owner_.browser_.key(DictionaryBrowser::Key::Down);
            break;
        case Qt::Key_PageUp:
            owner_.browser_.key(DictionaryBrowser::Key::PageUp);
            break;
        case Qt::Key_PageDown:
            owner_.browser_.key(DictionaryBrowser::Key::PageDown);
            break;
        default:
            QWidget::keyPressEvent(e);
        }
        // refresh runs after every key, including keys passed on to QWidget, so the scroll bar
        // follows any scrolling the arrow and page keys caused.
        owner_.refresh();
    }

  private:
    EditDictionary& owner_;
};

EditDictionary::EditDictionary(ProgramDictionary& dictionary, UserGateway& gateway, QWidget* parent)
    : QDialog(parent), dictionary_(dictionary), browser_(dictionary, gateway) {
    setObjectName("EditDictionary");
    setWindowTitle("Edit Dictionary");
    picture1_ = new ListArea(*this);
    vscroll1_ = new QScrollBar(Qt::Vertical, this);
    vscroll1_->setObjectName("VScroll1");
    vscroll1_->setPageStep(DictionaryBrowser::kLargeChange);
    connect(vscroll1_, &QScrollBar::valueChanged, this, [this](int v) {
        // Values that refresh sets are skipped, so the browser only hears scrolls made by the
        // user.
        if (syncing_)
            return;
        browser_.setScrollValue(v);
        picture1_->update();
    });

    auto* buttons = new QHBoxLayout;
    auto add = [&](const char* name, const char* caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        // With autoDefault off on every button, Enter goes to the one default button, Find, and
        // not to whichever button has the focus.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    connect(add("AddWordButton", "Add Word"), &QPushButton::clicked, this, [this] {
        browser_.addWord();
        refresh();
    });
    connect(add("DeleteWordButton", "Delete Word"), &QPushButton::clicked, this, [this] {
        browser_.deleteWord();
        refresh();
    });
    connect(add("EditWordButton", "Edit Word"), &QPushButton::clicked, this, [this] {
        browser_.editWord();
        refresh();
    });
    QPushButton* find = add("FindButton", "Find");
    find->setDefault(true);
    connect(find, &QPushButton::clicked, this, [this] { findWords(); });
    // "Exit" hides the window; every change was saved when it was made.
    connect(add("ExitButton", "Exit"), &QPushButton::clicked, this, &QDialog::accept);

    auto* listRow = new QHBoxLayout;
    listRow->setSpacing(0);
    listRow->addWidget(picture1_);
    listRow->addWidget(vscroll1_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(listRow);
    layout->addLayout(buttons);

    selectAWord_ = new SelectAWord(this);
    // The first refresh sets the scroll range and value from the browser before the window is
    // sized and shown.
    refresh();
    adjustSize();
    // The window is centred on the primary screen's available area; with no screen it keeps Qt's
    // default position.
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void EditDictionary::refresh() {
    syncing_ = true;
    // setRange can clamp the current value and emit valueChanged, so both calls run while syncing_
    // is set and neither reaches the browser.
    vscroll1_->setRange(0, browser_.scrollMaximum());
    vscroll1_->setValue(browser_.scrollValue());
    syncing_ = false;
    picture1_->update();
}

void EditDictionary::findWords() {
    auto rows = browser_.find();
    // When find returns no result, the selection window is not opened.
    if (!rows)
        return;
    selectAWord_->setRows(*rows);
    selectAWord_->exec();
}

} // namespace zel::ui
