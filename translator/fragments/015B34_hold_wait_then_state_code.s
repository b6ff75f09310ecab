; frame tail until the animation holds, then bits 5 and 6 of +226 cleared and
; the state code call (its address word reads as LEA (A6),A3 from $015B46)
        org     $015B34
        tst.b   124(a4)                 ; 015B34
        bpl.w   $014AB8                 ; 015B38 frame tail
        andi.b  #$9F, 226(a4)           ; 015B3C
        jsr     $0147D6.l               ; 015B42 state code
