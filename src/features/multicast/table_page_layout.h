#pragma once
// The pieces the multicast and forwarding pages are built from: a table on the left with the
// row's details and port panels under it, a column of buttons on the right, and the message
// area at the bottom.
//
//   TablePageLayout layout(this, MessageArea::Memo);            // Memo1
//   auto* list = layout.AddListView("ListView1");
//   QList<TStackingPortUitForm*> panels = AddPortTabs(layout.AddTabs("PageControl1"),
//                                                      {"Static Ports", "Forbidden Ports"});
//   QPushButton* refresh = layout.AddButton("btnGet", "Refresh");

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QWidget;
class QxListView;
class QxSNMPRequest2Controls;
class QxSNMPRequest2Edits;
class TStackingPortUitForm;

enum class MessageArea { Memo, StatusBar };

class TablePageLayout {
public:
    // Memo: a read-only memo "Memo1"; StatusBar: a status bar "StatusBar1".
    TablePageLayout(QWidget* page, MessageArea area);

    QxListView* AddListView(const char* name);
    // A grid for labels and fields, under what was added before.
    QGridLayout* AddDetails();
    QTabWidget* AddTabs(const char* name);
    // A content widget of the page's own (a group box, a note).
    void AddContent(QWidget* widget);
    QPushButton* AddButton(const char* name, const QString& caption);
    // "Samples" and the count "ST_Count" at the top of the button column.
    QLabel* AddSamplesCount();

    // The binding's status target: the memo or the status bar.
    void SetStatusTarget(QxSNMPRequest2Controls* binding) const;

private:
    QWidget* page_;
    QBoxLayout* content_;
    QBoxLayout* buttons_;
    QPlainTextEdit* memo_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
};

// One tab per caption, each holding a port panel in a scroll box named "ScrollBox<n>" (from 1);
// the panels in the tabs' order. unitSheets: 1, or 12 for the pages that lay out a stack.
QList<TStackingPortUitForm*> AddPortTabs(QTabWidget* tabs, const QStringList& captions, int unitSheets = 1);
// One port panel filling `parent`.
TStackingPortUitForm* AddPortPanel(QWidget* parent, int unitSheets = 1);

void ClearPanels(const QList<TStackingPortUitForm*>& panels);

// "Refresh": sets the request's Enabled flag ("Stop" may have cleared it) and reads; an error
// that keeps the read from starting becomes the status line.
void ReadAgain(QxSNMPRequest2Controls* binding);

// True when the binding neither reads nor writes, nor has a read waiting; otherwise the message box "Get data not
// complete" and false.
bool IdleOrRefuse(QWidget* owner, QxSNMPRequest2Controls* binding);

// One synchronous write of the binding's row without the objects named, then one read of the
// table; the outcome is the status line. Sets the request's Enabled flag first ("Stop" may
// have cleared it).
bool WriteAndReread(QxSNMPRequest2Edits* binding, const std::vector<int>& excluded = {});

// Connects a button to a handler that reports what it raises.
void OnClick(QPushButton* button, std::function<void()> handler);
