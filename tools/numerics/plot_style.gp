# Shared look of the numerics plots; the caller sets data (the sample directory) and out.
set terminal pngcairo size 1100,680 font "DejaVu Sans,11" noenhanced
set output out
set grid
set key top left box opaque samplen 2
set logscale y
set format y "1e%L"
set ytics add ("0" 0.5)
set ylabel "error in ulps (0 drawn at 0.5, log scale)"
set style line 1 pt 7 ps 0.3 lc rgb "#a0d62728"
set style line 2 pt 7 ps 0.3 lc rgb "#a01f77b4"
set style line 3 lw 2 lc rgb "#202020"
set style line 4 lw 2 dt 2 lc rgb "#606060"
zero(e) = e == 0 ? 0.5 : e
only(cond, v) = cond ? v : 1/0
# A dashed vertical line with a label at its top, at x in first-axis units.
mark(x) = sprintf("set arrow from %g, graph 0 to %g, graph 1 nohead dt 3 lw 1.5 lc rgb '#404040'", x, x)
# The axis of the correctly rounded functions: the error in ulps of the result, 0 to 0.5 for a
# correctly rounded one; a misrounded point lies above the line at 0.5 (drawn larger, black,
# at most at 0.6), the key above 0.65 so that it hides none.
fraction_axis = "unset logscale y; set format y '%g'; set ytics 0, 0.1, 0.5; set yrange [0:0.75]; set ylabel 'error in ulps of the result'; set key at graph 0.02, graph 0.98 left top horizontal maxcols 3"
set style line 8 pt 7 ps 1.2 lc rgb "#000000"
above(u) = u > 0.5 ? (u > 0.6 ? 0.6 : u) : 1/0
# Every thin-th sample of a correctly rounded function is drawn (its errors fill 0 to 0.5
# evenly, and a denser cloud only makes a heavier picture); the misrounded ones all.
thin = 8
