#pragma once
// Shared by the tests of the hand-built pages: ksw-sim with its request log, the page opened as
// the main window opens it (its host, shown, its first read done), message boxes answered from
// a script and recorded, and the forms of the log's varbinds.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>
#include <memory>

#include "binding/listview.h"
#include "pages/kit/page_host.h"
#include "platform/message_box.h"
#include "sim_agent.h"
#include "snmp/session.h"

namespace featuretest {

// The text of a message area: a memo's lines, a status bar's message.
inline QString TextOf(const QWidget* area)
{
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(area)) return memo->toPlainText();
    if (const auto* bar = qobject_cast<const QStatusBar*>(area)) return bar->currentMessage();
    if (const auto* label = qobject_cast<const QLabel*>(area)) return label->text();
    return {};
}

// "3.111.112.115": a name as a string index (its length, then its characters).
inline QString NameIndex(const QString& name)
{
    QStringList arcs{QString::number(name.size())};
    for (QChar c : name) arcs << QString::number(c.unicode());
    return arcs.join('.');
}

// Message boxes: each text recorded; Yes/No questions answered from the front of `answers`
// (Yes when it is empty), other boxes with OK.
class MessageBoxes {
public:
    MessageBoxes()
    {
        SetMessageBoxHook([this](const MessageBoxRequest& box) {
            texts << box.text;
            if (box.buttons != MessageButtons::YesNo || answers.empty()) return true;
            const bool answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    ~MessageBoxes() { SetMessageBoxHook({}); }
    MessageBoxes(const MessageBoxes&) = delete;
    MessageBoxes& operator=(const MessageBoxes&) = delete;

    QStringList texts;
    std::deque<bool> answers;
};

// ksw-sim for the whole test case, the session's profile pointed at it.
class SimFixture {
public:
    bool Start(const QStringList& options = {})
    {
        CreateSession(sessionDir_.path());
        if (!sim.Start(options)) return false;
        DefaultProfile() = sim.Profile(1);
        return true;
    }

    // The page made from its host and shown; null when its first read did not end with "Ok!"
    // (or the text awaited) in the message area.
    template <typename Page>
    std::unique_ptr<Page> Open(const char* messageArea, const char* awaited = "Ok!")
    {
        PageHost host;
        host.owner = &owner_;
        host.agentAddress = QStringLiteral("127.0.0.1");
        auto page = std::make_unique<Page>(host);
        page->show();
        auto* area = page->template findChild<QWidget*>(QString::fromLatin1(messageArea));
        if (!area) return nullptr;
        if (!QTest::qWaitFor([&] { return TextOf(area).contains(QLatin1String(awaited)); }, 15000)) return nullptr;
        return page;
    }

    SimAgent sim;

private:
    QTemporaryDir sessionDir_;
    QWidget owner_;
};

template <typename T = QWidget>
T* Find(const QWidget* page, const char* name)
{
    T* found = page->findChild<T*>(QString::fromLatin1(name));
    if (!found) qWarning("no widget called %s", name);
    return found;
}

inline void Click(const QWidget* page, const char* button)
{
    Find<QPushButton>(page, button)->click();
}

// Selects the list's row whose first cell is `caption`; false when there is none.
inline bool SelectRow(QxListView* list, const QString& caption)
{
    for (int row = 0; row < list->RowCount(); ++row)
        if (list->Cell(row, 0) == caption) {
            list->SelectRow(row);
            return true;
        }
    return false;
}

inline QStringList Column(const QxListView* list, int column)
{
    QStringList cells;
    for (int row = 0; row < list->RowCount(); ++row) cells << list->Cell(row, column);
    return cells;
}

}  // namespace featuretest
