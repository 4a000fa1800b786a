#pragma once
// Every window of a page derives from this dialog: the page itself, its edit dialogs, the row
// dialog of the generic table page and the progress windows.
//
// Enter in a field presses no button, as a dialog's default button would: a page reads or writes
// only when one of its buttons is clicked. A focused push button still takes Enter itself.
//
// The first time the window is shown it fits the available area of its screen, frame included,
// and lies on it: a window whose controls need more room than the screen has shows them in a
// scroll area, and one centred beside a main window near the edge is moved onto the screen.

#include <QDialog>

class TPageDialog : public QDialog {
    Q_OBJECT
public:
    explicit TPageDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FitOnScreen();

    bool fitted_ = false;
};
