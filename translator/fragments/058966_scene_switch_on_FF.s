; scene switch once byte +216 is $FF: scene $058978, which is replaced at once
; by $058992 (bit 0 of A5+$6874 set, and cleared) or, through the hand-over
; at $0589D4, by $0589EA with the palette bank bit and the backdrop cleared
        org     $058966
        cmpi.b  #$FF, 216(a4)           ; 058966
        bne.w   $058990                 ; 05896C
        move.l  #$00058978, $500(a5)    ; 058970
        btst    #0, $6874(a5)           ; 058978
        beq.w   $0589D4                 ; 05897E
        andi.b  #$FE, $6874(a5)         ; 058982
        move.l  #$00058992, $500(a5)    ; 058988
        rts                             ; 058990
