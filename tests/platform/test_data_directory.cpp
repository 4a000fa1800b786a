// Where the module finds its manual, catalogue files and button pictures: the installation's
// share/ksw7100 beside its bin folder, wherever the tree was unpacked, else the program's own
// folder (a build tree).

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/data_directory.h"

using ksw::platform::ProgramDataDirectory;

class TestDataDirectory : public QObject {
    Q_OBJECT
private slots:
    void dataDirectory_data();
    void dataDirectory();
};

void TestDataDirectory::dataDirectory_data()
{
    QTest::addColumn<QString>("program");  // the program's folder, under the temporary root
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("expected");
    QTest::newRow("installed") << "usr/bin" << QStringList{"usr/bin", "usr/share/ksw7100"} << "usr/share/ksw7100";
    QTest::newRow("unpacked elsewhere") << "opt/x/usr/bin" << QStringList{"opt/x/usr/bin", "opt/x/usr/share/ksw7100"}
                                        << "opt/x/usr/share/ksw7100";
    QTest::newRow("build tree") << "build/bin" << QStringList{"build/bin"} << "build/bin";
    QTest::newRow("another program's data") << "usr/bin" << QStringList{"usr/bin", "usr/share/other"} << "usr/bin";
}

void TestDataDirectory::dataDirectory()
{
    QFETCH(QString, program);
    QFETCH(QStringList, folders);
    QFETCH(QString, expected);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString& folder : folders) QVERIFY(QDir(root.path()).mkpath(folder));
    QCOMPARE(ProgramDataDirectory(root.filePath(program)), root.filePath(expected));
}

QTEST_GUILESS_MAIN(TestDataDirectory)
#include "test_data_directory.moc"
