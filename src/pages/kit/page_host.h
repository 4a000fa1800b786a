#pragma once
// How a hand-built page is made, and what it gets from the window that opens it. Pages live
// below the application shell: the shell's state (the agent's address, its status area) reaches
// them only through PageHost, which the main window fills and tests fill by hand.
//
//   class TFooForm : public QDialog { public: explicit TFooForm(const PageHost& host); ... };
//   // features/registered_pages.cpp:  {"TFooForm", &MakePage<TFooForm>},
//
// The opener sets the caption (the menu entry's title and the agent's address), shows the page
// modally and destroys it once it has closed.

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

struct PageHost {
    QWidget* owner = nullptr;  // the window the page is modal over and its message boxes belong to
    QString agentAddress;      // what every caption ends with
    // The spanning-tree version as the main window's status area shows it ("stp", "rstp",
    // "mstp"; empty when it has not been read). Unset: nothing shown.
    std::function<QString()> stpVersionShown;
    // Writes a line to the main window's status bar. Unset: the line goes nowhere.
    std::function<void(const QString&)> showMainStatus;

    QString StpVersionShown() const { return stpVersionShown ? stpVersionShown() : QString(); }
    void ShowMainStatus(const QString& text) const
    {
        if (showMainStatus) showMainStatus(text);
    }
};

using PageFactory = std::unique_ptr<QDialog> (*)(const PageHost& host);

template <typename Page>
std::unique_ptr<QDialog> MakePage(const PageHost& host)
{
    return std::make_unique<Page>(host);
}
