; blinking object: the end check of the scene count, then shown on every
; second frame
        org     $05E8C4
        tst.w   $5D2(a5)                ; 05E8C4
        bpl.s   $05E8D0                 ; 05E8C8
        move.l  #$00002C2C, (a4)        ; 05E8CA task end
        eori.b  #1, 212(a4)             ; 05E8D0 blink toggle
        beq.w   $05DDEE                 ; 05E8D6
        rts                             ; 05E8DA
