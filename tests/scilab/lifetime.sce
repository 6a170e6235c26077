// A matrix lives while anything in Scilab holds it, and no longer.
exec(get_absolute_file_path("lifetime.sce") + "support.sci", -1);

function values = both(A, B)
    values = [vek_todouble(A), vek_todouble(B)];
endfunction

function shadow()
    A = 0;
    expect(live_after_sweep(), 6);
endfunction

function keep_globally()
    global G
    G = mp(2);
endfunction

A = mp(1);
keep_globally();
L = list(0, list(mp(3)));
S.field = mp(4);
S(2).field = 0;
C = {mp(5)};
mp(6);
mp(7);
shadow();
expect(ans, 7);
global G
expect([both(A, G), both(L(2)(1), S(1).field), vek_todouble(C{1})], 1:5);

// The first argument is only a temporary while the second one's sweep runs.
expect(both(vek_init2(8, 53), vek_init2(9, 53)), [8 9]);

clearglobal G
clear A G L S C ans
expect(live_after_sweep(), 0);

// No holder of a cleared matrix reaches the next one, which the heap puts at the same addresses.
A = mp([1 2]);
L = list(A);
T = A;
vek_transpose(T, T);
vek_clear(A);
B = mp([3 4]);
for holder = ["A" "L(1)" "T"]
    expect(printed("vek_zeros(" + holder + ")"), unallocated("vek_zeros"), holder);
end
expect(B, [3 4]);

// A header that was saved, or copied as numbers, is refused even while its matrix lives.
C = mp([5 6]);
B = C;
save(TMPDIR + "/matrix.sod", "B");
copy = mlist("VEKLIST", getfield(2, B)(:));
clear B
load(TMPDIR + "/matrix.sod");
expect(printed("vek_zeros(B); vek_clear(copy)"), unallocated(["vek_zeros"; "vek_clear"]));
expect(C, [5 6]);

// Editing a header changes a copy of it.
header = getfield(2, C);
header(3) = 1;
expect(printed("vek_zeros(setfield(2, header, C))"), unallocated("vek_zeros"));
expect(C, [5 6]);

// Loading again, even after Scilab has unlinked the module, keeps the matrices.
exec(getenv("QUORIN_LOADER"), -1);
ulink();
expect(printed("exec(getenv(""QUORIN_LOADER""), -1)"), []);
expect(C, [5 6]);

// A copy of the module from another folder takes over, with matrices of its own.
for name = ["loader.sce" "libquorin.so"]
    copyfile(fullfile(fileparts(getenv("QUORIN_LOADER")), name), TMPDIR);
end
exec(TMPDIR + "/loader.sce", -1);
expect(mp([7 8]), [7 8]);
expect(printed("vek_zeros(C)"), unallocated("vek_zeros"));
