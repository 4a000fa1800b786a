#pragma once
// What the tests of the monitor and information pages share: a page opened against a ksw-sim,
// rows clicked as a user clicks them, and the agent read directly with net-snmp's tools.

#include <QtTest>

#include <QMap>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <memory>

#include "binding/listview.h"
#include "binding/request2controls.h"
#include "pages/kit/page_host.h"
#include "platform/message_box.h"
#include "sim_agent.h"
#include "snmp/session.h"
#include "snmp_tools.h"

namespace monitortest {

// The agent as its own tools see it, without the module in between.
inline QMap<QString, QString> DirectGet(const SimAgent& sim, const QStringList& oids)
{
    const QString peer = QStringLiteral("127.0.0.1:%1").arg(sim.Port());
    return snmpValues(runSnmpTool("snmpget", snmpArgs(v2c("mirepo"), peer) + oids).out);
}

inline bool DirectSet(const SimAgent& sim, const QStringList& varbinds)
{
    const QString peer = QStringLiteral("127.0.0.1:%1").arg(sim.Port());
    return runSnmpTool("snmpset", snmpArgs(v2c("wrilato"), peer) + varbinds).ok();
}

// A switch of a test's own, the default agent while it lives.
class OwnSwitch {
public:
    explicit OwnSwitch(const QStringList& options) : saved_(DefaultProfile())
    {
        started_ = sim.Start(options);
        DefaultProfile() = sim.Profile(1);
    }
    ~OwnSwitch() { DefaultProfile() = saved_; }
    OwnSwitch(const OwnSwitch&) = delete;
    OwnSwitch& operator=(const OwnSwitch&) = delete;
    bool Started() const { return started_; }
    SimAgent sim;

private:
    QxSNMPProfile saved_;
    bool started_ = false;
};

// A click on a row, or on the empty space right of the columns.
inline void ClickRow(QxListView* view, int row)
{
    view->ShowHeldRows();
    const QRect cell = view->visualRect(view->model()->index(row, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
}

// Below the last row; false when the rows fill the view.
inline bool ClickBesideRows(QxListView* view)
{
    view->ShowHeldRows();
    const QPoint below(4, view->viewport()->height() - 2);
    if (view->indexAt(below).isValid()) return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, below);
    return true;
}

inline QString LastLine(const QPlainTextEdit* memo)
{
    return memo->toPlainText().section(QLatin1Char('\n'), -1);
}

// A page of class Page on the screen, over its own owner window, its message boxes recorded.
template <typename Page>
class OpenPage {
public:
    explicit OpenPage(QStringList* messages = nullptr)
    {
        host_.owner = &owner_;
        host_.agentAddress = QStringLiteral("127.0.0.1");
        SetMessageBoxHook([messages](const MessageBoxRequest& box) {
            if (messages) *messages << box.text;
            return true;
        });
        page_ = std::make_unique<Page>(host_);
        page_->show();
    }
    ~OpenPage()
    {
        if (page_) page_->close();
        page_.reset();
        SetMessageBoxHook({});
    }
    Page* operator->() const { return page_.get(); }
    Page& operator*() const { return *page_; }
    template <typename Widget>
    Widget* Find(const char* name) const
    {
        return page_->template findChild<Widget*>(QString::fromLatin1(name));
    }

private:
    QWidget owner_;
    PageHost host_;
    std::unique_ptr<Page> page_;
};

}  // namespace monitortest
