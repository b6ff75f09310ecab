; (from $015B46 the address word of the call at $015B42 reads LEA (A6),A3)
; Z set: the variant from script word +12 and the animation step;
; Z clear: on at $0145F6
        org     $015B48
        beq.s   $015B50                 ; 015B48
        jmp     $0145F6.l               ; 015B4A
        movea.l 194(a4), a0             ; 015B50
        move.w  12(a0), 114(a4)         ; 015B54
        jsr     $4D50.l                 ; 015B5A
