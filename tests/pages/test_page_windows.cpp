// Page windows on the smallest screen the pages are laid out for. A page whose controls need more
// room than the screen has shows them in a scroll area; one that fits is left as designed. Every
// generic page, against ksw-sim, fits and lies on the screen even beside a main window at the
// screen's corner, Enter in its fields writes nothing, and Enter in the fields of its add and
// edit dialogs writes nothing and leaves them open (those rows come from the catalogue itself).

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include "catalogue/menu_catalogue.h"
#include "page_fixture.h"
#include "pages/generic_page.h"
#include "pages/kit/feature_page.h"
#include "platform/dpi_scale.h"
#include "platform/message_box.h"
#include "sim_agent.h"
#include "small_screen.h"
#include "snmp/session.h"
#include "window_checks.h"

using namespace pagetest;

namespace {

constexpr int kReadWaitMs = 20000;

// A page of rows by columns of fields, each at least 40 pixels high and 120 wide.
class GridPage : public TFeaturePage {
public:
    GridPage(const PageHost& host, int rows, int columns) : TFeaturePage(host, {400, 300})
    {
        auto* grid = new QGridLayout(this);
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < columns; ++column) {
                auto* field = new QLineEdit(this);
                field->setMinimumSize(120, 40);
                grid->addWidget(field, row, column);
                last = field;
            }
    }
    QLineEdit* last = nullptr;
};

QPushButton* ShownButton(QWidget* window, const char* name)
{
    auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
    return button && button->isVisible() ? button : nullptr;
}

}  // namespace

class TestPageWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void controlsThatDoNotFitScroll_data();
    void controlsThatDoNotFitScroll();
    void fitsAndTakesNoEnter_data();
    void fitsAndTakesNoEnter();

private:
    // Enter in every field of the row dialog `name` that `button` opens: nothing is written and
    // the dialog stays open, on the screen.
    void CheckRowDialog(QPushButton* button, const QString& name);

    QTemporaryDir sessionDir_;
    SimAgent sim_;
    QStringList messages_;
};

void TestPageWindows::initTestCase()
{
    QVERIFY2(sim_.Start(), qPrintable(sim_.Error()));
    CreateSession(sessionDir_.path());
    SetDpiScale(1.0);
    DefaultProfile() = sim_.Profile(1);
    SetMessageBoxHook([this](const MessageBoxRequest& request) {
        messages_ << request.text;
        return true;
    });
}

void TestPageWindows::cleanupTestCase()
{
    SetMessageBoxHook({});
}

void TestPageWindows::controlsThatDoNotFitScroll_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("scrolls");
    QTest::newRow("fits") << 4 << 2 << false;
    QTest::newRow("too tall") << 30 << 2 << true;
    QTest::newRow("too wide") << 2 << 20 << true;
    QTest::newRow("too tall and too wide") << 30 << 20 << true;
}

void TestPageWindows::controlsThatDoNotFitScroll()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, scrolls);
    QWidget owner;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    owner.setGeometry(available.right() - 300, available.top() + 20, 800, 600);
    PageHost host;
    host.owner = &owner;
    GridPage page(host, rows, columns);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY2(LiesOnItsScreen(&page), qPrintable(FrameText(&page)));

    auto* scroll = page.findChild<QScrollArea*>();
    QCOMPARE(scroll != nullptr, scrolls);
    if (!scrolls) {
        QCOMPARE(page.size(), QSize(400, 300));
        return;
    }
    // Every control is in the scroll area, and scrolling reaches the last one.
    for (QLineEdit* field : page.findChildren<QLineEdit*>()) QVERIFY(scroll->widget()->isAncestorOf(field));
    scroll->ensureWidgetVisible(page.last);
    QVERIFY(!page.last->visibleRegion().isEmpty());
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0 || scroll->horizontalScrollBar()->maximum() > 0);
}

void TestPageWindows::fitsAndTakesNoEnter_data()
{
    QTest::addColumn<QString>("entry");
    for (const auto& menu : {ksw::catalogue::MainMenu(), ksw::catalogue::PortPopupMenu()})
        for (const ksw::catalogue::MenuItem& item : menu)
            if (item.opens == ksw::catalogue::Opens::Generic) QTest::newRow(item.id) << QString::fromUtf8(item.id);
}

void TestPageWindows::CheckRowDialog(QPushButton* button, const QString& name)
{
    bool opened = false;
    bool onScreen = false;
    bool stayedOpen = false;
    QString frame;
    QStringList sent;
    WhenDialogOpens(name, [&](QDialog* dialog) {
        opened = true;
        onScreen = LiesOnItsScreen(dialog);
        frame = FrameText(dialog);
        const int mark = sim_.LogMark();
        PressEnterInEveryField(dialog);
        QTest::qWait(50);
        sent = sim_.Received(QStringLiteral("SET"), mark);
        stayedOpen = dialog->isVisible();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY2(opened, qPrintable(name));
    QCOMPARE(sent, QStringList{});
    QCOMPARE(messages_, QStringList{});
    QVERIFY2(stayedOpen, qPrintable(name));
    QVERIFY2(onScreen, qPrintable(name + u' ' + frame));
}

void TestPageWindows::fitsAndTakesNoEnter()
{
    QFETCH(QString, entry);
    const ksw::catalogue::MenuItem* item = ksw::catalogue::FindMenuItem(entry.toStdString());
    QVERIFY(item);
    messages_.clear();

    // The main window stand-in, near the screen's bottom right corner: a page centred on it
    // would reach past the screen's edges.
    QWidget owner;
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    owner.setGeometry(available.right() - 300, available.bottom() - 200, 800, 600);
    std::unique_ptr<TConfigForm> form = CreateGenericPage(*item, QStringLiteral("127.0.0.1"), &owner,
                                                          QStringLiteral("1.1"));
    form->show();
    QTRY_VERIFY_WITH_TIMEOUT(!form->Binding()->Busy(), kReadWaitMs);
    QTest::qWait(50);  // the page grows to what it read
    QVERIFY2(LiesOnItsScreen(form.get()), qPrintable(FrameText(form.get())));

    int mark = sim_.LogMark();
    PressEnterInEveryField(form.get());
    QTest::qWait(50);
    QCOMPARE(sim_.Received(QStringLiteral("SET"), mark), QStringList{});
    QCOMPARE(messages_, QStringList{});
    QVERIFY(form->isVisible());

    if (form->FormType() == TConfigForm::FormTable) {
        if (QPushButton* add = ShownButton(form.get(), "btnAdd"); add && add->isEnabled()) {
            CheckRowDialog(add, QStringLiteral("dlgAdd"));
            QTRY_VERIFY_WITH_TIMEOUT(!form->Binding()->Busy(), kReadWaitMs);
        }
        auto* table = static_cast<TSNMPListViewPanel*>(form->Panel());
        QxListView* list = table->ListView();
        QPushButton* edit = ShownButton(form.get(), "btnEdit");
        if (edit && list->model()->rowCount() > 0) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
            if (edit->isEnabled()) CheckRowDialog(edit, QStringLiteral("dlgEdit"));
        }
    }
    form->close();
}

KSW_TEST_MAIN_ON_SMALL_SCREEN(TestPageWindows)
#include "test_page_windows.moc"
