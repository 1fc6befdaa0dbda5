#include "state/Settings.h"

#include "state/CommonState.h"
#include "common/InputBounds.h"
#include "common/Numbers.h"
#include "common/RecordReader.h"
#include "common/TextFile.h"

#include <QFileInfo>
#include <QStringList>
#include <cmath>
#include <functional>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

// Only this many lines of the file are settings; anything after them is not read.
constexpr int MaxSettingsLines = 101;

// One key of the file: how its value is taken from a line and how it is written.
struct Key {
    const char16_t* name;
    bool printer; // written only with NewPrinterHandling 1
    std::function<void(CommonState&, QStringView)> read;
    std::function<QString(const CommonState&)> write;
    // Keys added after the file's layout was fixed are written only when they
    // hold something else than their default, so that a file of a first run
    // stays as it always was.
    std::function<bool(const CommonState&)> atDefault = nullptr;
};

// Values are 16-bit integers in the files of the program; a value that does not
// fit keeps what the state held. Limits below 1 would leave no room at all.
template <class Ref> Key IntKey(const char16_t* name, Ref ref, int minimum, bool printer = false) {
    return {name, printer,
            [ref, minimum](CommonState& s, QStringView text) {
                const double v = RoundHalfEven(ValueOf(text));
                if (std::isfinite(v) && v >= minimum && v <= std::numeric_limits<qint16>::max())
                    ref(s) = static_cast<int>(v);
            },
            [ref](const CommonState& s) { return QString::number(ref(s)); }};
}

// A real written with the mask "0" or "0.00"; a value outside minimum..maximum
// keeps what the state held.
template <class Ref>
Key RealKey(const char16_t* name, Ref ref, const char16_t* mask,
            double minimum = -std::numeric_limits<float>::max(),
            double maximum = std::numeric_limits<float>::max()) {
    return {name, false,
            [ref, minimum, maximum](CommonState& s, QStringView text) {
                const double v = ValueOf(text);
                if (std::isfinite(v) && v >= minimum && v <= maximum)
                    ref(s) = static_cast<std::remove_reference_t<decltype(ref(s))>>(v);
            },
            [ref, mask](const CommonState& s) { return FormatNumber(ref(s), mask); }};
}

// Plot defaults in millimetres of paper per unit: beyond 10 m a figure could
// not be printed, and drawing it would take the machine's memory.
constexpr double MaxPaperMmPerUnit = 10000;

// "1/200": the number begins at the third character. A scale of 0 or below
// would divide the depth axis by nothing, so it keeps the value held.
Key ScaleKey() {
    return {
        u"Scale", false,
        [](CommonState& s, QStringView text) {
            // 1/0.1 is 10 m of paper per metre of depth; a finer scale is refused.
            const auto usable = [](double v) {
                return std::isfinite(v) && v >= 1000 / MaxPaperMmPerUnit &&
                       v <= std::numeric_limits<float>::max();
            };
            const double v = ValueOf(text.size() > 2 ? text.mid(2) : QStringView());
            // The file keeps whole numbers: a scale it would keep as 1/0 would be
            // refused at the next start, so it is refused now.
            if (usable(v) && usable(ValueOf(FormatNumber(static_cast<float>(v), u"0"))))
                s.Scale = static_cast<float>(v);
        },
        [](const CommonState& s) { return QStringLiteral("1/") + FormatNumber(s.Scale, u"0"); }};
}

template <class Ref> Key TextKey(const char16_t* name, Ref ref, bool printer = false) {
    return {name, printer,
            [ref](CommonState& s, QStringView text) {
                // Bytes that are no CP932 text keep the value held: saved back,
                // they would make every later save of the file fail.
                // Nor is a text of thousands of pages a figure name or a format.
                if (!text.contains(QChar::ReplacementCharacter) && text.size() <= MaxItemLength)
                    ref(s) = text.toString();
            },
            [ref](const CommonState& s) {
                // A line break inside a value would end the line early and
                // turn its rest into a line of its own.
                QString text = ref(s);
                text.remove(QLatin1Char('\r'));
                text.remove(QLatin1Char('\n'));
                return text;
            }};
}

// The keys in the order the file is written.
const std::vector<Key>& Keys() {
    static const std::vector<Key> keys = [] {
        std::vector<Key> k;
        k.push_back(IntKey(
            u"MaxFiles", [](auto& s) -> auto& { return s.MaxFiles; }, 1));
        k.push_back(IntKey(
            u"MaxDepth", [](auto& s) -> auto& { return s.MaxDepth; }, 1));
        k.push_back(IntKey(
            u"MaxWLdata", [](auto& s) -> auto& { return s.MaxWLdata; }, 1));
        k.push_back(RealKey(
            u"TiltCoefficent", [](auto& s) -> auto& { return s.TiltCoefficent; }, u"0.00"));
        k.push_back(RealKey(
            u"StrCoefficent", [](auto& s) -> auto& { return s.StrCoefficent; }, u"0.00"));
        k.push_back(ScaleKey());
        static const char16_t* const captionKeys[] = {u"Sakuzuchi0", u"Sakuzuchi1", u"Sakuzuchi2"};
        for (int i = 0; i < 3; ++i)
            k.push_back(TextKey(
                captionKeys[i], [i](auto& s) -> auto& { return s.Styles.DiagramCaptions[i]; }));
        // Slots 0 and 1 are the current job's pair; the stored texts are slots 2 to 5.
        static const char16_t* const directionKeys[] = {u"DirText0", u"DirText1", u"DirText2",
                                                        u"DirText3"};
        for (int i = 0; i < 4; ++i)
            k.push_back(TextKey(
                directionKeys[i], [i](auto& s) -> auto& {
                    return s.Styles.DirectionTexts[i + 2];
                }));
        constexpr int anyInt = std::numeric_limits<qint16>::min();
        k.push_back(TextKey(
            u"Zumei", [](auto& s) -> auto& { return s.Defaults.Zumei; }));
        k.push_back(IntKey(
            u"ZuIchi", [](auto& s) -> auto& { return s.Defaults.ZuIchi; }, anyInt));
        k.push_back(RealKey(
            u"DayDrawWidth", [](auto& s) -> auto& { return s.Defaults.DayDrawWidth; }, u"0", 0,
            MaxPaperMmPerUnit));
        k.push_back(IntKey(
            u"RDwidth", [](auto& s) -> auto& { return s.RowStyles[RainBarRow].Width; }, anyInt));
        k.push_back(IntKey(
            u"RDcolor", [](auto& s) -> auto& { return s.RowStyles[RainBarRow].ColorIndex; }, anyInt));
        k.push_back(RealKey(
            u"RDScale", [](auto& s) -> auto& { return s.Defaults.RDScale; }, u"0.00", 0,
            MaxPaperMmPerUnit));
        k.push_back(IntKey(
            u"WakuWidth1", [](auto& s) -> auto& { return s.Defaults.WakuWidth1; }, anyInt));
        k.push_back(IntKey(
            u"WakuWidth2", [](auto& s) -> auto& { return s.Defaults.WakuWidth2; }, anyInt));
        k.push_back(IntKey(
            u"WLwidth", [](auto& s) -> auto& { return s.RowStyles[WaterLevelRow].Width; }, anyInt));
        k.push_back(IntKey(
            u"WLtype", [](auto& s) -> auto& { return s.RowStyles[WaterLevelRow].LineStyle; }, anyInt));
        k.push_back(IntKey(
            u"WLcolor", [](auto& s) -> auto& { return s.RowStyles[WaterLevelRow].ColorIndex; }, anyInt));
        k.push_back(TextKey(
            u"WLForm", [](auto& s) -> auto& { return s.Defaults.WLForm; }));
        k.push_back(TextKey(
            u"RainForm", [](auto& s) -> auto& { return s.Defaults.RainForm; }));
        k.push_back(IntKey(
            u"TSDFixedTime", [](auto& s) -> auto& { return s.Defaults.TSDFixedTime; }, anyInt));
        k.push_back(TextKey(
            u"ApliPrinter", [](auto& s) -> auto& { return s.Printer.DeviceName; }, true));
        k.push_back(IntKey(
            u"ApliPSize", [](auto& s) -> auto& { return s.Printer.PaperSize; }, anyInt, true));
        k.push_back(IntKey(
            u"ApliPBin", [](auto& s) -> auto& { return s.Printer.PaperBin; }, anyInt, true));
        k.push_back(IntKey(
            u"ApliPOrient", [](auto& s) -> auto& { return s.Printer.Orientation; }, anyInt, true));
        // The evaluation of the gauge window: the flag factor of the check
        // values and the strain rates (μ per 30 days) of 確定, 準確定 and 潜在.
        const EvaluationSettings builtIn;
        const auto evaluationKey = [&](const char16_t* name, auto ref, double byDefault) {
            // Zero would flag every survey or class every depth: only more than 0 is taken.
            Key key = RealKey(name, ref, u"0.###", std::numeric_limits<double>::min());
            key.atDefault = [ref, byDefault](const CommonState& s) {
                return ref(s) == byDefault;
            };
            k.push_back(key);
        };
        evaluationKey(
            u"CheckFactor", [](auto& s) -> auto& { return s.Evaluation.CheckFlagFactor; },
            builtIn.CheckFlagFactor);
        evaluationKey(
            u"KakuteiRate", [](auto& s) -> auto& { return s.Evaluation.StrainRates.Confirmed; },
            builtIn.StrainRates.Confirmed);
        evaluationKey(
            u"JunkakuteiRate", [](auto& s) -> auto& { return s.Evaluation.StrainRates.Probable; },
            builtIn.StrainRates.Probable);
        evaluationKey(
            u"SenzaiRate", [](auto& s) -> auto& { return s.Evaluation.StrainRates.Latent; },
            builtIn.StrainRates.Latent);
        return k;
    }();
    return keys;
}

QString SettingsPath(const CommonState& state) {
    return state.ProgramFolder + QLatin1String(SettingsFileName);
}

} // namespace

void ApplySettingsText(CommonState& state, const QString& text) {
    // Lines end with CR LF; a lone CR or LF also ends one.
    qsizetype pos = 0;
    for (int lineCount = 0; lineCount < MaxSettingsLines && pos < text.size(); ++lineCount) {
        qsizetype end = pos;
        while (end < text.size() && text[end] != QLatin1Char('\r') &&
               text[end] != QLatin1Char('\n'))
            ++end;
        const QStringView line = QStringView(text).mid(pos, end - pos);
        pos = end;
        if (pos < text.size() && text[pos] == QLatin1Char('\r')) ++pos;
        if (pos < text.size() && text[pos] == QLatin1Char('\n')) ++pos;

        if (line.isEmpty()) return; // an empty line ends the settings
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue; // a key without "=" carries no value
        const QStringView name = line.left(eq);
        QStringView value = line.mid(eq + 1);
        if (const qsizetype second = value.indexOf(QLatin1Char('=')); second >= 0)
            value = value.left(second);
        for (const Key& key : Keys()) {
            if (name == QStringView(key.name)) {
                key.read(state, value);
                break;
            }
        }
    }
}

QString SettingsText(const CommonState& state) {
    QString text;
    for (const Key& key : Keys()) {
        if (key.printer && state.NewPrinterHandling != 1) continue;
        if (key.atDefault && key.atDefault(state)) continue;
        text += QStringView(key.name).toString() + QLatin1Char('=') + key.write(state) +
                QLatin1String("\r\n");
    }
    return text;
}

MaybeFileError ReadSettings(CommonState& state) {
    const QString path = SettingsPath(state);
    state.ErrorFileName = path;
    if (!QFileInfo(path).isFile()) return std::nullopt; // first run: every value stays as it is
    QString text;
    if (auto error = ReadBoundedCp932File(path, InputKind::Settings, text)) return error;
    ApplySettingsText(state, text);
    return std::nullopt;
}

MaybeFileError WriteSettings(CommonState& state) {
    const QString path = SettingsPath(state);
    state.ErrorFileName = path;
    return SaveCp932File(path, SettingsText(state));
}
