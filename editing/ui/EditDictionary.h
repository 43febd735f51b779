// "Edit Dictionary": eleven rows of the dictionary with a scroll bar, and the buttons that add,
// delete, edit and find words. The window binds its controls to DictionaryBrowser.
#pragma once

#include <QDialog>

#include "editing/dictionary/DictionaryBrowser.h"

class QScrollBar;

namespace zel::ui {

class SelectAWord;

class EditDictionary : public QDialog {
    Q_OBJECT
  public:
    EditDictionary(ProgramDictionary& dictionary, UserGateway& gateway, QWidget* parent = nullptr);

    DictionaryBrowser& browser() { return browser_; }
    SelectAWord& selectAWord() { return *selectAWord_; }
    QWidget* listArea() const { return picture1_; }

    // Scroll bar and rows shown again from the browser's state.
    void refresh();

  private:
    class ListArea;

    void findWords();

    ProgramDictionary& dictionary_;
    DictionaryBrowser browser_;
    QWidget* picture1_ = nullptr;
    QScrollBar* vscroll1_ = nullptr;
    SelectAWord* selectAWord_ = nullptr;
    bool syncing_ = false;
};

} // namespace zel::ui
