; unless byte +$D6 is set: 30 frames of the message scene at $01D6CE
        org     $01D6B8
        tst.b   $D6(a4)                 ; 01D6B8
        beq.s   $01D6C0                 ; 01D6BC
        rts                             ; 01D6BE
        move.w  #30, 210(a4)            ; 01D6C0
        move.l  #$0001D6CE, $500(a5)    ; 01D6C6 frame_record handler
