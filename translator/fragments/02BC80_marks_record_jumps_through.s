; marks the record and jumps through its handler
        org     $02BC80
        move.w  #$0308, 444(a4)        ; 02BC80
        move.b  #$FF, 440(a4)          ; 02BC86
        movea.l (a4), a0               ; 02BC8C
        jmp     (a0)                   ; 02BC8E
