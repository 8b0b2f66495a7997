set multiplot layout 1,2 title "y^x, the x-th root of y and square_root: |result - exact| / ulp(result) against MPFR at 256 bits"
eval fraction_axis
set logscale x
set format x "1e%L"
set title "pow and root"
set xlabel "|ln result| = |x ln y| (pow), |ln y / x| (root), log scale"
plot data."/pow.dat" every thin using 3:5 ls 1 title "pow", \
     data."/root.dat" every thin using 3:5 ls 2 title "root", \
     for [f in "pow root"] data."/".f.".dat" using 3:(above($5)) ls 8 notitle, \
     1/0 with points ls 8 title "misrounded", \
     0.5 ls 3 title "half an ulp"
set title "square_root"
set xlabel "|e|, the binary exponent of x, log scale (e = 0 drawn at 0.5)"
set format x "%g"
set ylabel ""
plot data."/square_root.dat" every thin using ($3 == 0 ? 0.5 : $3):5 ls 2 title "square_root", \
     data."/square_root.dat" using ($3 == 0 ? 0.5 : $3):(above($5)) ls 8 notitle, \
     1/0 with points ls 8 title "misrounded", \
     0.5 ls 3 title "half an ulp"
unset multiplot
