set multiplot layout 2, 3 title "Hyperbolic functions: |result - exact| / ulp(result) against MPFR at 256 bits; line: half an ulp; misrounded results (above it) drawn larger"
set xlabel "binary exponent of x (above 16 at 16)"
eval fraction_axis
set xrange [-82:17]
unset key
clip(x) = x > 16 ? 16 : x
eval mark(0)
set title "sinh: tiny to the overflow edge"
plot data."/sinh.dat" every thin using (clip($3)):5 ls 1, data."/sinh.dat" using (clip($3)):(above($5)) ls 8, 0.5 ls 3
set title "cosh: to the overflow edge"
plot data."/cosh.dat" every thin using (clip($3)):5 ls 2, data."/cosh.dat" using (clip($3)):(above($5)) ls 8, 0.5 ls 3
set title "tanh: tiny to saturated"
plot data."/tanh.dat" every thin using (clip($3)):5 pt 7 ps 0.3 lc rgb "#a02ca02c", data."/tanh.dat" using (clip($3)):(above($5)) ls 8, 0.5 ls 3
set title "arsinh: tiny to huge"
plot data."/arsinh.dat" every thin using (clip($3)):5 pt 7 ps 0.3 lc rgb "#a09467bd", data."/arsinh.dat" using (clip($3)):(above($5)) ls 8, 0.5 ls 3
set title "arcosh: next to 1 (at 0) to huge"
plot data."/arcosh.dat" every thin using (clip($3)):5 pt 7 ps 0.3 lc rgb "#a08c564b", data."/arcosh.dat" using (clip($3)):(above($5)) ls 8, 0.5 ls 3
set title "artanh: tiny to next to 1 (at -1)"
plot data."/artanh.dat" every thin using (clip($3)):5 pt 7 ps 0.3 lc rgb "#a0e377c2", data."/artanh.dat" using (clip($3)):(above($5)) ls 8, 0.5 ls 3
unset multiplot
