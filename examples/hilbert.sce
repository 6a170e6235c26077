// The Hilbert matrix H(i, j) = 1 / (i + j - 1) is so ill-conditioned that from order 12 doubles get
// hardly a digit of its inverse right. That inverse is known exactly: its entries are integers.
n = 12;
bits = 256;
[i, j] = ndgrid(1:n, 1:n);

// Each entry of the exact inverse is a product of binomial coefficients. The factors fit in
// doubles, and their product fits in 256 bits, so nothing is rounded here.
function c = choose(a, b)
    c = round(factorial(a) ./ (factorial(b) .* factorial(a - b)));
endfunction
exact = vek_init2((-1) .^ (i + j) .* (i + j - 1), bits);
vek_mul(exact, exact, choose(n + i - 1, n - j));
vek_mul(exact, exact, choose(n + j - 1, n - i));
vek_mul(exact, exact, choose(i + j - 2, i - 1) .^ 2);

// The largest relative error of X, which may be a double matrix or a multi-precision one.
function worst = relative_error(X)
    errors = vek_copy(exact);
    vek_sub(errors, X, exact);
    vek_div(errors, errors, exact);
    worst = max(abs(vek_todouble(errors)));
endfunction

warning("off"); // Scilab would tell us that the matrix is close to singular
in_doubles = relative_error(inv(1 ./ (i + j - 1)));
warning("on");

// Divide at 256 bits: the doubles 1 ./ (i + j - 1) would already be another matrix.
H = vek_init(n, n, bits);
vek_div(H, 1, i + j - 1);
vek_inv(H);
in_256_bits = relative_error(H);

mprintf("Largest relative error in the inverse of the %d x %d Hilbert matrix\n", n, n);
mprintf("  in doubles:  %.1e\n", in_doubles);
mprintf("  at %d bits: %.1e\n", bits, in_256_bits);
if ~(in_256_bits < 1e-58) then error("the inverse is not as accurate as it should be"); end
