; the opponent's frame attribute decides: the shared state code, or the
; throw test at $01AF72
        org     $03894E
        move.w  #$FFFF, 210(a4)         ; 03894E
        move.l  #$0003895A, (a4)        ; 038954
        jsr     $1A99C.l                ; 03895A opponent frame test
        beq.s   $038968                 ; 038960
        jmp     $1AE2C.l                ; 038962 shared state code
        jsr     $1AF72.l                ; 038968
