#include <QtTest>
class BemerkungenTest : public QObject {
    Q_OBJECT
};
QTEST_MAIN(BemerkungenTest)
#include "bemerkungen_test.moc"
