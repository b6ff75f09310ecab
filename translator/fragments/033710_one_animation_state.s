; one-animation state: variant from +$D6, animation step; handler $033722 waits
; for the hold, then byte +164 := 1 and the return-to-idle tail at $01AE0C
        org     $033710
        move.w  214(a4), 114(a4)        ; 033710
        jsr     $00004D50.l             ; 033716
        move.l  #$00033722, (a4)        ; 03371C
        tst.b   124(a4)                 ; 033722
        bpl.w   $03261A                 ; 033726
        move.b  #1, 164(a4)             ; 03372A
        jmp     $0001AE0C.l             ; 033730
