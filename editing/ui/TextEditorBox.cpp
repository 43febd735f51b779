/*
 * A plain-text box that wraps at its own width with no scroll bars and starts hidden. Each real
 * text change is cut to maxLength_ characters and then reported through edited. Alignment changes
 * and the cut set guard flags, so their own textChanged signals are not taken as typing or cut
 * again.
 */
#include "editing/ui/TextEditorBox.h"

#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

namespace zel::ui {

TextEditorBox::TextEditorBox(QWidget* parent) : QPlainTextEdit(parent) {
    setObjectName("TextEditor");
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (formatting_)
            return; // a change of alignment, not of the text
        limitLength();
        emit edited();
    });
    hide();
}

void TextEditorBox::setAlignment(Qt::Alignment a) {
    QTextOption o = document()->defaultTextOption();
    if (o.alignment() == a)
        return;
    formatting_ = true;
    o.setAlignment(a);
    document()->setDefaultTextOption(o);
    // The option reaches blocks typed from now on; the existing ones take it here.
    QTextCursor c(document());
    c.select(QTextCursor::Document);
    QTextBlockFormat f;
    f.setAlignment(a);
    c.mergeBlockFormat(f);
    formatting_ = false;
}

void TextEditorBox::mouseDoubleClickEvent(QMouseEvent* e) {
    e->accept();
    emit commitRequested();
}

void TextEditorBox::limitLength() {
    if (limiting_)
        return;
    const QString text = toPlainText();
    if (text.size() <= maxLength_)
        return;
    // setPlainText raises textChanged again; limiting_ makes that nested limitLength return at
    // once.
    limiting_ = true;
    QTextCursor c = textCursor();
    // The caret is clamped to the new end: with maxLength_ 512 and the caret at 530, it lands at
    // 512.
    const int position = std::min(c.position(), maxLength_);
    setPlainText(text.left(maxLength_));
    c = textCursor();
    c.setPosition(position);
    setTextCursor(c);
    limiting_ = false;
}

} // namespace zel::ui
