#pragma once
// Opening a multicast or forwarding page against its own ksw-sim, driving it through its
// widgets, and reading what the agent received from the simulator's log.
//
//   PageUnderTest page;
//   QVERIFY2(page.Open<TFooForm>(), qPrintable(page.Error()));
//   const int mark = page.Sim().LogMark();
//   page.Click("btnAdd");
//   QCOMPARE(page.Sets(mark), ...);

#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <memory>

#include "binding/listview.h"
#include "binding/request2controls.h"
#include "features/l2/stacking_port_unit_form.h"
#include "list_clicks.h"
#include "pages/kit/page_host.h"
#include "platform/message_box.h"
#include "sim_agent.h"
#include "snmp/session.h"

class PageUnderTest {
public:
    PageUnderTest()
    {
        static QTemporaryDir sessionDir;
        static bool created = false;
        if (!created) CreateSession(sessionDir.path());
        created = true;
        SetMessageBoxHook([this](const MessageBoxRequest& box) {
            messages_ << box.text;
            return true;
        });
    }
    ~PageUnderTest()
    {
        page_.reset();
        SetMessageBoxHook({});
    }

    // Starts ksw-sim with the options, opens the page and waits for its first read to end.
    template <typename Page>
    bool Open(const QStringList& simOptions = {})
    {
        if (!sim_.Start(simOptions)) return false;
        DefaultProfile() = sim_.Profile(1);
        owner_ = std::make_unique<QWidget>();
        PageHost host;
        host.owner = owner_.get();
        host.agentAddress = QStringLiteral("127.0.0.1");
        page_ = std::make_unique<Page>(host);
        page_->show();
        return WaitIdle() && Messages().contains(QLatin1String("Get: Ok!"));
    }
    QString Error() const { return sim_.Error() + Messages(); }

    QDialog* Page() const { return page_.get(); }
    SimAgent& Sim() { return sim_; }
    template <typename T = QWidget>
    T* Find(const char* name) const
    {
        T* found = page_->findChild<T*>(QString::fromLatin1(name));
        if (!found) qWarning("no widget %s", name);
        return found;
    }
    QxSNMPRequest2Controls* Binding() const { return page_->findChild<QxSNMPRequest2Controls*>(); }
    QxListView* List() const { return page_->findChild<QxListView*>(); }

    // Waits until the page's binding has finished what it runs.
    bool WaitIdle(int timeoutMs = 15000)
    {
        QxSNMPRequest2Controls* binding = Binding();
        QElapsedTimer clock;
        clock.start();
        QCoreApplication::processEvents();
        while ((!binding || binding->Busy()) && clock.elapsed() < timeoutMs) {
            QTest::qWait(10);
            binding = Binding();
        }
        return binding && !binding->Busy();
    }

    // Presses the button and waits for what it started; Press does not wait.
    void Click(const char* button)
    {
        Press(button);
        WaitIdle();
    }
    void Press(const char* button)
    {
        if (auto* b = Find<QPushButton>(button)) b->click();
    }
    // Selects the row whose cells contain every text given, as a click on it does; false without one.
    bool ClickRowWith(const QStringList& texts)
    {
        QxListView* list = List();
        for (int row = 0; row < list->RowCount(); ++row) {
            const QString cells = list->RowTexts(row).join(QLatin1Char('|'));
            if (std::all_of(texts.begin(), texts.end(), [&](const QString& t) { return cells.contains(t); })) {
                listclicks::ClickRow(list, row);
                return true;
            }
        }
        return false;
    }
    void ClickEmptySpace()
    {
        if (!listclicks::ClickBesideRows(List())) qFatal("the rows fill the list");
    }
    void Type(const char* edit, const QString& text) { Find<QLineEdit>(edit)->setText(text); }
    void Choose(const char* combo, const QString& text) { Find<QComboBox>(combo)->setCurrentText(text); }
    // Ticks exactly these ports (1-based) on a panel.
    static void TickPorts(TStackingPortUitForm* panel, const QList<int>& ports)
    {
        for (int k = 0; k < 32; ++k) panel->CheckBoxes()[k]->setChecked(ports.contains(k + 1));
    }
    static QList<int> TickedPorts(const TStackingPortUitForm* panel)
    {
        QList<int> ports;
        for (int k = 0; k < 32; ++k)
            if (panel->CheckBoxes()[k]->isChecked()) ports << k + 1;
        return ports;
    }
    // The panel in the tab of that caption.
    TStackingPortUitForm* PanelOnTab(const QString& caption) const
    {
        for (QTabWidget* tabs : page_->findChildren<QTabWidget*>(QStringLiteral("PageControl1")))
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->tabText(i) == caption) return tabs->widget(i)->findChild<TStackingPortUitForm*>();
        return nullptr;
    }

    // The texts of the message boxes shown so far; TakeBoxes empties the record.
    QStringList TakeBoxes() { return std::exchange(messages_, {}); }
    // Every status line of the page (memo or status bar).
    QString Messages() const
    {
        if (auto* memo = page_->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))) return memo->toPlainText();
        if (auto* bar = page_->findChild<QStatusBar*>(QStringLiteral("StatusBar1"))) return bar->currentMessage();
        return {};
    }

    // The SET requests the agent received after the mark, each as its varbinds in order.
    QStringList Sets(int mark) const { return sim_.Received(QStringLiteral("SET"), mark); }
    // The access codes of the binding's objects, to see that a write gave them all back.
    QList<uint32_t> AccessCodes() const
    {
        QList<uint32_t> codes;
        const QxSNMPVarList& vars = Binding()->Vars();
        for (int i = 0; i < vars.GetCount(); ++i) codes << vars.Get(i).Access;
        return codes;
    }
    // How many walks of the table started after the mark (a walk starts at its first column).
    int Walks(int mark, const QString& firstColumn) const
    {
        // A get-bulk's varbinds follow its repetition counts.
        static const QRegularExpression bulkHeader(QStringLiteral("^non-repeaters=\\d+ max-repetitions=\\d+ "));
        int walks = 0;
        for (QString request : sim_.Received(QStringLiteral("GETNEXT"), mark) + sim_.Received(QStringLiteral("GETBULK"), mark))
            if (request.remove(bulkHeader).startsWith(firstColumn + QLatin1String("=NULL"))) ++walks;
        return walks;
    }

private:
    SimAgent sim_;
    std::unique_ptr<QWidget> owner_;
    std::unique_ptr<QDialog> page_;
    QStringList messages_;
};

// A page to open, for tables of cases over several pages.
using Opener = bool (*)(PageUnderTest& page, const QStringList& simOptions);
template <typename Page>
bool OpenPage(PageUnderTest& page, const QStringList& simOptions)
{
    return page.Open<Page>(simOptions);
}
Q_DECLARE_METATYPE(Opener)
