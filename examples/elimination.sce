// Solves A x = b by Gauss-Jordan elimination with partial pivoting, written with the search and row
// commands. A is the Vandermonde matrix of the points 1 to 10, and the true solution is 1 to 10.
n = 10;
bits = 200;
[powers, points] = ndgrid(0:n-1, 1:n);
A = round(points .^ powers);
b = A * (1:n)';

M = vek_init2([A b], bits);
candidates = vek_init(n, n + 1, bits);
factor = vek_init(1, 1, bits);
for k = 1:n
    // Only the rows from k down may give the pivot.
    vek_mul(candidates, M, ((1:n)' >= k) * ones(1, n + 1));
    vek_row_exg(M, k, vek_col_maxabs(factor, candidates, k));
    vek_row_div(M, factor, k);
    for row = [1:k-1, k+1:n]
        vek_get_ele(factor, M, row, k);
        vek_neg(factor);
        vek_row_add(M, factor, row, k);
    end
end

// The last column now holds the solution.
x = vek_init(n, 1, bits);
vek_mat_mul(x, M, [zeros(n, 1); 1]);

if ~vek_isequal_margin(x, (1:n)', 1e-45) then error("the solution is not accurate"); end
vek_sub(x, x, (1:n)');
mprintf("Largest error at %d bits: %.1e\n", bits, max(abs(vek_todouble(x))));
