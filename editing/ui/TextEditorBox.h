// TextEditor: the multi-line text box on the log picture in which texts are typed. A double click
// commits it; it takes at most a set number of characters.
#pragma once

#include <QPlainTextEdit>

namespace zel::ui {

class TextEditorBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TextEditorBox(QWidget* parent = nullptr);

    void setMaxLength(int n) { maxLength_ = n; }
    int maxLength() const { return maxLength_; }
    void setAlignment(Qt::Alignment a);

  signals:
    void commitRequested();
    // The text changed (typing, pasting, cutting): the editor sizes itself.
    void edited();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    void limitLength();

    int maxLength_ = 512;
    bool limiting_ = false;
    bool formatting_ = false;
};

} // namespace zel::ui
