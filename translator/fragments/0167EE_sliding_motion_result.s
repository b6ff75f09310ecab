; Motion result of the sliding state: rising or on the ground, the frame tail.
        org     $0167EE
        tst.w   d1                      ; 0167EE
        bpl.w   $014AB8                 ; 0167F0
