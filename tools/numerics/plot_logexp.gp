set title "log10, 10^x, ln(1 + x), e^x - 1: |result - exact| / ulp(result) against MPFR at 256 bits"
set xlabel "|x|, log scale"
set logscale x
set format x "1e%L"
eval fraction_axis
set style line 5 pt 7 ps 0.3 lc rgb "#a02ca02c"
set style line 6 pt 7 ps 0.3 lc rgb "#a09467bd"
plot data."/log10.dat" every thin using 3:5 ls 1 title "log10", \
     data."/exp10.dat" every thin using 3:5 ls 2 title "exp10", \
     data."/ln1p.dat" every thin using 3:5 ls 5 title "ln1p", \
     data."/expm1.dat" every thin using 3:5 ls 6 title "expm1", \
     for [f in "log10 exp10 ln1p expm1"] data."/".f.".dat" using 3:(above($5)) ls 8 notitle, \
     1/0 with points ls 8 title "misrounded", \
     0.5 ls 3 title "half an ulp"
