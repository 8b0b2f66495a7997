set multiplot layout 1,2 title "Decimal text against MPFR"

set title "real_parse: error in ulps by number of digits"
set xlabel "digits in the text (points spread sideways)"
set xrange [0:70]
set yrange [0.3:1000]
set key top left
plot data."/parse.dat" using (only($2 == 1, $1 + 0.35 * (rand(0) - 0.5))):(zero($3)) ls 1 title "|E| <= 9500 (power-of-ten table entries)", \
     data."/parse.dat" using (only($2 == 0, $1 + 0.35 * (rand(0) - 0.5))):(zero($3)) ls 2 title "decimal exponent |E| <= 30"

unset logscale y
set format y "%g"
set ytics auto
set title "real_format, floating display: |text - x| in units of its last digit"
set xlabel "decimal exponent d of x (log scale in |d| + 1)"
set ylabel "units of the last digit shown"
sym(d) = (d < 0 ? -1 : 1) * log10(1 + abs(d))
set xtics ("-10^4" sym(-1e4), "-1000" sym(-1e3), "-100" sym(-100), "-19" sym(-19), "0" 0, \
           "19" sym(19), "100" sym(100), "1000" sym(1e3), "10^4" sym(1e4))
set xrange [sym(-12000):sym(12000)]
set yrange [0:2]
eval mark(sym(-19))
eval mark(sym(19))
set label "fixed layout" at 0, graph 0.9 center
set label "exponent layout" at sym(-1000), graph 0.9 center
set label "exponent layout" at sym(1000), graph 0.9 center
set key top right
plot data."/display.dat" using (sym($2)):3 ls 2 title "samples", \
     0.5 ls 4 title "half a unit: the correctly rounded text"
unset multiplot
