// The outputs of the largest data set the default limits allow (500 dates ×
// 200 depths), each a whole pelvaro-cli job as the user runs it: the
// calculation and the calculation table as workbooks, the face displacements
// and the inclinometer table to PDF, and a sheet of eight such figures fitted
// to A4. Each should finish within 2 s and 300 MB. The time is the job's wall
// time; cpu_s its processor time (what it takes on one free core when the
// machine is busy), and peak_MB its peak resident memory (the largest of the
// runs), both read from the operating system when the job ends.
#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr int Dates = 500, Depths = 200;

// A gauge file of the largest size: a slip zone two thirds down that moves a
// little more at every date, readings every three days. magic "STR002" gives
// a pipe strain gauge, "TIL002" an inclinometer.
QByteArray LargestGaugeFile(const char* magic, const char* tail, double depthStep) {
    const QDate start(2020, 4, 1);
    const QDate end(start.addDays(15 + (Dates - 1) * 3).year() + 1, 1, 1);
    const double length = Depths * depthStep;
    QByteArray out;
    auto line = [&out](const QByteArray& text) { out += text + "\r\n"; };
    line(QByteArray("\"") + magic + "\",\"bench\",\"BV-1\"," + QByteArray::number(length) + ",0," +
         QByteArray::number(Depths) + ',' + QByteArray::number(Dates) + ',' + tail);
    line("\"\",\"\",0,\"\",0,\"\",0");
    line("1,1,0,0," + QByteArray::number(length) + ",#" + start.toString(Qt::ISODate).toLatin1() +
         "#,#" + end.toString(Qt::ISODate).toLatin1() + "#,1");
    line("\"1/500\",1000,.3,30,20");
    line("10,1,5");
    line("\"bench\",1,\"\"");
    const QByteArray mark = QByteArray::fromHex("819c"); // ● in the file's code page
    for (int r = 0; r < 6; ++r)
        line("0," + QByteArray::number(12 - r) + ",1,\"" + mark + "\",3,1");
    line('"' + QByteArray::number(Depths * 2 / 3) + "\",\"" +
         QByteArray::number(Depths * 2 / 3 + 1) + '"');
    for (int i = 1; i <= Depths; ++i)
        line(QByteArray::number(i * depthStep));
    for (int j = 1; j <= Dates; ++j) {
        line('#' + start.addDays(15 + (j - 1) * 3).toString(Qt::ISODate).toLatin1() +
             " 12:00:00#,0,0,1");
        for (int i = 1; i <= Depths; ++i) {
            const double z = (i - Depths * 2.0 / 3) / 3;
            const long s = std::lround(20 * std::sin(i * 1.7) + 0.3 * j * std::exp(-z * z));
            line(QByteArray::number(qlonglong(s)) + ',' + QByteArray::number(qlonglong(-s)) + ',' +
                 QByteArray::number(qlonglong(s / 2)) + ',' +
                 QByteArray::number(qlonglong(-s / 2)));
        }
    }
    return out;
}

// The files of the jobs, made once: BIG.STE, BIG.TLE, and SHEET8.ITG placing
// eight copies of BIG.STE.
class Inputs {
public:
    Inputs() {
        Write(QStringLiteral("BIG.STE"), LargestGaugeFile("STR002", "1", 1));
        Write(QStringLiteral("BIG.TLE"), LargestGaugeFile("TIL002", ".02", 0.5));
        const QByteArray strain = LargestGaugeFile("STR002", "1", 1);
        QByteArray sheet;
        for (int k = 0; k < 8; ++k) {
            const QByteArray name = "BIG" + QByteArray::number(k) + ".STE";
            Write(QString::fromLatin1(name), strain);
            sheet += QByteArray::number(10 + 140 * (k % 2)) + ',' +
                     QByteArray::number(10 + 70 * (k / 2)) + ",\"" + name + "\"\r\n";
        }
        Write(QStringLiteral("SHEET8.ITG"), sheet);
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }

private:
    void Write(const QString& name, const QByteArray& bytes) {
        QFile f(dir_.filePath(name));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
    QTemporaryDir dir_;
};

const Inputs& TheInputs() {
    static const Inputs inputs;
    return inputs;
}

struct JobRun {
    bool ok = false;
    double seconds = 0;
    double peakMb = 0;
    double cpuSeconds = 0; // user and system: the time on one core, whatever else runs
};

// Runs pelvaro-cli with args and waits for it: its wall time and peak memory.
JobRun RunCli(const QStringList& args) {
    std::vector<QByteArray> bytes{QByteArray(PELVARO_CLI)};
    for (const QString& a : args)
        bytes.push_back(QFile::encodeName(a));
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The job's messages ("倍率 …") are not the benchmark's.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    JobRun run;
    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakMb = double(usage.ru_maxrss) / 1024; // kilobytes on Linux
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

void Job(benchmark::State& bench, const QString& input, const QStringList& options) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const Inputs& inputs = TheInputs();
    QTemporaryDir out;
    QStringList args = options;
    for (QString& a : args)
        if (a.startsWith(u'@')) a = out.filePath(a.mid(1));
    args.insert(1, inputs.Path(input));
    double peak = 0, cpu = 0;
    for (auto _ : bench) {
        const JobRun run = RunCli(args);
        if (!run.ok) {
            bench.SkipWithError("the job failed");
            return;
        }
        bench.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMb);
        cpu += run.cpuSeconds;
    }
    bench.counters["peak_MB"] = peak;
    bench.counters["cpu_s"] = cpu / double(bench.iterations());
}

void CalcWorkbook(benchmark::State& bench) {
    Job(bench, QStringLiteral("BIG.STE"),
        {QStringLiteral("calc"), QStringLiteral("-o"), QStringLiteral("@c.xlsx")});
}
void TableWorkbook(benchmark::State& bench) {
    Job(bench, QStringLiteral("BIG.STE"),
        {QStringLiteral("table"), QStringLiteral("-o"), QStringLiteral("@t.xlsx")});
}
void FacesPdf(benchmark::State& bench) {
    Job(bench, QStringLiteral("BIG.TLE"),
        {QStringLiteral("faces"), QStringLiteral("-o"), QStringLiteral("@f.pdf")});
}
void InclinometerTablePdf(benchmark::State& bench) {
    Job(bench, QStringLiteral("BIG.TLE"),
        {QStringLiteral("table"), QStringLiteral("-o"), QStringLiteral("@t.pdf")});
}
void SheetOfEightFitted(benchmark::State& bench) {
    Job(bench, QStringLiteral("SHEET8.ITG"),
        {QStringLiteral("render"), QStringLiteral("-o"), QStringLiteral("@s.pdf"),
         QStringLiteral("--fit")});
}

} // namespace

BENCHMARK(CalcWorkbook)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TableWorkbook)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FacesPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(InclinometerTablePdf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(SheetOfEightFitted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
