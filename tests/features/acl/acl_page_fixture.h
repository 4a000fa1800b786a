#pragma once
// Shared by the access-profile page tests: a fresh ksw-sim for each test (the switch starts with
// Ethernet profile 1 and its rule 1.1, IP profile 2 and its rule 2.1, IPv6 profile 3 and its rule
// 3.1, packet-content profile 4 and its rule 4.1, and the CPU filter's profiles 1 Ethernet, 2 IP,
// 3 packet content and 4 IPv6, each with its rule 1), the page opened against it as the main
// window opens it, driven through its widgets (Run), with the message boxes recorded and the
// SETs read back from ksw-sim's log.

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <memory>

#include "binding/listview.h"
#include "list_clicks.h"
#include "pages/kit/page_host.h"
#include "features/l2/stacking_port_unit_form.h"
#include "platform/message_box.h"
#include "sim_agent.h"
#include "snmp/session.h"

namespace acltest {

inline const QString kAcl = QStringLiteral("1.3.6.1.4.1.58126.12.9");

class PageFixture {
public:
    // Once per test program.
    void StartSession(const QString& sessionDir)
    {
        CreateSession(sessionDir);
        SetMessageBoxHook([this](const MessageBoxRequest& box) {
            messages << box.text;
            return true;
        });
    }

    // A switch of its own for each test; then the page, once its first read is shown.
    template <typename Page>
    Page* Open(const QStringList& simOptions = {})
    {
        page.reset();
        sim = std::make_unique<SimAgent>();
        if (!sim->Start(simOptions)) qFatal("ksw-sim: %s", qPrintable(sim->Error()));
        DefaultProfile() = sim->Profile(1);
        messages.clear();
        PageHost host;
        host.owner = &owner;
        host.agentAddress = QStringLiteral("127.0.0.1");
        auto* opened = new Page(host);
        page.reset(opened);
        page->show();
        if (!QTest::qWaitFor([this] { return Status().contains(QLatin1String("Ok!")); }, 15000))
            qFatal("the first read showed: %s", qPrintable(Status()));
        mark = sim->LogMark();
        return opened;
    }

    template <typename T = QWidget>
    T* Find(const QString& name) const
    {
        T* widget = page->findChild<T*>(name);
        if (!widget) qFatal("no widget %s", qPrintable(name));
        return widget;
    }

    void Type(const QString& edit, const QString& text) { Find<QLineEdit>(edit)->setText(text); }
    void Choose(const QString& combo, const QString& label)
    {
        auto* box = Find<QComboBox>(combo);
        const int index = box->findText(label);
        if (index < 0) qFatal("%s has no item %s", qPrintable(combo), qPrintable(label));
        box->setCurrentIndex(index);
    }
    void Tick(const QString& check, bool on = true) { Find<QCheckBox>(check)->setChecked(on); }
    void Click(const QString& button) { Find<QPushButton>(button)->click(); }
    void TickPorts(const QList<int>& ports)
    {
        const auto& boxes = page->findChild<TStackingPortUitForm*>()->CheckBoxes();
        for (int port : ports) boxes[port - 1]->setChecked(true);
    }
    QList<int> TickedPorts() const
    {
        QList<int> ports;
        const auto& boxes = page->findChild<TStackingPortUitForm*>()->CheckBoxes();
        for (qsizetype k = 0; k < boxes.size(); ++k)
            if (boxes[k]->isChecked()) ports << static_cast<int>(k) + 1;
        return ports;
    }

    QxListView* List() const { return Find<QxListView>(QStringLiteral("ListView1")); }
    // The row whose caption and sub-items start with these texts, or -1.
    int RowOf(const QStringList& ids) const
    {
        for (int row = 0; row < List()->RowCount(); ++row)
            if (List()->RowTexts(row).mid(0, ids.size()) == ids) return row;
        return -1;
    }
    // A click on the row, as the user selects it.
    void ClickRow(const QStringList& ids)
    {
        const int row = RowOf(ids);
        if (row < 0) qFatal("no row %s", qPrintable(ids.join('.')));
        listclicks::ClickRow(List(), row);
    }

    QString Status() const
    {
        const auto* bar = page->findChild<QStatusBar*>(QStringLiteral("StatusBar1"));
        const auto* panel = bar ? bar->findChild<QLabel*>() : nullptr;
        return panel ? panel->text() : QString();
    }

    // The SETs ksw-sim received since the page's first read (or the last Mark).
    QStringList Sets() const { return sim->Received(QStringLiteral("SET"), mark); }
    void Mark()
    {
        mark = sim->LogMark();
        messages.clear();
    }

    // Changes the switch as another manager would (snmpset's OID, type and value triples, the OIDs
    // under the access-control subtree as Vb writes them); what the page sends is counted from here on.
    void SetOnSwitch(const QStringList& varbinds)
    {
        QStringList args;
        for (qsizetype i = 0; i < varbinds.size(); ++i) args << (i % 3 == 0 ? kAcl + u'.' + varbinds[i] : varbinds[i]);
        const ToolRun run = sim->SetWithTool(args);
        if (!run.ok()) qFatal("snmpset %s: %s", qPrintable(varbinds.join(' ')), qPrintable(run.reason() + run.err));
        mark = sim->LogMark();
    }

    QWidget owner;
    std::unique_ptr<SimAgent> sim;
    std::unique_ptr<QDialog> page;
    QStringList messages;
    int mark = 0;
};

// "OID=VALUE" as ksw-sim logs a varbind of the access-control subtree ("2.1.1.2.5" stands for
// 1.3.6.1.4.1.58126.12.9.2.1.1.2.5).
inline QString Vb(const QString& underAcl, const QString& value)
{
    return kAcl + u'.' + underAcl + u'=' + value;
}

// One SET's varbinds as the log line holds them.
inline QString SetOf(const QStringList& varbinds)
{
    return varbinds.join(u' ');
}

// What a test does on the page, in order: "edit=text" types, "combo:label" chooses, "+box" and
// "-box" tick and untick, "ports=1,3" ticks port boxes and "-ports" unticks them all,
// "click:Button" presses, "row=1.1" selects that row, "keys:edit=text" types into the focused
// edit key by key (its format decides what it takes).
using Steps = QStringList;

inline void Run(PageFixture& f, const Steps& steps)
{
    for (const QString& step : steps) {
        if (step == "-ports") {
            f.page->findChild<TStackingPortUitForm*>()->Clear();
        } else if (step.startsWith('+') || step.startsWith('-')) {
            f.Tick(step.mid(1), step.startsWith('+'));
        } else if (step.startsWith("ports=")) {
            QList<int> ports;
            for (const QString& port : step.mid(6).split(',')) ports << port.toInt();
            f.TickPorts(ports);
        } else if (step.startsWith("click:")) {
            f.Click(step.mid(6));
        } else if (step.startsWith("keys:")) {
            const qsizetype equals = step.indexOf('=');
            auto* edit = f.Find<QLineEdit>(step.mid(5, equals - 5));
            edit->setFocus();
            edit->clear();
            QTest::keyClicks(edit, step.mid(equals + 1));
        } else if (step.startsWith("row=")) {
            f.ClickRow(step.mid(4).split('.'));
        } else if (const qsizetype colon = step.indexOf(':'); colon > 0 && !step.contains('=')) {
            f.Choose(step.left(colon), step.mid(colon + 1));
        } else {
            const qsizetype equals = step.indexOf('=');
            f.Type(step.left(equals), step.mid(equals + 1));
        }
    }
}

}  // namespace acltest
