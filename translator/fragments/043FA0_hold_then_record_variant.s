; at the hold: animation variant from word +4 of the record at +202; else the frame tail
        org     $043FA0
        tst.b   124(a4)                 ; 043FA0
        bpl.w   $043424                 ; 043FA4
        movea.l 202(a4), a0             ; 043FA8
        move.w  4(a0), 114(a4)          ; 043FAC
        jsr     $4D50.l                 ; 043FB2
