// The table of pelvaro-cli's jobs: names, usage and help texts, and the
// routine of each. A new job adds its line here.
#include "Commands.h"

#include <cstring>

namespace {

// Each wrapper gives a report job a plain routine for the table, passing RunReport the same name
// its table line carries, so one routine serves table, records, annual and datalist.
int RunTableJob(const QStringList& args) {
    return RunReport(QStringLiteral("table"), args);
}
int RunRecordsJob(const QStringList& args) {
    return RunReport(QStringLiteral("records"), args);
}
int RunAnnualJob(const QStringList& args) {
    return RunReport(QStringLiteral("annual"), args);
}
int RunDataListJob(const QStringList& args) {
    return RunReport(QStringLiteral("datalist"), args);
}

// The option lines the report jobs share.
#define PAPER_OPTIONS                                                                                   \
    "  --paper P         用紙 (A3、A4、A5、B4、B5、Letter、Legal、Folio など; 既定: A4)\n" \
    "  --landscape       横向き (既定: 縦向き)\n"
// Joined to the help texts by string-literal concatenation, so each option line ends with a
// newline like the lines before it.
#define CSV_OPTION                                                                                            \
    "  --encoding E      CSV の文字コード: utf-8 (BOM なし) か cp932 (既定: BOM 付き UTF-8。\n" \
    "                    表計算ソフトでそのまま開けます)\n"

// Every job, in the order --help lists them.
const cli::Job Jobs[] = {
    {"calc", "FILE [-o OUT.xlsx] [--ref N] [--first N] [--last N] [--max-dates N] [--max-depths N]",
     "パイプ歪計・孔内傾斜計のデータファイル (.STE/.TLE など) を計算し、CSV で標準出力に書きます",
     "  -o, --output OUT  CSV の代わりに Excel ブック (.xlsx、方向ごとのシート) に書きます\n"
     "  --ref N       基準とする日付の番号 (既定: ファイルの設定、なければ 1)\n"
     "  --first N     最初に出す日付の番号 (既定: ファイルの設定、なければ 1)\n"
     "  --last N      最後に出す日付の番号 (既定: ファイルの設定、なければ最新)\n",
     RunCalc},
    {"series", "FILE [--kind water|rain|other] [--max-records N]",
     "時系列データファイル (.WLE/.RDF/.TDE、テキスト形式) の記録を CSV で標準出力に書きます",
     "  --kind K      water (水位)、rain (降水量)、other (その他時系列)\n"
     "                (既定: 拡張子またはテキスト形式の見出しから)\n",
     RunSeries},
    {"convert", "IN OUT [--truncate] [--max-dates N] [--max-depths N] [--max-records N]",
     "データファイルを OUT の拡張子の形式に変換します (同じ種類のデータの間だけ)",
     "  --truncate    上限で切れたデータでも書き出します (既定: 切れたら書きません)\n", RunConvert},
    {"merge", "BASE OTHER -o OUT [--truncate] [--max-dates N] [--max-depths N] [--max-records N]",
     "BASE の後ろに OTHER の日付 (歪計・傾斜計) または記録 (時系列) を追加し、OUT に書きます",
     "  -o, --output OUT  書き出すファイル\n"
     "  --truncate        上限で切れたデータでも書き出します (既定: 切れたら書きません)\n",
     RunMerge},
    {"render",
     "FILE -o OUT [--paper A4|A3|B4|...] [--landscape] [--zoom PERCENT | --fit] [--dpi N] "
     "[--max-dates N] [--max-depths N] [--max-records N]",
     "図 (.STE/.TLE/.OGF/.ITG) を印刷と同じ 1 ページに描き、PDF、SVG、PNG、BMP で保存します",
     "  -o, --output OUT  .pdf、.svg、.png、.bmp\n"
     "  --paper P         用紙 (A3、A4、A5、B4、B5、Letter、Legal、Folio など; 既定: A4)\n"
     "  --landscape       横向き (既定: 縦向き)\n"
     "  --zoom PERCENT    倍率 1～1000 (既定: 100)\n"
     "  --fit             用紙に収まる最大の倍率 (100 以下) で描きます\n"
     "  --dpi N           画像と線幅の解像度 30～2400 (既定: 300)。.png と .bmp は\n"
     "                    0.5 億画素まで (A4 で約 720 dpi)\n",
     RunRender},
    {"table",
     "FILE.STE|FILE.TLE -o OUT.pdf|OUT.csv|OUT.xlsx [--paper A4|A3|...] [--landscape] "
     "[--encoding utf-8|cp932] [--max-dates N] [--max-depths N]",
     "歪計・傾斜計の計算表を PDF、CSV または Excel ブックに書き出します",
     "  -o, --output OUT  .pdf、.csv または .xlsx (Excel ブック)\n" PAPER_OPTIONS CSV_OPTION, RunTableJob},
    {"records",
     "FILE -o OUT.pdf|OUT.csv|OUT.xlsx [--from DATE] [--to DATE] [--paper A4|A3|...] [--landscape] "
     "[--encoding utf-8|cp932] [--max-records N]",
     "時系列の測定記録を PDF、CSV または Excel ブックに書き出します",
     "  -o, --output OUT  .pdf、.csv または .xlsx (Excel ブック)\n"
     "  --from DATE       最初の日時 yyyy/m/d [h:nn] (既定: 最初の記録)\n"
     "  --to DATE         最後の日付 yyyy/m/d [h:nn]。時刻を付けなければその日の記録を\n"
     "                    すべて含みます (既定: 最後の記録)。画面の測定記録の期間は、\n"
     "                    入力した日時 (時刻がなければその日の 0:00) までです\n" PAPER_OPTIONS
         CSV_OPTION,
     RunRecordsJob},
    {"annual",
     "FILE --from YEAR --to YEAR [--fiscal] -o OUT.pdf|OUT.csv|OUT.xlsx [--encoding utf-8|cp932] "
     "[--max-records N]",
     "時系列の年表 (A4 横) を PDF、CSV または Excel ブック (年ごとのシート) に書き出します",
     "  -o, --output OUT  .pdf、.csv または .xlsx (Excel ブック)\n"
     "  --from YEAR       最初の年 (1900～9998)\n"
     "  --to YEAR         最後の年\n"
     "  --fiscal          年度 (4 月から 3 月) で区切ります (既定: 暦年)\n" CSV_OPTION,
     RunAnnualJob},
    {"datalist",
     "FILE.OGF -o OUT.pdf|OUT.csv|OUT.xlsx [--paper A4|A3|...] [--landscape] [--encoding utf-8|cp932] "
     "[--max-records N]",
     "時系列作図ファイルの日ごとのデータ一覧を PDF、CSV または Excel ブックに書き出します",
     "  -o, --output OUT  .pdf、.csv または .xlsx (Excel ブック)\n" PAPER_OPTIONS CSV_OPTION, RunDataListJob},
    {"checks",
     "FILE.STE|FILE.TLE -o OUT.csv|OUT.pdf [--ref N] [--paper A4|A3|...] [--landscape] "
     "[--max-dates N] [--max-depths N]",
     "測定ごと・方向ごとのチェック値 (2 つの測定値の平均) の平均、標準偏差と判定を書き出します",
     "  -o, --output OUT  .csv (UTF-8) または .pdf。flag は、標準偏差が全測定の中央値の\n"
     "                    CheckFactor 倍 (STRSET.INI、既定 3) を超える測定で 1\n"
     "  --ref N           基準とする日付の番号 (既定: ファイルの設定、なければ 1)\n" PAPER_OPTIONS,
     RunChecks},
    {"faces",
     "FILE.TLE [--date N] -o OUT.csv|OUT.pdf [--ref N] [--paper A4|A3|...] [--landscape] "
     "[--max-dates N] [--max-depths N]",
     "孔内傾斜計の 0°面と 180°面それぞれの変位量 (mm) と合成した変位量を書き出します",
     "  -o, --output OUT  .csv (UTF-8) または .pdf\n"
     "  --date N          この番号の日付だけ (既定: すべての日付)\n"
     "  --ref N           基準とする日付の番号 (既定: ファイルの設定、なければ 1)\n" PAPER_OPTIONS,
     RunFaces},
    {"bias",
     "FILE.STE|FILE.TLE [--stable-from M] [--stable-to M] [--apply OUT.STE|OUT.TLE] "
     "-o OUT.csv|OUT.pdf [--ref N] [--paper A4|A3|...] [--landscape] [--max-dates N] "
     "[--max-depths N]",
     "不動層の変位の傾き (傾斜計) または変化量の平均 (歪計) からゼロ補正値を提案します",
     "  -o, --output OUT      .csv (UTF-8) または .pdf\n"
     "  --stable-from M       不動層の上端の深度 m (既定: 最深部の 5 m 上)\n"
     "  --stable-to M         不動層の下端の深度 m (既定: 最深部)\n"
     "                        不動層には深度が 3 点以上要ります\n"
     "  --apply F             提案した補正値に置き換えたデータを F (.STE か .TLE) に\n"
     "                        書き出します。補正値のほかは変わりません。入力ファイルには\n"
     "                        書きません\n"
     "  --ref N               基準とする日付の番号 (既定: ファイルの設定、なければ 1)\n"
     PAPER_OPTIONS,
     RunBias},
    {"assess",
     "FILE.STE|FILE.TLE -o OUT.csv|OUT.pdf [--ref N] [--paper A4|A3|...] [--landscape] "
     "[--max-dates N] [--max-depths N]",
     "最終測定の深度ごとの変位 (変化量)、30 日あたりの速度、区分とすべり面の候補を書き出します",
     "  -o, --output OUT  .csv (UTF-8) または .pdf。歪計の class は、速度が STRSET.INI の\n"
     "                    KakuteiRate、JunkakuteiRate、SenzaiRate (既定 5000、1000、\n"
     "                    100 μ/30日) 以上で確定、準確定、潜在。傾斜計の class は地すべりの\n"
     "                    速度区分 (極めて遅い 16 mm/年未満、非常に遅い 1.6 m/年未満、…)\n"
     "  --ref N           基準とする日付の番号 (既定: ファイルの設定、なければ 1)\n" PAPER_OPTIONS,
     RunAssess},
    {"print",
     "FILE [--printer NAME] [--paper A4|A3|B4|...] [--landscape] [--copies N] "
     "[--zoom PERCENT | --fit] "
     "[--max-dates N] [--max-depths N] [--max-records N]",
     "図 (.STE/.TLE/.OGF/.ITG) をプレビューの印刷と同じようにプリンタで印刷します",
     "  --printer NAME    プリンタ (既定: 既定のプリンタ; 一覧は pelvaro-cli printers)\n"
     "  --paper P         用紙 (既定: プリンタの用紙)\n"
     "  --landscape       横向き (既定: プリンタの向き)\n"
     "  --copies N        部数 1～999 (既定: 1)\n"
     "  --zoom PERCENT    倍率 1～1000 (既定: 100)\n"
     "  --fit             用紙に収まる最大の倍率 (100 以下) で印刷します\n",
     RunPrint},
    {"printers", "",
     "インストールされたプリンタとその用紙を一覧にします (既定のプリンタに「既定」)", "",
     RunPrinters},
};

} // namespace

// The array converts to a span over every entry in table order, the order --help lists them in.
std::span<const cli::Job> AllJobs() {
    return Jobs;
}

const cli::Job& JobNamed(const char* name) {
    // Names are compared exactly, with case, by strcmp.
    for (const cli::Job& job : Jobs)
        if (std::strcmp(job.Name, name) == 0) return job;
    // An unknown name yields the first entry, calc, so the result is always a reference to a real
    // job.
    return Jobs[0];
}
