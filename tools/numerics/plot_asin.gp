set multiplot layout 1,2 title "asin x: error in ulps against the correctly rounded value (MPFR, 256 bits)"
set logscale x
set format x "1e%L"

set title "series, |x| <= 0.75"
set xlabel "|x|, log scale"
set xrange [1e-20:1]
set yrange [0.3:100]
eval mark(0.75)
set label "0.75" at 0.75, graph 0.6 right offset -0.5,0
set key at graph 0.02, graph 0.96 left
plot data."/asin.dat" using (only($1 == 0 && $2 == 1, $3)):(zero($4)) ls 1 title "x < 0", \
     data."/asin.dat" using (only($1 == 0 && $2 == 0, $3)):(zero($4)) ls 2 title "x > 0", \
     18 ls 3 title "test bound: 18"

unset arrow
unset label
set title "reflected, |x| > 0.75: the series runs on sqrt(1 - x^2)"
set xlabel "1 - |x|, log scale"
set xrange [1e-20:1]
set yrange [0.3:1e12]
eval mark(2**-8)
eval mark(0.25)
set label "near 1" at 1e-16, graph 0.72 center
set label "reflected" at sqrt(2**-8 * 0.25), graph 0.5 center rotate by 90
set ylabel ""
set key at graph 0.98, graph 0.96 right
plot data."/asin.dat" using (only($1 > 0 && $2 == 1, $3)):(zero($4)) ls 1 title "x < 0", \
     data."/asin.dat" using (only($1 > 0 && $2 == 0, $3)):(zero($4)) ls 2 title "x > 0", \
     18 + 4 / sqrt(x * (2 - x)) ls 3 title "test bound: 18 + 4 / sqrt(1 - x^2)"
unset multiplot
