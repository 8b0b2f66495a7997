set title "Gamma and ln |Gamma|: error in ulps against the correctly rounded value (MPFR, 256 bits)"
set xlabel "|x|, log scale (ln Gamma of x beyond 1e300 drawn at 1e300)"
set xrange [1e-25:1e300]
set logscale x
set format x "1e%L"
set yrange [0.3:100]
set key at graph 0.02, graph 0.85 left
set style line 5 pt 7 ps 0.3 lc rgb "#a02ca02c"
plot data."/gamma.dat" using (only($2 == 0, $3)):(zero($4)) ls 2 title "Gamma, x > 0", \
     data."/gamma.dat" using (only($2 == 1, $3)):(zero($4)) ls 1 title "Gamma, x < 0", \
     data."/lngamma.dat" using ($3):(zero($4)) ls 5 title "ln |Gamma|, x > 0", \
     4 ls 3 title "test bound: 4"
