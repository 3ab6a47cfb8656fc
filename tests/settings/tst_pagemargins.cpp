#include "settings/calendarsettingswidget.h"
#include "settings/datasetwidget.h"
#include "settings/interfacewidget.h"
#include "settings/ppswidget.h"
#include "settings/rawdatawidget.h"
#include "settings/solutionparameterswidget.h"

#include <QGroupBox>
#include <QtTest>

#include <functional>
#include <memory>

using PageFactory = std::function<QWidget*()>;
Q_DECLARE_METATYPE(PageFactory)

// The settings window shows one page at a time in the same place: each page's
// first group starts at the page's own top left corner, so switching pages
// does not make the content jump.
class TestPageMargins : public QObject
{
    Q_OBJECT

private slots:
    void groupAtTheCorner_data();
    void groupAtTheCorner();
};

void TestPageMargins::groupAtTheCorner_data()
{
    QTest::addColumn<PageFactory>("create");
    QTest::newRow("Calendar") << PageFactory([] { return new CalendarSettingsWidget; });
    QTest::newRow("Data set") << PageFactory([] { return new DataSetWidget; });
    QTest::newRow("PPS") << PageFactory([] { return new PPSWidget; });
    QTest::newRow("Interface") << PageFactory([] { return new InterfaceWidget; });
    QTest::newRow("Solution parameters") << PageFactory([] { return new SolutionParametersWidget; });
    QTest::newRow("Raw data") << PageFactory([] { return new RawDataWidget; });
}

void TestPageMargins::groupAtTheCorner()
{
    QFETCH(PageFactory, create);
    std::unique_ptr<QWidget> page(create());
    page->resize(600, 400);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    const QList<QGroupBox*> groups = page->findChildren<QGroupBox*>();
    QVERIFY(!groups.isEmpty());
    int left = page->width();
    for (const QGroupBox* group : groups)
        left = qMin(left, group->mapTo(page.get(), QPoint(0, 0)).x());
    QCOMPARE(left, 0);
}

QTEST_MAIN(TestPageMargins)
#include "tst_pagemargins.moc"
