// The file types the package installs, read by Qt's own reader of the
// shared-mime-info database: every data file of the program is known by its
// extension in any case, and the tagged ones by their first item too, so that
// files of other programs with the same extension keep their own type.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

const QString Source = QStringLiteral(PELVARO_SOURCE_DIR);

QString Sample(const char* name) {
    return Source + QStringLiteral("/samples/") + QLatin1String(name);
}

QString Write(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

// One database of the system's types and ours, as the package leaves it in
// /usr/share/mime: a user folder's database would hide the system's globs.
class MimeTypes : public testing::Test {
protected:
    static void SetUpTestSuite() {
        data_ = new QTemporaryDir;
        const QString packages = data_->filePath(QStringLiteral("share/mime/packages"));
        QDir().mkpath(packages);
        built_ = QFile::copy(QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"),
                             packages + QStringLiteral("/freedesktop.org.xml")) &&
                 QFile::copy(Source + QStringLiteral("/packaging/pelvaro-mime.xml"),
                             packages + QStringLiteral("/pelvaro.xml")) &&
                 QProcess::execute(QStringLiteral("update-mime-database"),
                                   {data_->filePath(QStringLiteral("share/mime"))}) == 0;
        // Read by Qt when the first database is made, which is below.
        qputenv("XDG_DATA_HOME", data_->filePath(QStringLiteral("home")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS", data_->filePath(QStringLiteral("share")).toLocal8Bit());
    }
    static void TearDownTestSuite() { delete data_; }
    void SetUp() override {
        if (!built_) GTEST_SKIP() << "shared-mime-info (update-mime-database) is missing";
    }
    static inline QTemporaryDir* data_ = nullptr;
    static inline bool built_ = false;
};

TEST_F(MimeTypes, EveryDataFileIsKnownByItsExtensionInAnyCaseAndByItsTag) {
    QTemporaryDir dir;
    struct Case {
        const char* sample;
        const char* lowerCase;
        const char* type;
    };
    const Case cases[] = {
        {"BV-1.STE", "bv1.ste", "application/x-pelvaro-strain-gauge"},
        {"BV-2.TLE", "bv2.tle", "application/x-pelvaro-inclinometer"},
        {"BV-1.WLE", "bv1.wle", "application/x-pelvaro-water-level"},
        {"BV-1.RDF", "bv1.rdf", "application/x-pelvaro-precipitation"},
        {"EX-1.TDE", "ex1.tde", "application/x-pelvaro-series"},
        {"BV-1.OGF", "bv1.ogf", "application/x-pelvaro-series-plot"},
        {"SHEET.ITG", "sheet.itg", "application/x-pelvaro-sheet-layout"},
        {"BV-1.CLM", "bv1.clm", "application/x-pelvaro-stratum"},
    };
    const QMimeDatabase db;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const QString copy = dir.filePath(QString::fromLatin1(c.lowerCase));
        ASSERT_TRUE(QFile::copy(Sample(c.sample), copy));
        EXPECT_EQ(db.mimeTypeForFile(Sample(c.sample)).name(), QLatin1String(c.type));
        EXPECT_EQ(db.mimeTypeForFile(copy).name(), QLatin1String(c.type));
        // By name alone, as a file manager asks before reading (.rdf is
        // shared with RDF/XML, so that name gives two types).
        QStringList byName;
        for (const QMimeType& type : db.mimeTypesForFileName(copy))
            byName += type.name();
        EXPECT_TRUE(byName.contains(QLatin1String(c.type))) << byName.join(u' ').toStdString();
        // Text editors are offered as well.
        EXPECT_TRUE(
            db.mimeTypeForName(QLatin1String(c.type)).inherits(QStringLiteral("text/plain")));
    }
}

TEST_F(MimeTypes, TheTagDecidesWhereTheExtensionIsSharedOrMissing) {
    QTemporaryDir dir;
    const QMimeDatabase db;
    struct Case {
        QString path;
        const char* type;
    };
    const Case cases[] = {
        // Another program's RDF/XML file keeps its type.
        {Write(dir, "foaf.rdf",
               "<?xml version=\"1.0\"?>\n<rdf:RDF "
               "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"></rdf:RDF>\n"),
         "application/rdf+xml"},
        {Write(dir, "rain.rdf", "\"RDF001\",\"rain\",\"P-1\"\r\n"),
         "application/x-pelvaro-precipitation"},
        // No extension: the first item alone tells, quoted as written or not.
        {Write(dir, "gauge", "\"STR002\",\"survey\",\"BV-1\"\r\n"),
         "application/x-pelvaro-strain-gauge"},
        {Write(dir, "tilt", "TIL002,survey,BV-2\r\n"), "application/x-pelvaro-inclinometer"},
        {Write(dir, "level", "\"WLF001\",\"x\",\"y\"\r\n"), "application/x-pelvaro-water-level"},
        {Write(dir, "series", "\"TDF002\",\"x\",\"y\"\r\n"), "application/x-pelvaro-series"},
        {Write(dir, "plot", "\"OBS001\"\r\n"), "application/x-pelvaro-series-plot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(db.mimeTypeForFile(c.path).name(), QLatin1String(c.type));
    }
}

TEST_F(MimeTypes, TheDesktopEntryOpensEveryTypeAndEveryTypeIsDescribed) {
    QFile entry(Source + QStringLiteral("/packaging/pelvaro.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList listed;
    for (const QString& line : QString::fromUtf8(entry.readAll()).split(u'\n'))
        if (line.startsWith(QLatin1String("MimeType=")))
            listed = line.mid(9).split(u';', Qt::SkipEmptyParts);
    ASSERT_EQ(listed.size(), 8);
    const QMimeDatabase db;
    QStringList extensions;
    for (const QString& name : listed) {
        SCOPED_TRACE(name.toStdString());
        const QMimeType type = db.mimeTypeForName(name);
        ASSERT_TRUE(type.isValid());
        EXPECT_FALSE(type.comment().isEmpty());
        extensions += type.suffixes();
    }
    extensions.sort();
    EXPECT_EQ(extensions,
              (QStringList{QStringLiteral("clm"), QStringLiteral("itg"), QStringLiteral("ogf"),
                           QStringLiteral("rdf"), QStringLiteral("ste"), QStringLiteral("tde"),
                           QStringLiteral("tle"), QStringLiteral("wle")}));
}

} // namespace
