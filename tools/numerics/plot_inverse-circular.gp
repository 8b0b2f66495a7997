set title "arcsin, arccos, arctan (radians) and arcsin (degrees): error in ulps against the correctly rounded value (MPFR, 256 bits)"
set xlabel "binary exponent of x (|x| from 2^-64 to the largest magnitude, 2^32768)"
set xrange [-70:32768]
set yrange [0.3:10]
eval mark(0)
set key at graph 0.98, graph 0.96 right
plot data."/arcsin.dat" using 3:(zero($4)) ls 1 title "arcsin", \
     data."/arccos.dat" using 3:(zero($4)) ls 2 title "arccos", \
     data."/arctan.dat" using 3:(zero($4)) pt 7 ps 0.3 lc rgb "#a02ca02c" title "arctan", \
     data."/arcsin_degrees.dat" using 3:(zero($4)) pt 7 ps 0.3 lc rgb "#a09467bd" title "arcsin, degrees", \
     2 ls 3 title "test bound: 2 (3 in degrees)"
