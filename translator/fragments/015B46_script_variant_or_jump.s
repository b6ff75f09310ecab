; A3 := A6; Z set: the variant from script word +12 and the animation step;
; Z clear: on at $0145F6
        org     $015B46
        movea.l a6, a3                  ; 015B46
        beq.s   $015B50                 ; 015B48
        jmp     $0145F6.l               ; 015B4A
        movea.l 194(a4), a0             ; 015B50
        move.w  12(a0), 114(a4)         ; 015B54
        jsr     $4D50.l                 ; 015B5A
