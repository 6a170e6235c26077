// The commands as a script meets them. Each figure is the best of several turns.

function report(work, ours, yardstick, target)
    mprintf("%-52s %12.2f %12.2f %7.2f %7.2f\n", work, 1e6 * ours, 1e6 * yardstick, ours / yardstick, target);
endfunction

// Seconds for one run of some code, timed over a loop of `repeats`.
function best = seconds(code, repeats, turns)
    deff("elapsed = loop()", "tic(); for k = 1:repeats, " + code + "; end; elapsed = toc();");
    best = %inf;
    for turn = 1:turns, best = min(best, loop() / repeats); end
endfunction

function crowd = live_matrices(count)
    crowd = list();
    one = vek_ones(53);
    for k = 1:count, crowd(k) = vek_copy(one); end
endfunction

ilib_verbose(0);
link(getenv("QUORIN_BARE_LOOPS"), "bare_seconds", "c");
mprintf("%-52s %12s %12s %7s %7s\n", "", "ours (us)", "against", "ratio", "target");

works = ["add" "vek_add(C, A, B)"; "product" "vek_mat_mul(C, A, B)"; "inversion" "vek_inv(C)"];
turns = [300 3 3];
for work = 1:3
    for bits = [53 256 1024]
        A = vek_urandom(200, 200, bits);
        B = vek_urandom(200, 200, bits);
        C = vek_copy(A);
        [ours, bare] = (%inf, %inf);
        for turn = 1:turns(work)
            bare = min(bare, call("bare_seconds", work, 1, "i", bits, 2, "i", "out", [1 1], 3, "d"));
            vek_abs(C, A);
            ours = min(ours, seconds(works(work, 2), 1, 1));
        end
        report(msprintf("%s at %d bits / bare loop", works(work, 1), bits), ours, bare, 1.15);
    end
end
clear A B C

A = vek_init(100, 100, 1024);
report("vek_const_e / vek_ones", seconds("vek_const_e(A)", 10, 20), seconds("vek_ones(A)", 10, 20), 5);

x = 0.5;
s = vek_const_pi(53);
alone = seconds("vek_add(s, s, s)", 50000, 20);
report("1x1 vek_add / atan(x, x)", alone, seconds("atan(x, x)", 50000, 20), 3);
s = vek_const_pi(53);
crowd = live_matrices(5000);
report("1x1 vek_add among 5,000 matrices / alone", seconds("vek_add(s, s, s)", 50000, 20), alone, 2);

among_5000 = seconds("y = vek_init(1, 1, 53)", 200, 20);
crowd = live_matrices(500);
report("vek_init among 5,000 matrices / among 500", among_5000, seconds("y = vek_init(1, 1, 53)", 2000, 20), 10);
