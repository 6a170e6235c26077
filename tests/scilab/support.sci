// What the Scilab tests share.

function A = mp(values)
    A = vek_init2(values, 53);
endfunction

// Fails unless a value, or the doubles of one of our matrices, is exactly the expected one.
function expect(actual, expected, label)
    if type(actual) == 17 then actual = vek_todouble(actual); end
    if typeof(actual) <> typeof(expected) || ~isequal(actual, expected) then
        disp(actual, expected);
        if ~isdef("label", "l") then label = "the first value shown is not the second"; end
        error(label);
    end
endfunction

// The lines that some code prints.
function text = printed(code)
    path = TMPDIR + "/printed.txt";
    id = diary(path);
    execstr(code);
    diary(id, "close");
    text = mgetl(path);
    mdelete(path);
endfunction

function count = live_after_sweep()
    printed("zux_stack()");
    count = double(zux_alloc_count());
endfunction

function line = unallocated(command)
    line = command + ": Warning argument one is an unallocated matrix.";
endfunction
