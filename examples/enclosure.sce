// Is exp(pi * sqrt(163)) an integer? In doubles it looks like one. Every step of the formula is
// increasing, so rounding all steps down and then all steps up encloses the true value: a proof.
bits = 160;

function x = bound(direction)
    x = vek_const_pi(bits, direction);
    root = vek_init(1, 1, bits);
    vek_sqrt(root, 163, direction);
    vek_mul(x, x, root, direction);
    vek_exp(x, direction);
endfunction

low = bound("d");
high = bound("u");

vek_sformat("v", 50);
mprintf("exp(pi * sqrt(163)) lies between\n");
vek_disp(low);
vek_disp(high);

// Numbers of more than 15 digits have to be given as text.
function x = number(text)
    x = vek_init(1, 1, bits);
    vek_set_ele(x, text, 1, 1);
endfunction

enclosed = vek_less(number("262537412640768743"), low) & vek_less(low, high) & ..
           vek_less(high, number("262537412640768744"));
if ~enclosed then error("the bounds do not lie between two neighbouring integers"); end
mprintf("and so is not an integer.\n");
