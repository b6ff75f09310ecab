; member pick: three member bytes from the script table's entry, the three
; flags cleared, then the list driver over all entries
        org     $01C4B6
        movea.l 198(a4), a0             ; 01C4B6
        movea.l 194(a4), a1             ; 01C4BA script table
        movea.l 198(a4), a0             ; 01C4BE
        moveq   #0, d0                  ; 01C4C2
        move.b  1(a0), d0               ; 01C4C4 entry number
        add.w   d0, d0                  ; 01C4C8
        move.w  0(a1,d0.w), d0          ; 01C4CA offset of the members
        lea     0(a1,d0.w), a1          ; 01C4CE
        move.b  (a1)+, 3(a0)            ; 01C4D2
        move.b  (a1)+, 4(a0)            ; 01C4D6
        move.b  (a1)+, 5(a0)            ; 01C4DA
        clr.b   6(a0)                   ; 01C4DE
        clr.b   7(a0)                   ; 01C4E2
        clr.b   8(a0)                   ; 01C4E6
        moveq   #-1, d7                 ; 01C4EA
        bsr.w   $01CC0C                 ; 01C4EC list driver
