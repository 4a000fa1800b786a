#pragma once
// The pieces the VLAN pages build their windows from: widgets named for the tests and the
// manual, the read-only memo that takes the bindings' status lines, static texts and the
// "Samples" counter of the table pages.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "features/form_widgets.h"
#include "pages/kit/named_widget.h"

class QxListView;

// "Memo1": read-only, a few lines high; every binding of the page writes its status lines here.
QPlainTextEdit* NewMessageMemo(QWidget* parent);
// A sunken text the page or a binding fills.
QLabel* NewStaticText(QWidget* parent, const char* objectName);

// The frame of most VLAN pages: on the left, `content` (filled by the page) above the memo; on
// the right the buttons top to bottom with the last one (Close) at the bottom, under the
// "Samples" count of `counted`'s rows when the page lists a table (the counter named counterName).
struct PageFrame {
    QVBoxLayout* content;
    QPlainTextEdit* memo;
};
PageFrame NewPageFrame(QWidget* page, const QList<QPushButton*>& buttons, QxListView* counted = nullptr,
                       const char* counterName = nullptr);
