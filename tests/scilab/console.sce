// Messages, errors and printing as Scilab delivers them.
exec(get_absolute_file_path("console.sce") + "support.sci", -1);

A = mp([1 2 3]);
errors = ["vek_size()"           "vek_size: Wrong number of input argument(s): 1 expected."
          "[a, b] = vek_size(A)" "vek_size: Wrong number of output argument(s): 1 expected."
          "vek_size(k=A)"        "vek_size: Named arguments are not supported."];
for row = errors'
    expect(execstr(row(1), "errcatch") <> 0, %t, row(1));
    expect(lasterror(), row(2), row(1));
end

// A refusal only prints, wherever the call stands, and assigns nothing.
A = vek_init2(A, 1);
if vek_isequal(A, 1) then error("a refusal counted as true"); end
while vek_equal(A, "x"), error("a refusal counted as true"); end
for k = vek_size(1), error("a refusal gave a value"); end
vek_neg(vek_init(0, 1, 53), A);
expect(A, [1 2 3]);
for use = ["[vek_size(1), 2]" "vek_size(1) + 1" "and(vek_size(1))"]
    expect(execstr("x = " + use, "errcatch") <> 0, %t, use);
end

// As the index of an assignment it prints, and then is an error that leaves the target as it was.
s.perm = [0 0];
L = list(1, 2);
c = {1, 2};
for target = ["s.perm(%s)" "L(%s)" "c{%s}" "z(%s)"]
    code = msprintf(target, "vek_col_maxabs(A, 4)") + " = 3";
    expect(printed("try, " + code + "; catch, mprintf(""caught: %s\n"", lasterror()); end"), ..
           ["vek_col_maxabs: Invalid index."; "caught: Invalid index."], target);
    execstr(code, "errcatch"); // printed has variables of its own
    expect(list(s.perm, L, c), list([0 0], list(1, 2), {1, 2}), target);
end

lines(0, 10);
expect(printed("vek_disp(A)"), ["Columns 1 through 2"; ""; "  1.  2."; ""; ""; "Columns 3 through 3"; ""; "  3."]);
lines(0, 20000);
expect(printed("vek_disp(vek_ones(1, 2000, 53))"), strcat(repmat("  1.", 1, 2000)));
