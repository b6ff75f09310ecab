; the drawer dispatch: the index word of the table load, JMP (A1), then the first eight longs of
; the table of drawer addresses by draw mode (the last three are at $005500)
        org     $0054DC
        .word   $0004                  ; 0054DC index word of the table load; ori.b #$D1,d4 when entered here
        jmp     (a1)                   ; 0054DE
        .word   $0000                  ; 0054E0 $00005668
        .word   $5668                  ; 0054E2
        .word   $0000                  ; 0054E4 $00005888
        .word   $5888                  ; 0054E6
        .word   $0000                  ; 0054E8 $000055FE
        .word   $55FE                  ; 0054EA
        .word   $0000                  ; 0054EC $0000565A
        .word   $565A                  ; 0054EE
        .word   $0000                  ; 0054F0 $00005734
        .word   $5734                  ; 0054F2
        .word   $0000                  ; 0054F4 $00005668
        .word   $5668                  ; 0054F6
        .word   $0000                  ; 0054F8 $00005888
        .word   $5888                  ; 0054FA
        .word   $0000                  ; 0054FC $000058E6
        .word   $58E6                  ; 0054FE
