// The in-place transposition changes the variable that it is given, and no other.
exec(get_absolute_file_path("transposition.sce") + "support.sci", -1);

function result = transposed_argument(M)
    vek_transpose(M, M);
    result = M;
endfunction

function result = transposed_outer()
    vek_transpose(B, B);
    result = B;
endfunction

function transpose_global()
    global G
    vek_transpose(G, G);
endfunction

a = [1 2 3; 4 5 6];
A = mp(a);
B = A;
vek_transpose(A, A);
expect(A, a');
expect(transposed_argument(B), a');
expect(transposed_outer(), a');
expect(B, a);

global G
G = B;
transpose_global();
expect(G, a');

// The storage is still shared, and the new header alone keeps it alive.
vek_neg(B);
clearglobal G
clear B G ans
expect(live_after_sweep(), 1);
expect(A, -a');

// The first operand is already evaluated when its variable gets the new header.
M = mp([1 2]);
unused = M == vek_transpose(M, M);
expect(M, [1; 2]);

refusal = "vek_transpose: Argument 1 must be a variable that can be assigned.";
L = list(A, A);
expect(printed("vek_transpose(L(1), L(1)); vek_transpose(L(:))"), [refusal; refusal]);
expect(L(1), -a');

// The second argument gives the first one's variable another value, which must stay.
function old = replace_global()
    global G
    old = G;
    G = 0;
endfunction
global G
G = mp(a);
expect(printed("global G; vek_transpose(G, replace_global())"), refusal);
expect(G, 0);

// A call that the recursion limit stopped lends its variable to no later one, such as an overload's.
function overflow()
    vek_transpose(M, M);
    overflow();
endfunction
M = mp([1 2]);
limit = recursionlimit(20);
expect(execstr("overflow()", "errcatch") <> 0, %t);
recursionlimit(limit);
%VEKLIST_a_VEKLIST = vek_transpose;
expect(printed("M + M;"), refusal);

predef("all");
vek_transpose(A, A);
expect(A, -a');
