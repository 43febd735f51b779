// "Select a Word": the words found by "Find", longhand first, in a fixed-pitch list.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;

namespace zel::ui {

class SelectAWord : public QDialog {
    Q_OBJECT
  public:
    explicit SelectAWord(QWidget* parent = nullptr);

    // Fills the list with rows (ANSI texts).
    void setRows(const std::vector<std::string>& rows);
    QListWidget* list() const { return list1_; }
    // The row chosen when the window closed; empty when none.
    const QString& SelectedWord() const { return selectedWord_; }

  public slots:
    // "OK" and "Cancel" both hide the window and empty the list.
    void accept() override;
    void reject() override;

  private:
    void closeWithSelection();

    QListWidget* list1_ = nullptr;
    QString selectedWord_;
};

} // namespace zel::ui
