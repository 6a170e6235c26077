// Values that only Scilab has are refused in every position, and never taken for something else.
exec(get_absolute_file_path("foreign_values.sce") + "support.sci", -1);

A = mp(2);
loaded = A;
save(TMPDIR + "/matrix.sod", "loaded");
clear loaded
load(TMPDIR + "/matrix.sod");
header = getfield(2, A);

// The empty text stands for an omitted argument.
foreign = ["1 + %i" "complex(1, 0)" "ones(1, 1, 2)" "eye()" ":" "1:$" "$" "int32(1)" "%t" ..
           "sparse(1)" "sparse(%t)" "%s" "1 / %s" "sin" "mp" "list()" "list(1, header)" ..
           "tlist(""VEKLIST"", header)" "mlist(""VEKLIST"")" "mlist(""VEKLIST"", header'')" ..
           "mlist(""VEKLIST"", complex(header, 0))" "mlist(""VEKLIST"", matrix([header; header], 6, 1, 2))" ..
           "struct(""a"", 1)" "{1, header}" "matrix([""1"" ""1""], 1, 1, 2)" "null()" ""];
for value = foreign
    expect(printed("vek_add(A, " + value + ", 1)"), ..
           "vek_add: Wrong type for argument 2. Double or multi-precision matrix expected.", value);
    expect(size(printed("vek_set_ele(A, " + value + ", 1, 1)"), "*"), 1, value);
end
expect(printed("vek_add(A, loaded, 1)"), unallocated("vek_add"));
expect(A, 2);

// Every command with each of them in each position, among arguments that it might accept.
names = stripblanks(strsubst(mgetl(getenv("QUORIN_LOADER")), """", ""));
names = names(grep(names, "/^(vek|zux)_\w+$/", "r"));
expect(size(names, "*"), 96);
for name = names'
    for usual = list("A", ["A" "A"], ["A" "A" "A"], ["A" "1" "1"], ..
                     ["1" "1" "53" """n"""], ["A" "A" "1" "1"], ["A" "A" "1" "1" "1" "1"])
        for position = 1:size(usual, "*")
            for value = [foreign "loaded"]
                given = usual;
                given(position) = value;
                execstr(name + "(" + strcat(given, ", ") + ");", "errcatch");
            end
        end
    end
    // Some of those calls were sound, their odd argument being ignored.
    expect([vek_size(A), vek_prec(A)], [1 1 53], name);
end
