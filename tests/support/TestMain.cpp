// Entry point of every test program: a private data folder per process and an
// application object before the first test (fonts and painting need one).
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QtGlobal>

#ifdef TAKTIKON_TEST_WIDGETS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QGuiApplication>
using TestApplication = QGuiApplication;
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dataDir;
    qputenv("TAKTIKON_DATA_DIR", dataDir.path().toUtf8());

    testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
