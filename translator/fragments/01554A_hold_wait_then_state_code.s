; frame tail until the animation holds, then bits 5 and 6 of +226 cleared and
; the state code call
        org     $01554A
        tst.b   124(a4)                 ; 01554A
        bpl.w   $014AB8                 ; 01554E frame tail
        andi.b  #$9F, 226(a4)           ; 015552
        jsr     $0147D6.l               ; 015558 state code
