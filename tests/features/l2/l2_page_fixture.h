#pragma once
// The layer-2 pages against their own ksw-sim: a page opened as the main window would open it,
// its controls found by name, the message boxes it shows collected, the switch prepared with
// net-snmp's tools, and what the agent received read from ksw-sim's log.
//
//   L2PageFixture fx;
//   QVERIFY2(fx.Start(), qPrintable(fx.Error()));
//   auto page = fx.Open<TPortTrunkForm>();            // shown, first read done
//   const int mark = fx.Sim().LogMark();
//   fx.Click(page.get(), "BT_Set");
//   QCOMPARE(fx.Sim().Received("SET", mark), ...);

#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "binding/listview.h"
#include "features/l2/stacking_port_unit_form.h"
#include "pages/kit/page_host.h"
#include "platform/message_box.h"
#include "sim_agent.h"
#include "snmp/session.h"
#include "snmp_tools.h"

class L2PageFixture {
public:
    L2PageFixture()
    {
        CreateSession(sessionDir_.path());
        SetMessageBoxHook([this](const MessageBoxRequest& box) {
            messages_ << box.text;
            return true;
        });
    }
    ~L2PageFixture() { SetMessageBoxHook({}); }
    L2PageFixture(const L2PageFixture&) = delete;
    L2PageFixture& operator=(const L2PageFixture&) = delete;

    // A fresh switch for every test (v2c).
    bool Start(const QStringList& simOptions = {})
    {
        sim_ = std::make_unique<SimAgent>();
        if (!sim_->Start(simOptions)) return false;
        DefaultProfile() = sim_->Profile(1);
        return true;
    }
    QString Error() const { return sim_ ? sim_->Error() : QString(); }
    SimAgent& Sim() { return *sim_; }

    // The page as the menu opens it, on the screen, with its first read done (the message area
    // named `messageArea` shows a line).
    template <typename Page>
    std::unique_ptr<Page> Open()
    {
        host_.owner = &owner_;
        host_.agentAddress = QStringLiteral("127.0.0.1");
        auto page = std::make_unique<Page>(host_);
        page->show();
        QTest::qWait(0);
        QCoreApplication::sendPostedEvents();
        return page;
    }

    // The message boxes shown since the last call.
    QStringList TakeMessages() { return std::exchange(messages_, {}); }

    // snmpset on the switch behind the page's back (setting up groups, services).
    bool SetOnSwitch(const QStringList& varbinds) { return sim_->SetWithTool(varbinds).ok(); }

private:
    QTemporaryDir sessionDir_;
    std::unique_ptr<SimAgent> sim_;
    QWidget owner_;
    PageHost host_;
    QStringList messages_;
};

template <typename T = QWidget>
T* Child(const QWidget* page, const char* name)
{
    T* child = page->findChild<T*>(QString::fromLatin1(name));
    if (!child) qWarning("no control named %s", name);
    return child;
}

inline void Click(const QWidget* page, const char* button)
{
    Child<QPushButton>(page, button)->click();
}

// Exactly these ports ticked.
inline void Tick(TStackingPortUitForm* panel, const QList<int>& ports)
{
    for (qsizetype k = 0; k < panel->CheckBoxes().size(); ++k)
        panel->CheckBoxes()[k]->setChecked(ports.contains(static_cast<int>(k) + 1));
}

inline QList<int> Ticked(const TStackingPortUitForm* panel)
{
    QList<int> ports;
    for (qsizetype k = 0; k < panel->CheckBoxes().size(); ++k)
        if (panel->CheckBoxes()[k]->isChecked()) ports << static_cast<int>(k) + 1;
    return ports;
}

// A mouse click on a row of the list, or below the rows for row -1.
inline void ClickRow(QxListView* list, int row)
{
    list->ShowHeldRows();
    const QPoint at = row >= 0 ? list->visualRect(list->model()->index(row, 0)).center()
                               : QPoint(5, list->viewport()->height() - 3);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The first row whose cell in `column` reads `text`, or -1.
inline int RowWith(const QxListView* list, int column, const QString& text)
{
    for (int row = 0; row < list->RowCount(); ++row)
        if (list->Cell(row, column) == text) return row;
    return -1;
}
