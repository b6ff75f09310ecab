; shake start: variant from the first word of the script, animation restarted,
; the state after the shake kept in +54, then the shake handler at $0169A4
        org     $015F82
        jmp     $0145E4.l               ; 015F82
        movea.l 194(a4), a0             ; 015F88 script
        move.w  (a0), 114(a4)           ; 015F8C
        move.w  #$FFFF, 120(a4)         ; 015F90
        jsr     $4D50.l                 ; 015F96 animation step
        move.l  #$00015FAE, 54(a4)      ; 015F9C state after the shake
        move.l  #$000169A4, (a4)        ; 015FA4
        bra.w   $0169A4                 ; 015FAA
