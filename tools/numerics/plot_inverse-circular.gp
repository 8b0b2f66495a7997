set title "arcsin, arccos, arctan (radians) and arcsin (degrees): |result - exact| / ulp(result) against MPFR at 256 bits"
set xlabel "binary exponent of x (|x| from 2^-64 to the largest magnitude, 2^32768)"
set xrange [-70:32768]
eval fraction_axis
eval mark(0)
plot data."/arcsin.dat" every thin using 3:5 ls 1 title "arcsin", \
     data."/arccos.dat" every thin using 3:5 ls 2 title "arccos", \
     data."/arctan.dat" every thin using 3:5 pt 7 ps 0.3 lc rgb "#a02ca02c" title "arctan", \
     data."/arcsin_degrees.dat" every thin using 3:5 pt 7 ps 0.3 lc rgb "#a09467bd" title "arcsin, degrees", \
     for [f in "arcsin arccos arctan arcsin_degrees"] data."/".f.".dat" using 3:(above($5)) ls 8 notitle, \
     1/0 with points ls 8 title "misrounded", \
     0.5 ls 3 title "half an ulp"
