set title "sin, cos and tan (radians) and sin (degrees): |result - exact| / ulp(result) against MPFR at 256 bits"
set xlabel "binary exponent of x (|x| from 2^-64 to the largest magnitude, 2^32768)"
set xrange [-70:32768]
eval fraction_axis
eval mark(0)
eval mark(64)
set label "2^64" at 64, first 0.56 left offset 0.5,0
plot data."/sin.dat" every thin using 3:5 ls 1 title "sin", \
     data."/cos.dat" every thin using 3:5 ls 2 title "cos", \
     data."/tan.dat" every thin using 3:5 pt 7 ps 0.3 lc rgb "#a02ca02c" title "tan", \
     data."/sin_degrees.dat" every thin using 3:5 pt 7 ps 0.3 lc rgb "#a09467bd" title "sin, degrees", \
     for [f in "sin cos tan sin_degrees"] data."/".f.".dat" using 3:(above($5)) ls 8 notitle, \
     1/0 with points ls 8 title "misrounded", \
     0.5 ls 3 title "half an ulp"
