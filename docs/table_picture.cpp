// Draws the manual's picture of a table page's list (docs/manual/working-with-tables.png) with the
// module's own list view, off the screen:
//
//   QT_QPA_PLATFORM=offscreen ksw-table-picture docs/manual/working-with-tables.png

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

#include "binding/listview.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: ksw-table-picture FILE.png\n");
        return 2;
    }
    QWidget page;
    page.setWindowTitle(QStringLiteral("Unicast Forwarding Information : 10.90.90.90"));
    auto* layout = new QVBoxLayout(&page);
    auto* list = new QxListView(&page);
    layout->addWidget(list);
    list->AddColumn(QStringLiteral("FDB ID"), 0);
    list->AddColumn(QStringLiteral("VLAN ID"));
    list->AddColumn(QStringLiteral("MAC Address"));
    list->AddColumn(QStringLiteral("Port"));
    list->AddColumn(QStringLiteral("Status"));
    const char* vendors[] = {"0050C2", "001A2B", "00E04C", "3C5A37"};
    // 48 rows: every third row (k = 0, 3, 6, ...) goes on VLAN 10 and the rest on VLAN 1.
    for (int k = 0; k < 48; ++k) {
        const int vlan = k % 3 == 0 ? 10 : 1;
        // The MAC is one of the four prefixes followed by (k * 7919) mod 0xFFFFFF as six
        // upper-case hex digits. For k = 1 this gives "001A2B001EEF", port 6 and status "learned".
        // Status is "self" whenever k is a multiple of 7.
        list->AddRow({QString::number(vlan), QString::number(vlan),
                      QStringLiteral("%1%2").arg(QLatin1String(vendors[k % 4])).arg((k * 7919) % 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper(),
                      QString::number((k * 5) % 16 + 1), k % 7 == 0 ? QStringLiteral("self") : QStringLiteral("learned")});
    }
    page.resize(560, 330);
    page.show();
    // Held rows are shown before sorting, filtering and selecting, so all 48 rows take part in
    // each step.
    list->ShowHeldRows();
    list->sortByColumn(3, Qt::AscendingOrder);
    list->SetFilter(QStringLiteral("00-50-c2"));
    list->SelectRow(list->RowAtPlace(1));
    list->FilterField()->setFocus();
    // Runs the pending layout and paint events so the grab captures the sorted, filtered and
    // selected state.
    QApplication::processEvents();
    if (!page.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "ksw-table-picture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
