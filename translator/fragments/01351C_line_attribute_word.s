; text-line step: the attribute word $8F00 for the selected line, then two word moves of the
; top of the stack onto itself, before the string colour long at $013526
        org     $01351C
        .word   $0006                  ; 01351C ori.b #$3C,d6 when entered here
        move.w  #$8F00, d0             ; 01351E
        move.w  -(a7), (a7)+           ; 013522
        move.w  -(a7), (a7)+           ; 013524
