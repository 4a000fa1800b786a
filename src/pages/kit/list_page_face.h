#pragma once
// The face most hand-built table pages share: the list of rows (ListView1) over the message
// area (Memo1, read-only), and on the right a column of buttons, under the row counter when the
// page shows one (StaticText1 under "Samples", which follows the rows on the screen, batch by
// batch during a walk, so a long walk does not repaint it once per row).
//
//   ListPageFace face(this, {{"btnGet", "Refresh"}, {"btnClose", "Close"}}, ListPageFace::WithCounter);
//   binding->SetListView(face.List);
//   binding->SetStatusTarget(face.Memo);
//   connect(face.Button("btnGet"), &QPushButton::clicked, ...);

#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;
class QxListView;

class ListPageFace {
public:
    struct PageButton {
        const char* name;     // objectName
        const char* caption;
    };
    enum RowCounter { WithoutCounter, WithCounter };

    // Lays the page out (the page gets the layout); the buttons in the order given.
    ListPageFace(QWidget* page, const std::vector<PageButton>& buttons, RowCounter counter);

    // The button of that objectName; null for a name not given.
    QPushButton* Button(const char* name) const;

    QxListView* List;
    QPlainTextEdit* Memo;
    QLabel* Counter = nullptr;  // StaticText1, or null without a counter

private:
    std::vector<QPushButton*> buttons_;
};
