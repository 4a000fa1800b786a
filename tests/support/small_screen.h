#pragma once
// The smallest screen the pages are laid out for: 1366x768 at 96 dpi (scale 1.0). A GUI test
// that checks where windows lie runs on it in place of the off-screen platform's default screen:
//
//   KSW_TEST_MAIN_ON_SMALL_SCREEN(TestFoo)

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

inline constexpr QSize kSmallScreenSize{1366, 768};

// Sets the off-screen platform up with that screen; call before the application is made.
inline void UseSmallScreen(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
    file.write(QStringLiteral(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": %1, "height": %2,
                                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(kSmallScreenSize.width())
                   .arg(kSmallScreenSize.height())
                   .toUtf8());
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).toLocal8Bit());
}

#define KSW_TEST_MAIN_ON_SMALL_SCREEN(TestObject)                      \
    int main(int argc, char** argv)                                    \
    {                                                                  \
        QTemporaryDir screenDir;                                       \
        UseSmallScreen(screenDir);                                     \
        QApplication app(argc, argv);                                  \
        TestObject test;                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                     \
        return QTest::qExec(&test, argc, argv);                        \
    }
