set multiplot layout 1,2 title "ln and exp, correctly rounded: |result - exact| / ulp(result) against MPFR at 256 bits"
eval fraction_axis
set logscale x
set format x "1e%L"
set title "real_ln_nearest"
set xlabel "|ln x|, log scale"
set xrange [1e-20:4e4]
plot data."/ln_nearest.dat" every thin using (only($2 == 0, $3)):5 ls 1 title "x < 1", \
     data."/ln_nearest.dat" every thin using (only($2 == 1, $3)):5 ls 2 title "x > 1", \
     data."/ln_nearest.dat" using 3:(above($5)) ls 8 notitle, \
     1/0 with points ls 8 title "misrounded", \
     0.5 ls 3 title "half an ulp"
set title "real_exp_nearest"
set xlabel "|x|, log scale"
set xrange [1e-25:4e4]
set ylabel ""
plot data."/exp_nearest.dat" every thin using (only($2 == 1, $3)):5 ls 1 title "x < 0", \
     data."/exp_nearest.dat" every thin using (only($2 == 0, $3)):5 ls 2 title "x > 0", \
     data."/exp_nearest.dat" using 3:(above($5)) ls 8 notitle, \
     1/0 with points ls 8 title "misrounded", \
     0.5 ls 3 title "half an ulp"
unset multiplot
