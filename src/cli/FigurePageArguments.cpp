/*
 * Parses one argument per call into FigurePageOptions for render and print. It tries paper,
 * orientation, fit and zoom first, then the shared limit options, then a single input path. Any
 * later positional or unknown argument is a usage error. FigurePageOptionsAgree runs after all
 * arguments to reject combinations no single argument can show.
 */
#include "FigurePageArguments.h"

#include "render/PaperSizes.h"

bool TakeFigurePageArgument(const cli::Job& job, const QStringList& args, qsizetype& k,
                            FigurePageOptions& options) {
    const QString& a = args[k];
    if (a == u"--paper") {
        QString name;
        if (!cli::TakeOptionValue(job, args, k, name)) return false;
        // An unknown paper name leaves PaperCode empty, which both triggers the message and makes
        // the result false.
        options.PaperCode = PaperCodeOfName(name);
        if (!options.PaperCode)
            cli::UsageError(job, QStringLiteral("用紙 '%1' はありません (A3、A4、A5、B4、B5、"
                                                "Letter、Legal、Folio など)")
                                     .arg(name));
        return options.PaperCode.has_value();
    }
    if (a == u"--landscape") {
        options.Landscape = true;
        return true;
    }
    if (a == u"--fit") {
        options.Fit = true;
        return true;
    }
    if (a == u"--zoom") {
        // Set before the value is checked because ZoomPercent's default of 100 cannot show whether
        // --zoom was given; FigurePageOptionsAgree relies on this flag.
        options.ZoomGiven = true;
        return cli::TakeNumberOption(
            job, args, k, 1, 1000,
            QStringLiteral("--zoom には 1 から 1000 までの倍率 (%) を指定してください"),
            options.ZoomPercent);
    }
    // NotMine falls through to the positional test; Taken succeeds, and Bad fails after the limit
    // parser's own message.
    const cli::OptionTaken taken = cli::TakeLimitOption(job, args, k, options.Limits);
    if (taken != cli::OptionTaken::NotMine) return taken == cli::OptionTaken::Taken;
    // Only the first argument not starting with '-' becomes the input; a second one, or an option
    // no branch above knows, reaches the usage error.
    if (options.Input.isEmpty() && !a.startsWith(u'-')) {
        options.Input = a;
        return true;
    }
    cli::UsageError(job, QStringLiteral("余分な引数 '%1'").arg(a));
    return false;
}

bool FigurePageOptionsAgree(const cli::Job& job, const FigurePageOptions& options) {
    if (options.Fit && options.ZoomGiven) {
        cli::UsageError(job, QStringLiteral("--zoom と --fit は一緒に使えません"));
        return false;
    }
    return true;
}
