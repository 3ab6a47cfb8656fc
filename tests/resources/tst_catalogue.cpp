// The Russian catalogue against the sources: lupdate extracts every text the
// monitor's code and forms can ask for, and each one needs a finished Russian
// text in the committed catalogue (the English text itself for the few that
// stay English); the build compiles finished texts only.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

const QString kSourceDir = QStringLiteral(KAVEX_SOURCE_DIR);
const QString kRussianCatalogue = kSourceDir + "/resources/translations/kavex_browser_ru.ts";

// The folders the refresh command in the README extracts, in its order, and
// the top folders that hold no text of the monitor.
const QStringList kExtractedFolders = {"app",  "charts",   "command",  "common",
                                       "core", "displays", "settings", "tools"};
const QStringList kOtherFolders = {"bench", "replay", "resources", "scripts", "tests"};

struct Entry
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool finished = false;
};

QString keyOf(const Entry& e)
{
    return e.context + QChar(0x1f) + e.source + QChar(0x1f) + e.comment;
}

QString describe(const Entry& e)
{
    return QStringLiteral("%1 \"%2\"").arg(e.context, e.source);
}

QVector<Entry> readCatalogue(const QString& path, QString* error)
{
    QVector<Entry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return entries;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    bool inMessage = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("message")) {
            inMessage = false;
            entries.append(entry);
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("message")) {
            inMessage = true;
            entry = Entry();
            entry.context = context;
        } else if (xml.name() == QLatin1String("name") && !inMessage) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // Unfinished, vanished and obsolete entries all carry a type.
            entry.finished = !xml.attributes().hasAttribute(QStringLiteral("type"));
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    if (xml.hasError())
        *error = path + ": " + xml.errorString();
    return entries;
}

// Texts that read the same in both languages: their Russian entry is the
// English text itself. A null context stands for every context.
struct EnglishOnly
{
    const char* context;
    const char* source;
};

const EnglishOnly kEnglishOnly[] = {
    // The product, the protocols, the receiver's setting sets and baud rates.
    {nullptr, "KVX Browser 6.2.2"}, {nullptr, "NMEA"}, {nullptr, "KVX Binary"},
    {nullptr, "DEFAULT"}, {nullptr, "SET 1"}, {nullptr, "SET 2"}, {nullptr, "SET DEFAULT"},
    {nullptr, "4800"}, {nullptr, "9600"}, {nullptr, "19200"}, {nullptr, "57600"},
    {nullptr, "115200"}, {nullptr, "256000"}, {nullptr, "460800"},
    // The language buttons.
    {"ReceiverConnectionWidget", "En"}, {"ReceiverConnectionWidget", "Ru"},
    // Satellite systems keep one name in both languages.
    {nullptr, "GPS"}, {nullptr, "GLONASS"}, {nullptr, "GLO"}, {nullptr, "Galileo"},
    {nullptr, "Galileo "}, {nullptr, "GAL"}, {nullptr, "BeiDou"}, {nullptr, "BDO"},
    {nullptr, "NavIC"}, {nullptr, "NavIc"}, {nullptr, "IRN"}, {nullptr, "SBAS"},
    {"SatelliteTablesWidget", "0/0"},
    // Solution quality and status words, the same for both statuses of a window.
    {"QObject", "NOSOL"}, {"QObject", "SINGLE"}, {"QObject", "CDDIFF"}, {"QObject", "PPP"},
    {"QObject", "FIX"}, {"QObject", "FLOAT"}, {"QObject", "EXTRAPOLATED"}, {"QObject", "MANUAL"},
    {"QObject", "SIMULATOR"}, {"QObject", "NV"}, {"QObject", "EXT"},
    {"CoordinatesWidget", "NV"}, {"CoordinatesWidget", "V"},
    // Names of messages and placeholders.
    {"DataSetWidget", "GMS"}, {"DataSetWidget", "MT18"}, {"DataSetWidget", "NMS"},
    {"RawDataWidget", "BESTPOS/1006"},
    {"RawDataToolWidget", "Form"}, {"RawDataToolWidget", "..."}, {"RawDataToolWidget", "0"},
};

bool staysEnglish(const Entry& e)
{
    for (const EnglishOnly& rule : kEnglishOnly) {
        if ((!rule.context || e.context == QLatin1String(rule.context))
            && e.source == QLatin1String(rule.source))
            return true;
    }
    return false;
}

// What is wrong with one entry of the Russian catalogue; empty when nothing.
QString problemOf(const Entry& e)
{
    if (!e.finished)
        return QStringLiteral("not marked finished");
    if (e.translation.isEmpty())
        return QStringLiteral("no Russian text");
    if (staysEnglish(e) && e.translation != e.source)
        return QStringLiteral("stays English, but reads \"%1\"").arg(e.translation);
    return QString();
}

// Each problem on a line of its own (a failure message is cut short), then
// how many there are.
QString listed(const QStringList& problems, const char* what)
{
    for (const QString& problem : problems)
        qWarning().noquote() << problem;
    return QStringLiteral("%1 %2, listed above").arg(problems.size()).arg(QLatin1String(what));
}

QString report(const QStringList& problems)
{
    return listed(problems, "texts without a finished Russian entry")
           + QStringLiteral(". Refresh the catalogues with the lupdate command of the README, then "
                            "translate each entry and mark it finished.");
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void everyFolderIsExtractedOrLeftOut();
    void everySourceTextHasFinishedRussian();
    void everyCatalogueEntryIsFinished();
    void oneNamePerSatelliteSystem();
    void compiledCatalogueHoldsFinishedTextsOnly();
    void buildLeavesUnfinishedTextsOut_data();
    void buildLeavesUnfinishedTextsOut();
    void englishCatalogueTranslatesNothing();

private:
    QVector<Entry> committed;
};

void TestCatalogue::initTestCase()
{
    QString error;
    committed = readCatalogue(kRussianCatalogue, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(committed.size() > 800);
}

// A new top folder must be either extracted (the README's command and the list
// above) or known to hold no text of the monitor.
void TestCatalogue::everyFolderIsExtractedOrLeftOut()
{
    const QDir top(kSourceDir);
    QStringList unknown;
    for (const QString& name : top.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (QFileInfo::exists(top.filePath(name + "/CMakeCache.txt")))
            continue; // a build tree
        if (!kExtractedFolders.contains(name) && !kOtherFolders.contains(name))
            unknown << name;
    }
    QVERIFY2(unknown.isEmpty(), qPrintable("Folders neither extracted nor left out: " + unknown.join(", ")));
    for (const QString& name : kExtractedFolders)
        QVERIFY2(top.exists(name), qPrintable(name));
}

// lupdate over the sources as they are now: a text added without refreshing
// the catalogue, or refreshed without translating, fails here.
void TestCatalogue::everySourceTextHasFinishedRussian()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString extracted = dir.filePath("extracted_ru.ts");
    QProcess lupdate;
    lupdate.setWorkingDirectory(kSourceDir);
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(KAVEX_LUPDATE),
                  QStringList{"-silent", "-no-obsolete", "-locations", "none", "-I", "."}
                      + kExtractedFolders + QStringList{"-ts", extracted});
    QVERIFY2(lupdate.waitForFinished(120000), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0,
             lupdate.readAll().constData());

    QString error;
    const QVector<Entry> texts = readCatalogue(extracted, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(texts.size() > 800);
    QHash<QString, Entry> byKey;
    for (const Entry& e : committed)
        byKey.insert(keyOf(e), e);

    QStringList problems;
    for (const Entry& text : texts) {
        const auto found = byKey.constFind(keyOf(text));
        if (found == byKey.constEnd()) {
            problems << describe(text) + ": not in the catalogue";
            continue;
        }
        const QString problem = problemOf(*found);
        if (!problem.isEmpty())
            problems << describe(text) + ": " + problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

// Entries of texts that are gone are dropped by the refresh; those left must
// be as clean as the rest.
void TestCatalogue::everyCatalogueEntryIsFinished()
{
    QStringList problems;
    for (const Entry& e : committed) {
        const QString problem = problemOf(e);
        if (!problem.isEmpty())
            problems << describe(e) + ": " + problem;
    }
    QVERIFY2(problems.isEmpty(), qPrintable(report(problems)));
}

// A system keeps its Latin name in every Russian text that names it, and no
// Russian rendering of a name creeps in beside it.
void TestCatalogue::oneNamePerSatelliteSystem()
{
    const QStringList systems = {"GPS", "GLONASS", "GLO", "Galileo", "GAL", "BeiDou",
                                 "BDO", "NavIC", "IRN", "SBAS"};
    const QRegularExpression russianNames(
        QString::fromUtf8("ГЛОНАСС|(?<!\\p{L})ГЛО(?!\\p{L})|Галилео|Бэйдоу|Бейдоу|Бэйдау|НавИК|Навик"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList problems;
    for (const Entry& e : committed) {
        for (const QString& name : systems) {
            const QRegularExpression word(QStringLiteral("(?<![A-Za-z])%1(?![A-Za-z])").arg(name),
                                          QRegularExpression::CaseInsensitiveOption);
            if (e.source.contains(word) && !e.translation.contains(word))
                problems << describe(e) + QStringLiteral(": \"%1\" lacks %2").arg(e.translation, name);
        }
        if (e.translation.contains(russianNames))
            problems << describe(e) + QStringLiteral(": \"%1\"").arg(e.translation);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(listed(problems, "texts that name a satellite system otherwise")));
}

// The catalogue the program embeds answers every text with its finished
// Russian text, and nothing for an entry that is not finished.
void TestCatalogue::compiledCatalogueHoldsFinishedTextsOnly()
{
    QTranslator russian;
    QVERIFY(russian.load(QStringLiteral(":/tr/kavex_browser_ru.qm")));
    QStringList problems;
    for (const Entry& e : committed) {
        const QString expected = e.finished ? e.translation : QString();
        const QByteArray context = e.context.toUtf8();
        const QByteArray source = e.source.toUtf8();
        const QByteArray comment = e.comment.toUtf8();
        const QString compiled = russian.translate(context.constData(), source.constData(),
                                                   comment.isEmpty() ? nullptr : comment.constData());
        if (compiled != expected)
            problems << describe(e) + QStringLiteral(": compiled \"%1\", expected \"%2\"").arg(compiled, expected);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(listed(problems, "texts compiled otherwise than the catalogue holds them")));
    QCOMPARE(russian.translate("DisplayContainerWidget", "SET 1"), QStringLiteral("SET 1"));
    QCOMPARE(russian.translate("DisplayContainerWidget", "4800"), QStringLiteral("4800"));
    QCOMPARE(russian.translate("GeoCoordinate", "%1 m."), QString::fromUtf8("%1 м."));
}

void TestCatalogue::buildLeavesUnfinishedTextsOut_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation"); // what the catalogue holds
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QString>("compiled");    // what the program gets
    QTest::newRow("finished") << "Save" << QString::fromUtf8("Сохранить") << true
                              << QString::fromUtf8("Сохранить");
    QTest::newRow("stays English") << "SET 1" << "SET 1" << true << "SET 1";
    QTest::newRow("draft") << "SET 2" << QString::fromUtf8("НАБОР 2") << false << QString();
    QTest::newRow("lupdate's guess") << "4800" << "0x {4800?}" << false << QString();
    QTest::newRow("untranslated") << "Pause" << QString() << false << QString();
}

// lrelease with the options the build compiles the catalogues with, on a
// catalogue that holds one entry.
void TestCatalogue::buildLeavesUnfinishedTextsOut()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, finished);
    QFETCH(QString, compiled);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile ts(dir.filePath("probe_ru.ts"));
    QVERIFY(ts.open(QIODevice::WriteOnly));
    QXmlStreamWriter xml(&ts);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    xml.writeStartElement("TS");
    xml.writeAttribute("version", "2.1");
    xml.writeAttribute("language", "ru_RU");
    xml.writeStartElement("context");
    xml.writeTextElement("name", "Probe");
    xml.writeStartElement("message");
    xml.writeTextElement("source", source);
    xml.writeStartElement("translation");
    if (!finished)
        xml.writeAttribute("type", "unfinished");
    xml.writeCharacters(translation);
    xml.writeEndDocument();
    ts.close();

    const QString qm = dir.filePath("probe_ru.qm");
    QProcess lrelease;
    lrelease.setProcessChannelMode(QProcess::MergedChannels);
    lrelease.start(QStringLiteral(KAVEX_LRELEASE),
                   QString(KAVEX_LRELEASE_OPTIONS).split(' ', Qt::SkipEmptyParts)
                       + QStringList{ts.fileName(), "-qm", qm});
    QVERIFY2(lrelease.waitForFinished(60000), qPrintable(lrelease.errorString()));
    QVERIFY2(lrelease.exitStatus() == QProcess::NormalExit && lrelease.exitCode() == 0,
             lrelease.readAll().constData());
    QTranslator translator;
    QVERIFY(translator.load(qm));
    QCOMPARE(translator.translate("Probe", source.toUtf8().constData()), compiled);
}

// English texts stand as written: the English catalogue is there for the
// locales that ask for it and translates nothing.
void TestCatalogue::englishCatalogueTranslatesNothing()
{
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/tr/kavex_browser.qm")));
    QVERIFY(english.isEmpty());
    QTranslator forLocale;
    QVERIFY(forLocale.load(QStringLiteral("kavex_browser_en_US"), QStringLiteral(":/tr")));
    QVERIFY(forLocale.load(QStringLiteral("kavex_browser_de_DE"), QStringLiteral(":/tr")));
}

QTEST_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
