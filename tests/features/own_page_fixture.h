#pragma once
// Shared by the tests of hand-built pages: ksw-sim started on a free port with its request log,
// the message boxes recorded instead of shown, a page opened from its host as the main window
// opens it, and the modal windows of a page driven from inside their own event loops
// (WhenDialogOpens, from the generic pages' fixture).

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "binding/listview.h"
#include "binding/request2controls.h"
#include "page_fixture.h"
#include "pages/kit/page_host.h"
#include "pages/kit/progress_form.h"
#include "platform/message_box.h"
#include "sim_agent.h"
#include "snmp/session.h"

namespace owntest {

using pagetest::Find;
using pagetest::WhenDialogOpens;

class OwnPageFixture {
public:
    // Starts ksw-sim with these options and points the session at it; message boxes are
    // answered OK (or Yes) and recorded in Boxes().
    bool Start(const QStringList& simOptions = {})
    {
        static QTemporaryDir sessionDir;
        static bool created = false;
        if (!created) CreateSession(sessionDir.path());
        created = true;
        sim_ = std::make_unique<SimAgent>();
        if (!sim_->Start(simOptions)) return false;
        DefaultProfile() = sim_->Profile(1);
        boxes_.clear();
        SetMessageBoxHook([this](const MessageBoxRequest& box) {
            boxes_ << box.text;
            return true;
        });
        return true;
    }
    void Stop()
    {
        SetMessageBoxHook({});
        sim_.reset();
    }

    SimAgent& Sim() { return *sim_; }
    QStringList& Boxes() { return boxes_; }

    // The page, shown, once its first read has ended with "Ok!" in Memo1.
    template <typename Page>
    std::unique_ptr<Page> Open(const QString& caption)
    {
        PageHost host;
        host.owner = &owner_;
        host.agentAddress = QStringLiteral("127.0.0.1");
        auto page = std::make_unique<Page>(host);
        page->setWindowTitle(caption + QStringLiteral("127.0.0.1"));
        page->show();
        if (!WaitIdle(page.get())) return nullptr;
        return page;
    }

    // Waits until the page's first binding has read (a status line in Memo1) and is idle.
    static bool WaitIdle(QWidget* page, int timeoutMs = 15000)
    {
        auto* memo = Find<QPlainTextEdit>(page, QStringLiteral("Memo1"));
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            QTest::qWait(20);
            const bool busy = std::ranges::any_of(page->findChildren<QxSNMPRequest2Controls*>(),
                                                  [](const QxSNMPRequest2Controls* b) { return b->Busy(); });
            if (!busy && memo && memo->toPlainText().contains(QLatin1String("Get: "))) return true;
        }
        return false;
    }

    static QString Memo(QWidget* page) { return Find<QPlainTextEdit>(page, QStringLiteral("Memo1"))->toPlainText(); }

private:
    std::unique_ptr<SimAgent> sim_;
    QStringList boxes_;
    QWidget owner_;
};

// The progress window on the screen, or null.
inline TProgressWindow* ShownProgress()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* progress = qobject_cast<TProgressWindow*>(window); progress && progress->isVisible()) return progress;
    return nullptr;
}

inline void SetText(QWidget* parent, const char* name, const QString& text)
{
    Find<QLineEdit>(parent, QString::fromLatin1(name))->setText(text);
}

inline void Click(QWidget* parent, const char* name)
{
    Find<QPushButton>(parent, QString::fromLatin1(name))->click();
}

// Clicks `button` of the page and runs `inside` in the modal dialog it opens (called
// `dialogName`), which is closed afterwards if it is still open; false if none opened.
inline bool InDialog(QWidget* page, const char* button, const QString& dialogName,
                     const std::function<void(QDialog*)>& inside)
{
    bool opened = false;
    WhenDialogOpens(dialogName, [&](QDialog* dialog) {
        opened = true;
        inside(dialog);
    });
    Click(page, button);
    return opened;
}

}  // namespace owntest
