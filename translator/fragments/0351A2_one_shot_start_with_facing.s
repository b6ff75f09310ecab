; bit 5 of byte +224 tested and cleared: set, the start with the facing update,
; attributes 10 / 50, reaction bit 7 cleared, byte +164 := $FF
        org     $0351A2
        bclr    #5, 224(a4)             ; 0351A2
        beq.w   $035302                 ; 0351A8
        jsr     $0001A7BC.l             ; 0351AC
        jsr     $00011644.l             ; 0351B2
        move.b  #10, 264(a4)            ; 0351B8
        move.b  #50, 239(a4)            ; 0351BE
        andi.b  #$7F, 209(a4)           ; 0351C4
