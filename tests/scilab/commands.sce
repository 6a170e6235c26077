// Each of the 96 commands does its own work when called from Scilab.
exec(get_absolute_file_path("commands.sce") + "support.sci", -1);

// Diagnostics and lifecycle
expect(zux_alloc_count(), uint32(0));
A = vek_init(2, 3, 65);
expect(A, zeros(2, 3));
expect([vek_size(A), vek_prec(A), zux_memsize(A)], [2 3 65 336]);
expect(printed("zux_donothing(1, ""x"")"), []);
listing = printed("zux_stack()");
expect(listing(2:$), ["VEK stats: Count: 1 "; "Position: 1 Type : 17 Pos: 0 "]);
vek_clear(A);
expect(zux_alloc_count(), uint32(0));
expect(vek_copy(vek_init2([1 5; 7 -9], 2)), [1 4; 8 -8]);

// Fills and display, against published digits
expect(vek_eye(2, 2, 53), [1 0; 0 1]);
expect(vek_ones(1, 2, 53), [1 1]);
expect(vek_zeros(2, 1, 53), [0; 0]);
R = vek_todouble(vek_urandom(20, 20, 53));
expect(min(R) >= 0 & max(R) <= 1 & size(unique(R), "*") == 400, %t);
vek_format("e", 9);
vek_sformat("v", 40);
expect([vek_format(), vek_sformat()], [1 9 0 40]);
expect(printed("vek_disp(mp([1 -2]))"), "  1.0000e+00 -2.0000e+00");
constants = ["pi"      "3.141592653589793238462643383279502884197"
             "e"       "2.718281828459045235360287471352662497757"
             "euler"   "0.577215664901532860606512090082402431042"
             "catalan" "0.915965594177219015054603514932384110774"
             "log2"    "0.693147180559945309417232121458176568076"];
for row = constants'
    expect(printed("vek_disp(vek_const_" + row(1) + "(200))"), "  " + row(2), row(1));
end

// Arithmetic, against Scilab's own, which at 53 bits is the same to the bit
x = [0.1 -2 3.7; 4 0.55 -6];
y = [7 0.3 -1; 2.5 -9 1.1];
lefts = list(x, 0.7);
rights = list(y, -3.1);
for row = ["add" "+"; "sub" "-"; "mul" ".*"; "div" "./"]'
    for shapes = [1 1; 1 2; 2 1]'
        a = lefts(shapes(1));
        b = rights(shapes(2));
        for operands = ["a, b" "a, mp(b)" "mp(a), b" "mp(a), mp(b)"]
            C = vek_init(2, 3, 53);
            code = "vek_" + row(1) + "(C, " + operands + ")";
            execstr(code);
            expect(C, evstr("a " + row(2) + " b"), code + " in shapes " + sci2exp(shapes));
        end
    end
end

// Product, inversion and LU
a = [1 2 3; 4 5 6];
b = [1 0 2 -1; 3 1 0 2; -2 5 1 1];
for operands = ["a, mp(b)" "mp(a), b" "mp(a), mp(b)"]
    C = vek_init(2, 4, 53);
    execstr("vek_mat_mul(C, " + operands + ")");
    expect(C, a * b, operands);
end
A = vek_init2([2 6; 4 7], 200);
vek_inv(A);
expect(A, [-0.7 0.6; 0.4 -0.2]);
U = vek_init(2, 2, 53);
L = vek_init(2, 2, 53);
vek_lu(U, L, mp([4 3; 6 3]));
expect([vek_todouble(L), vek_todouble(U)], [1 0 4 3; 1.5 1 0 -1.5]);
vek_lu(U, L, mp([4 3; 6 3]), "crout");
expect([vek_todouble(U), vek_todouble(L)], [1 1 -2 0; 0 1 6 3]);

// Functions, against Scilab's own to 13 digits, which tells any two of them apart
function r = exp2(v), r = 2 .^ v; endfunction
function r = exp10(v), r = 10 .^ v; endfunction
function r = neg(v), r = -v; endfunction
function r = cot(v), r = cotg(v); endfunction
for name = ["sin" "cos" "tan" "sec" "csc" "cot" "asin" "acos" "atan" "sinh" "cosh" "tanh" "sech" ..
            "csch" "coth" "asinh" "acosh" "atanh" "neg" "abs" "exp" "exp2" "exp10" "log" "log2" ..
            "log10" "sqrt"]
    v = [0.1 0.2 0.3; 0.6 0.7 0.9];
    if name == "acosh" then v = 1 + v; end
    if name == "abs" || name == "neg" then v = v - 0.5; end
    for operand = ["v" "mp(v)"]
        C = vek_init(2, 3, 100);
        code = "vek_" + name + "(C, " + operand + ")";
        execstr(code);
        expect(and(abs(vek_todouble(C) ./ evstr(name + "(v)") - 1) < 1e-13), %t, code);
    end
end
vek_pow(C, mp(a), 3);
expect(C, a .* a .* a);

// Elements
A = mp(a);
s = vek_init(1, 1, 53);
vek_set_ele(A, "0.1", 2, 1);
vek_set_ele_seq(A, -7, 2, "r");
expect(A, [1 -7 3; 0.1 5 6]);
vek_get_ele(s, A, 1, 3);
expect(s, 3);
vek_get_ele_seq(s, A, 4);
expect(s, 5);
T = vek_init(3, 2, 53);
vek_transpose(T, mp(a));
expect(T, a');

// Comparisons
x = [1 2 %nan; 4 -%inf 6];
y = [2 2 2; 3 -%inf %nan];
for row = ["equal" "=="; "lessgreater" "<>"; "greater" ">"; "greaterequal" ">="
           "less" "<"; "lessequal" "<="]'
    for operands = ["x, y" "x, mp(y)" "mp(x), y" "mp(x), mp(y)"]
        code = "vek_" + row(1) + "(" + operands + ")";
        expect(evstr(code), evstr("x " + row(2) + " y"), code);
    end
end
expect([vek_isnan(x), vek_isnan(mp(x))], isnan([x, x]));
expect([vek_isinf(x), vek_isinf(mp(x))], isinf([x, x]));
expect(vek_equal([], []), []);
expect([vek_isequal(mp(a), a), vek_isequal(a + 1, mp(a)), vek_isequal(mp(x), mp(x))], [%t %f %f]);
expect([vek_isequal_margin(mp(a), a + 1, 1), vek_isequal_margin(mp(a), a + 1, 0.9)], [%t %f]);
expect(vek_cmp_ele(mp(a), T, 1, 3, 1, 2), -1);
expect(vek_cmp_ele(mp(a), T, 1, 3, 3, 1), 0);
expect(vek_cmp_ele(mp(a), T, 2, 1, 2, 1), 1);
expect(printed("vek_cmp(T, T)"), []);

// Searches
x = [3 -8 1 2; -0.5 7 -4 5; 6 0.25 -2 -7.5];
for row = ["max" "max(x"; "min" "min(x"; "maxabs" "max(abs(x)"; "minabs" "min(abs(x)"]'
    execstr("[best, place] = " + row(2) + ");");
    execstr("[best, by_row] = " + row(2) + ", ""c"");");
    execstr("[best, by_col] = " + row(2) + ", ""r"");");
    search = evstr("vek_" + row(1));
    expect(search(s, mp(x)), place, row(1));
    expect(s, x(place(1), place(2)), row(1));
    expect(search(mp(x), "r"), by_row, row(1));
    expect(search(mp(x), "c"), by_col, row(1));
    for k = 1:3, expect(evstr("vek_row_" + row(1) + "(mp(x), k)"), by_row(k), row(1)); end
    for k = 1:4, expect(evstr("vek_col_" + row(1) + "(mp(x), k)"), by_col(k), row(1)); end
end

// Rows and columns, with the factor as a double and as a matrix
cases = list(list("vek_coord_exg(A, 1, 3, 2, 1)", [1 2 4; 3 5 6]), ..
             list("vek_row_exg(A, 1, 2)",         [4 5 6; 1 2 3]), ..
             list("vek_col_exg(A, 3, 1)",         [3 2 1; 6 5 4]), ..
             list("vek_row_scale(A, f, 2)",       [1 2 3; 8 10 12]), ..
             list("vek_col_scale(A, f, 3)",       [1 2 6; 4 5 12]), ..
             list("vek_row_div(A, f, 2)",         [1 2 3; 2 2.5 3]), ..
             list("vek_col_div(A, f, 3)",         [1 2 1.5; 4 5 3]), ..
             list("vek_row_add(A, f, 1, 2)",      [9 12 15; 4 5 6]), ..
             list("vek_col_add(A, f, 3, 1)",      [1 2 5; 4 5 14]));
for row = cases
    for f = list(2, mp(2))
        A = mp(a);
        execstr(row(1));
        expect(A, row(2), row(1));
    end
end
