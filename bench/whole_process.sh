#!/usr/bin/env bash
# Whole-process speed: pelvaro-cli render of a gauge figure to an A3 PNG at
# 200 dpi against gnuplot drawing the same lines (the profiles of the
# cumulative diagram and the change-over-days lines, with marks) to a PNG of
# the same size. Start-up, font loading, clearing the page and PNG encoding
# are all part of it.
#   bench/whole_process.sh [BUILD_DIR] [RUNS]
# gnuplot is installed here when it is missing (and only here).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
runs=${2:-5}
cli=$build/pelvaro-cli
[[ -x "$cli" ]] || { echo "no $cli: build it first" >&2; exit 1; }
command -v gnuplot >/dev/null || PELVARO_EXTRA_PACKAGES="gnuplot-nox" scripts/install-deps

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The figure: a slip zone two thirds down that moves more at every date.
make_case() { # name dates depths
  python3 - "$work" "$1" "$2" "$3" <<'PY'
import math, sys, datetime
work, name, dates, depths = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
step = 3 if dates > 100 else 12
start = datetime.date(2020, 4, 1)
last = start + datetime.timedelta(days=15 + (dates - 1) * step)
end = datetime.date(last.year + (last.month == 12), last.month % 12 + 1, 1)
days = (end - start).days
slip = depths * 0.5 * 2 / 3
scale = math.ceil(depths * 0.5 * 1000 / 120)
rows = []
for j in range(1, dates + 1):
    day = start + datetime.timedelta(days=15 + (j - 1) * step)
    block = []
    for i in range(1, depths + 1):
        z = (i * 0.5 - slip) / 1.5
        s = 20 * math.sin(i * 1.7) + 8 * j * math.exp(-z * z)
        block.append((i * 0.5, s, -s, s / 2, -s / 2))
    rows.append((day, block))
lines = [
    '"STR002","bench","BV-1",%g,0,%d,%d,1' % (depths * 0.5, depths, dates),
    '"","",0,"",0,"",0',
    '1,1,0,0,%g,#%s#,#%s#,1' % (depths * 0.5, start.isoformat(), end.isoformat()),
    '"1/%d",1000,%.6g,30,20' % (scale, 250.0 / days),
    '10,1,5',
    '"bench",1,""',
] + ['0,%d,1,"●",3,1' % (12 - r) for r in range(6)] + [
    '"%d","%d"' % (depths * 2 // 3, depths * 2 // 3 + 1)]
lines += ['%g' % (i * 0.5) for i in range(1, depths + 1)]
for day, block in rows:
    lines.append('#%s 12:00:00#,0,0,1' % day.isoformat())
    lines += ['%.4f,%.4f,%.4f,%.4f' % b[1:] for b in block]
open('%s/%s.STE' % (work, name), 'wb').write(('\r\n'.join(lines) + '\r\n').encode('cp932'))
# The same lines for gnuplot: one block per profile, one per depth over time.
with open('%s/%s.dat' % (work, name), 'w') as f:
    for day, block in rows:
        for b in block:
            f.write('%g %g\n' % (b[1] - b[2], b[0]))
        f.write('\n\n')
    for i in range(depths):
        for j, (day, block) in enumerate(rows):
            f.write('%d %g\n' % ((day - start).days, rows[j][1][i][1] - rows[j][1][i][2]))
        f.write('\n\n')
with open('%s/%s.gp' % (work, name), 'w') as f:
    f.write('''set terminal pngcairo size 2339,3307 font "IPAPGothic,10"
set output "%(w)s/%(n)s-gnuplot.png"
set multiplot layout 2,1
set yrange [*:*] reverse
set title "累積柱状図"
plot for [k=0:%(d)d] "%(w)s/%(n)s.dat" index k using 1:2 with linespoints pt 7 ps 0.5 notitle
unset yrange
set title "経日変化図"
plot for [k=%(d1)d:%(d2)d] "%(w)s/%(n)s.dat" index k using 1:2 with linespoints pt 7 ps 0.5 notitle
unset multiplot
''' % {'w': work, 'n': name, 'd': dates - 1, 'd1': dates, 'd2': dates + depths - 1})
PY
}

# Median wall time of a command over the runs, in milliseconds.
median_ms() {
  local times=()
  for ((r = 0; r < runs; r++)); do
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'
}

export QT_QPA_PLATFORM=offscreen
printf '%-18s %10s %10s %7s\n' figure pelvaro_ms gnuplot_ms ratio
for figure in "typical 30 50" "largest 500 200"; do
  set -- $figure
  make_case "$1" "$2" "$3"
  ours=$(median_ms "$cli" render "$work/$1.STE" -o "$work/$1.png" --paper A3 --dpi 200)
  theirs=$(median_ms gnuplot "$work/$1.gp")
  printf '%-18s %10d %10d %7.2f\n' "$1 ${2}x$3" "$ours" "$theirs" \
    "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { print (b > 0 ? a / b : 0) }')"
done
