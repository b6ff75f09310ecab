; scene start: mode bits, random variant 0-3 in play mode bit 0, then the
; sprite clear or request 8 at $01B9EC
        org     $01B868
        bset    #2, $2785(a5)           ; 01B868
        bclr    #3, $2785(a5)           ; 01B86E
        bclr    #1, $2787(a5)           ; 01B874
        clr.w   $5930(a5)               ; 01B87A
        clr.b   $6750(a5)               ; 01B87E
        clr.b   $6752(a5)               ; 01B882
        btst    #0, $2842(a5)           ; 01B886
        beq.s   $01B89A                 ; 01B88C
        jsr     $2B2C.w                 ; 01B88E returns to 01B892
        andi.w  #3, d0                  ; 01B892
        move.b  d0, $6750(a5)           ; 01B896
        bra.w   $01B9EC                 ; 01B89A
