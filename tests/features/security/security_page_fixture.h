#pragma once
// Shared by the security page tests: a ksw-sim of its own for each test (started with options and
// the state lines given), the page opened against it as the main window opens it
// (feature_page_fixture.h) and driven through its widgets, the message boxes recorded, and the
// SETs read back from ksw-sim's log.
//
//   SecuritySim sim;
//   QVERIFY2(sim.Start({}, {"1.3.6.1.4.1.58126.12.19.2.1.0 INTEGER:80"}), qPrintable(sim.agent.Error()));
//   auto page = sim.Open<TSafeguardCtrlForm>("stbStatusPanel0");
//   ... Click(page.get(), "btnSet");
//   QCOMPARE(sim.Sets(), QStringList{...});

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "binding/listview.h"
#include "feature_page_fixture.h"
#include "features/l2/stacking_port_unit_form.h"
#include "list_clicks.h"
#include "sim_agent.h"

namespace sectest {

using featuretest::Click;
using featuretest::Find;
using featuretest::TextOf;

class SecuritySim {
public:
    // ksw-sim with these options and state lines ("OID TYPE:VALUE"; "table ENTRY" lines for the
    // rows they list), the default profile pointing at it.
    bool Start(const QStringList& options = {}, const QStringList& stateLines = {})
    {
        QStringList simOptions = options;
        if (!stateLines.isEmpty()) {
            QFile file(dir_.filePath(QStringLiteral("state")));
            const QByteArray state = "ksw-sim-state 1\nmodel KSW-7116\n" + stateLines.join(u'\n').toLatin1() + '\n';
            if (!file.open(QIODevice::WriteOnly) || file.write(state) < 0) return false;
            simOptions << QStringLiteral("--state") << file.fileName();
        }
        return fixture_.Start(simOptions);
    }

    // The page, shown, once its first read has ended with "Ok!" (or the text awaited) in the
    // message area named (a memo, a status bar or a status panel); then the log's mark is set.
    template <typename Page>
    std::unique_ptr<Page> Open(const char* messageArea, const char* awaited = "Ok!")
    {
        auto page = fixture_.template Open<Page>(messageArea, awaited);
        Mark();
        return page;
    }

    // The requests of a type ksw-sim received since the mark.
    QStringList Received(const char* pduType) const { return agent.Received(QString::fromLatin1(pduType), mark_); }
    QStringList Sets() const { return Received("SET"); }
    // The table walks and gets since the mark.
    int Reads() const
    {
        return static_cast<int>(Received("GET").size() + Received("GETNEXT").size() + Received("GETBULK").size());
    }
    void Mark()
    {
        mark_ = agent.LogMark();
        messages.clear();
    }

private:
    featuretest::SimFixture fixture_;
    featuretest::MessageBoxes boxes_;
    QTemporaryDir dir_;
    int mark_ = 0;

public:
    SimAgent& agent = fixture_.sim;
    QStringList& messages = boxes_.texts;  // the message boxes' texts since the mark
};

inline void Type(const QWidget* page, const char* edit, const QString& text)
{
    Find<QLineEdit>(page, edit)->setText(text);
}

inline void Choose(const QWidget* page, const char* combo, const QString& label)
{
    auto* box = Find<QComboBox>(page, combo);
    box->setCurrentIndex(box->findText(label));
}

// The boxes of the page's port panel; none without a panel.
inline QList<QCheckBox*> PortBoxes(const QWidget* page)
{
    const auto* panel = page->findChild<TStackingPortUitForm*>();
    return panel ? panel->CheckBoxes() : QList<QCheckBox*>{};
}

inline void TickPorts(const QWidget* page, const QList<int>& ports)
{
    for (int port : ports) PortBoxes(page)[port - 1]->setChecked(true);
}

inline QList<int> TickedPorts(const QWidget* page)
{
    QList<int> ticked;
    const QList<QCheckBox*> boxes = PortBoxes(page);
    for (qsizetype k = 0; k < boxes.size(); ++k)
        if (boxes[k]->isChecked()) ticked << static_cast<int>(k) + 1;
    return ticked;
}

// A click on the row whose first cell is `caption`, as the user selects it; false without one.
inline bool ClickRow(const QWidget* page, const QString& caption)
{
    auto* list = Find<QxListView>(page, "ListView1");
    for (int row = 0; row < list->RowCount(); ++row)
        if (list->Cell(row, 0) == caption) {
            listclicks::ClickRow(list, row);
            return true;
        }
    return false;
}

inline QStringList FirstColumn(const QWidget* page)
{
    return featuretest::Column(Find<QxListView>(page, "ListView1"), 0);
}

}  // namespace sectest
