; object frame tail after the animation step: the per-frame service, then by
; bit 7 of side_flags_c the call of $013EB8 or of the collision lists
        org     $04342A
        jsr     $011A54.l               ; 04342A
        tst.b   $283C(a5)               ; 043430
        bpl.w   $043446                 ; 043434
        jsr     $013EB8.l               ; 043438
