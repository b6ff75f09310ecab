; after the vertical motion step: the frame tail in the air; on landing the
; table walk, the variant from +196 to its holding frame, byte +164 := 1 and
; the shared state end
        org     $036D1C
        bne.w   $035530                 ; 036D1C in the air
        jsr     $010C04.l               ; 036D20 landing table walk
        move.w  196(a4), 114(a4)        ; 036D26
        jsr     $4D50.l                 ; 036D2C
        move.l  #$00036D38, (a4)        ; 036D32
        tst.b   124(a4)                 ; 036D38
        bpl.w   $035530                 ; 036D3C
        move.b  #1, 164(a4)             ; 036D40
        jmp     $01AE0C.l               ; 036D46 shared state end
