#pragma once
// Shared by the VLAN page tests: ksw-sim started with two VLANs besides VLAN 1, a page opened
// against it as the main window opens it, and the page's widgets found by name.
//
//   VlanSim sim;                                   // VLAN 10 "lab", VLAN 20 "voice"
//   QVERIFY2(sim.Start(), qPrintable(sim.agent.Error()));
//   auto page = OpenPage<TVlanStaticForm>();
//   QVERIFY(WaitForOk(Find<QPlainTextEdit>(page.get(), "Memo1"), 2));

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <memory>

#include "platform/message_box.h"
#include "pages/kit/page_host.h"
#include "sim_agent.h"
#include "snmp/session.h"

namespace vlantest {

inline const QString kStatic = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1");

// VLAN 10 "lab": ports 1 and 2, port 2 untagged; VLAN 20 "voice": ports 3 and 4, tagged.
inline const char* const kTwoVlans = R"(ksw-sim-state 1
model KSW-7116
table 1.3.6.1.2.1.17.7.1.4.3.1
1.3.6.1.2.1.17.7.1.4.3.1.1.10 STRING:"lab"
1.3.6.1.2.1.17.7.1.4.3.1.2.10 HEX:c0000000
1.3.6.1.2.1.17.7.1.4.3.1.4.10 HEX:40000000
1.3.6.1.2.1.17.7.1.4.3.1.5.10 INTEGER:1
1.3.6.1.2.1.17.7.1.4.3.1.1.20 STRING:"voice"
1.3.6.1.2.1.17.7.1.4.3.1.2.20 HEX:30000000
1.3.6.1.2.1.17.7.1.4.3.1.5.20 INTEGER:1
)";

// ksw-sim with the two VLANs (and any state lines given, "OID TYPE:VALUE"), the default profile
// pointing at it, and every message box answered (OK or Yes) and recorded.
struct VlanSim {
    bool Start(const QStringList& options = {}, const QStringList& moreState = {})
    {
        QFile file(dir.filePath(QStringLiteral("state")));
        const QByteArray state = kTwoVlans + moreState.join(QLatin1Char('\n')).toLatin1() + '\n';
        if (!file.open(QIODevice::WriteOnly) || file.write(state) < 0) return false;
        file.close();
        if (!agent.Start(QStringList{QStringLiteral("--state"), file.fileName()} + options)) return false;
        DefaultProfile() = agent.Profile(1);
        SetMessageBoxHook([this](const MessageBoxRequest& box) {
            messages << box.text;
            return true;
        });
        return true;
    }
    ~VlanSim() { SetMessageBoxHook({}); }

    QTemporaryDir dir;
    SimAgent agent;
    QStringList messages;
};

template <typename T = QWidget>
T* Find(const QWidget* page, const char* name)
{
    T* widget = page->findChild<T*>(QLatin1String(name));
    if (!widget) qWarning("no widget %s", name);
    return widget;
}

template <typename Page>
std::unique_ptr<Page> OpenPage(QWidget* owner = nullptr)
{
    PageHost host;
    host.owner = owner;
    host.agentAddress = QStringLiteral("127.0.0.1");
    auto page = std::make_unique<Page>(host);
    page->show();
    return page;
}

inline int CountOk(const QString& text)
{
    return static_cast<int>(text.count(QLatin1String("Ok!")));
}

// Waits until the memo holds `count` lines with "Ok!".
inline bool WaitForOk(const QPlainTextEdit* memo, int count, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (CountOk(memo->toPlainText()) < count && !deadline.hasExpired()) QTest::qWait(10);
    return CountOk(memo->toPlainText()) >= count;
}

inline QString LastLine(const QPlainTextEdit* memo)
{
    return memo->toPlainText().section(QLatin1Char('\n'), -1);
}

}  // namespace vlantest
